/*
 * Reports the operating system and the process id at start-up. InitSystemReport fills a
 * module-local slot with the version query, and SystemID falls back to the toolkit query while
 * that slot is empty.
 */
#include "tram/program/sysreport.h"

#include <functional>

#include "platform/winkit.h"
#include "tram/program/messages.h"

namespace {
struct ReportModule {
    std::function<Value()> version;
};
ReportModule& module() {
    static ReportModule m;
    return m;
}
}  // namespace

void InitSystemReport() { module().version = wk::versionQuery; }

std::string SystemReportText(const Value& v, int processId) {
    // Index 2, the service pack, is skipped, and major comes before minor: a record ending with
    // minor 2 and major 6 prints "Ver: 6.2".
    return wk::formatted("Sys: %s\nOS: %s\nPlatform: %d\nBuild: %d\nVer: %d.%d\n\nProcess: %d",
                         L(v[0], v[1], v[3], v[4], v[6], v[5], processId));
}

int SystemID() {
    Value version = module().version ? module().version() : wk::versionQuery();
    int processId = wk::processIdQuery();
    if (version.isList() && version.size() == 7) {
        InfoMessage(SystemReportText(version, processId), "System");
    } else if (version.isEmpty()) {
        WarnMessage("Internal error.", "System");
    } else {
        WarnMessage("Unknown system condition\nProgram will close.", "System");
        wk::closeApp();
    }
    return processId;
}
