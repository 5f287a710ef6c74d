// What the benchmark programs share: a count of heap allocations and a reporter that keeps
// each benchmark's time for the ratios the programs print.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// Heap allocations (operator new) since the program started.
long allocationCount();

// Prints as the console reporter does and keeps the adjusted real time of every run by name.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of a over the time of b; NaN when either did not run.
    double ratio(const std::string& a, const std::string& b) const {
        auto x = seconds.find(a), y = seconds.find(b);
        return x == seconds.end() || y == seconds.end() ? NAN : x->second / y->second;
    }
};

}  // namespace benchsupport
