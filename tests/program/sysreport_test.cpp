/*
 * Tests SystemID, which shows a "System" box built from a version record and returns the process
 * id. withVersion installs a fixed record and pid source through test hooks and then calls
 * InitSystemReport; one test keeps the real queries. A seven-field record gives the report, an
 * empty list gives an internal-error warning and the program runs on, and any other record warns
 * and ends the program. Each case still returns the pid.
 */
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/winkit.h"
#include "tram/program/sysreport.h"
#include "boxes.h"

using namespace wk;

namespace {
constexpr std::uint32_t kInfo = 0x2000 | 0x10000 | 0x40;
constexpr std::uint32_t kWarn = 0x2000 | 0x10000 | 0x30;

int mainWindow() {
    int w = createEx(WINDOW, "Main", 0, 0, 0, 400, 300, 0, 0);
    test::openMainWindow(w);
    return w;
}

// The pid defaults to 4321, the value most tests expect back from SystemID.
void withVersion(Value record, int pid = 4321) {
    test::setVersionQuery([record] { return record; });
    test::setProcessIdSource([pid] { return pid; });
    InitSystemReport();
}
}  // namespace

// The service pack text never appears in the report, and Ver joins the last two fields major
// first: 1 and 6 give 6.1.
TEST(SystemReport, ShowsTheSevenFieldRecordWithoutTheServicePack) {
    withVersion(versionRecord("Service Pack 1", 2, 7601, 1, 6, ""));
    BoxLog log;
    EXPECT_EQ(SystemID(), 4321);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "System");
    EXPECT_EQ(log.boxes[0].flags, kInfo);
    EXPECT_EQ(log.boxes[0].text, "Sys: WinNT\nOS: Windows7\nPlatform: 2\nBuild: 7601\nVer: 6.1\n\nProcess: 4321");
}

// On Linux the second field names the distribution and the third is left out, the same as the
// service pack.
TEST(SystemReport, OnLinuxNamesTheDistributionAndTheKernelRelease) {
    withVersion(L("Linux", "Debian GNU/Linux 12 (bookworm)", "#1 SMP Debian", 4, 0, 1, 6), 77);
    BoxLog log;
    SystemID();
    EXPECT_EQ(log.boxes.at(0).text,
              "Sys: Linux\nOS: Debian GNU/Linux 12 (bookworm)\nPlatform: 4\nBuild: 0\nVer: 6.1\n\nProcess: 77");
}

// With the real queries the pid equals getpid() and the report names Linux with platform 4.
TEST(SystemReport, TheRealQueriesGiveALinuxReportWithThisProcess) {
    InitSystemReport();
    BoxLog log;
    int pid = SystemID();
    EXPECT_EQ(pid, static_cast<int>(getpid()));
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text.rfind("Sys: Linux\nOS: ", 0), 0u);
    EXPECT_NE(log.boxes[0].text.find("\nPlatform: 4\n"), std::string::npos);
    EXPECT_NE(log.boxes[0].text.find("\n\nProcess: " + std::to_string(pid)), std::string::npos);
}

// An empty list is a refused query: one warning, the event loop goes on, the main window stays,
// and the pid is still returned.
TEST(SystemReport, ARefusedQueryWarnsAndRunsOn) {
    int w = mainWindow();
    withVersion(L());
    BoxLog log;
    EXPECT_EQ(SystemID(), 4321);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "System");
    EXPECT_EQ(log.boxes[0].text, "Internal error.");
    EXPECT_EQ(log.boxes[0].flags, kWarn);
    EXPECT_FALSE(test::loopEnded());
    EXPECT_TRUE(exists(w));
}

class OtherRecord : public ::testing::TestWithParam<Value> {};

// A record of any other shape warns, ends the event loop and destroys the main window, yet
// SystemID still returns the pid.
TEST_P(OtherRecord, WarnsAndClosesTheProgram) {
    int w = mainWindow();
    withVersion(GetParam());
    BoxLog log;
    EXPECT_EQ(SystemID(), 4321);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, "Unknown system condition\nProgram will close.");
    EXPECT_EQ(log.boxes[0].title, "System");
    EXPECT_EQ(log.boxes[0].flags, kWarn);
    EXPECT_TRUE(test::loopEnded());
    EXPECT_FALSE(exists(w));
}

// Six fields, eight fields and a plain number, one either side of seven and one that is no list.
INSTANTIATE_TEST_SUITE_P(SystemReport, OtherRecord,
                         ::testing::Values(L(1, 2, 3, 4, 5, 6), L(1, 2, 3, 4, 5, 6, 7, 8), Value(5)));

// A source that answers -1 is shown and returned as -1; here Ver is 6.0 from a minor field of 0.
TEST(SystemReport, AProcessIdThatCannotBeHadShowsMinusOne) {
    withVersion(versionRecord("", 2, 6002, 0, 6, ""), -1);
    BoxLog log;
    EXPECT_EQ(SystemID(), -1);
    EXPECT_EQ(log.boxes.at(0).text, "Sys: WinNT\nOS: Vista\nPlatform: 2\nBuild: 6002\nVer: 6.0\n\nProcess: -1");
}

// Two calls ask the source once and return the same pid.
TEST(SystemReport, TheProcessIdIsAskedOfTheSystemOnce) {
    int asked = 0;
    test::setVersionQuery([] { return versionRecord("", 2, 1, 1, 6, ""); });
    test::setProcessIdSource([&] { return ++asked, 900; });
    InitSystemReport();
    BoxLog log;
    EXPECT_EQ(SystemID(), 900);
    EXPECT_EQ(SystemID(), 900);
    EXPECT_EQ(asked, 1);
}
