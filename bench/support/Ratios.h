#pragma once
// The main of a benchmark program that measures our code against a raw
// baseline (the same work handed straight to SDL or librsvg): it runs the
// benchmarks as benchmark_main does, then prints one last line with each
// ratio of a benchmark's fastest time to its baseline's fastest time, e.g.
//   ratios (fastest over fastest): frame/raw 1.31, moving frame/raw 1.52
// The fastest time is the "min" statistic when repetitions ran (register it
// with ComputeStatistics("min", bench::fastest)), else the fastest run. A
// benchmark filtered out, or one that failed, gives "n/a".
//   int main(int argc, char** argv) {
//       return bench::runWithRatios(argc, argv, {{"frame/raw", "BM_Frame", "BM_Raw"}});
//   }
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;
    std::string measured;  // full benchmark names, arguments included ("BM_Frame/moving:1")
    std::string baseline;
};

// The smallest of a benchmark's repetitions, for ComputeStatistics("min", ...):
// the run that load from other programs disturbed least.
double fastest(const std::vector<double>& values);

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace bench
