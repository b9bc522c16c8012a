/*
 * Returns scripted values while the queue holds some, then draws from one Mersenne Twister engine;
 * both sit in a single static state without a lock. Setting a seed also drops the remaining
 * script.
 */
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace platform::runtime {

namespace {
struct State {
    std::mt19937_64 engine{std::random_device{}()};
    std::deque<double> scripted;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

double random() {
    auto& s = state();
    if (!s.scripted.empty()) {
        const double v = s.scripted.front();
        s.scripted.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}

void setRandomSeed(std::uint64_t seed) {
    state().engine.seed(seed);
    state().scripted.clear();
}

void setRandomSequence(std::vector<double> values) {
    auto& q = state().scripted;
    q.clear();
    // NaN becomes 0, and 1 or more becomes the largest double below 1, which keeps the range
    // half-open.
    for (double v : values) q.push_back(std::isnan(v) ? 0.0 : std::clamp(v, 0.0, std::nextafter(1.0, 0.0)));
}

}  // namespace platform::runtime
