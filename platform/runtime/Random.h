#pragma once
// The process-wide random generator: random() is uniform in [0, 1). A seed
// fixes a run; tests may also script the next values exactly.
//   setRandomSeed(42);
//   setRandomSequence({0.1, 0.9});   // the next two calls return these, then the generator resumes
#include <cstdint>
#include <vector>

namespace platform::runtime {

// Call it qualified (runtime::random()): POSIX declares a ::random() as well.
double random();
void setRandomSeed(std::uint64_t seed);
// Values outside [0, 1) are clamped into it.
void setRandomSequence(std::vector<double> values);

}  // namespace platform::runtime
