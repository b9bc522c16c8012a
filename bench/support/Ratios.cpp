/*
 * Runs the registered benchmarks through a reporter that sits in front of the normal one, then
 * prints a summary line of ratios. Results reach the recorder in batches; it notes times by run
 * name and forwards the batch unchanged, so the usual output is not affected. The ratios are
 * looked up by those names after the run has ended, while the recorder is still alive.
 */
#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace bench {

namespace {

// Passes everything to the usual console (or chosen format) reporter and keeps
// the fastest time of each benchmark.
class Recorder : public benchmark::BenchmarkReporter {
public:
    explicit Recorder(benchmark::BenchmarkReporter* display) : display_(display) {}

    // The display's answer is passed on because the library runs no benchmarks when this returns
    // false.
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double t = run.GetAdjustedRealTime();
            // Aggregates such as mean or median must not enter fastestRun_, since they are not
            // single runs; "min" alone is kept, in its own map.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "min") minStatistic_[run.run_name.str()] = t;
                continue;
            }
            // try_emplace leaves an existing entry alone, so the minimum is taken by hand: runs of
            // 5.0, 4.2 and 4.6 end as 4.2.
            auto [it, added] = fastestRun_.try_emplace(run.run_name.str(), t);
            if (!added) it->second = std::min(it->second, t);
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    // In the benchmark's own time unit, which both sides of a ratio share.
    const double* fastestOf(const std::string& name) const {
        // The pointer refers into a map node and stays valid while the recorder lives, as later
        // insertions do not move nodes.
        if (auto it = minStatistic_.find(name); it != minStatistic_.end()) return &it->second;
        if (auto it = fastestRun_.find(name); it != fastestRun_.end()) return &it->second;
        return nullptr;
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, double> minStatistic_, fastestRun_;
};

}  // namespace

// min_element on an empty vector gives end(), which must not be dereferenced, hence the 0.
double fastest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Initialize removes the flags it knows from argc and argv, so it must come before the check
    // for leftovers.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::string line = "ratios (fastest over fastest):";
    for (size_t i = 0; i < ratios.size(); ++i) {
        const Ratio& r = ratios[i];
        const double* measured = recorder.fastestOf(r.measured);
        const double* baseline = recorder.fastestOf(r.baseline);
        char value[32] = "n/a";
        // A missing side or a zero baseline leaves "n/a" in place; 2.62 over 2.00 prints as 1.31.
        if (measured && baseline && *baseline > 0)
            std::snprintf(value, sizeof value, "%.2f", *measured / *baseline);
        line += (i ? ", " : " ") + r.label + " " + value;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace bench
