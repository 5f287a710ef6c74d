// make_resources DIR: writes the programs' resource files (the scenery band, the icon under
// both its names, the tram sound) into DIR. Running it again writes the same bytes.
#include <QDir>
#include <QFile>

#include <cstdio>

#include "tools/resources/files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_resources: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const resources::ResourceFile& f : resources::resourceFiles()) {
        QFile out(dir.filePath(f.name));
        if (f.bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size()) {
            std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
