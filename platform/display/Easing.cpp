/*
 * Maps curve names to functions from a progress ratio to an eased one. In the table, exact pins
 * the ends of a curve and combined joins an in and an out curve into the two-part forms, so only
 * the basic curves have code of their own. Lookups scan the table by name and hand back a plain
 * function pointer.
 */
#include "platform/display/Easing.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// The in-out and out-in forms of a family: the first curve over the first
// half, the second over the second half, each squeezed into half the range.
template <EaseFunction First, EaseFunction Second>
double combined(double t) {
    // easeInOut at 0.25 gives easeIn(0.5) / 2 = 0.0625; at 0.75 it gives easeOut(0.5) / 2 + 0.5 =
    // 0.9375.
    if (t < 0.5) return First(2 * t) / 2;
    return Second(2 * t - 1) / 2 + 0.5;
}

// Pins the end points, which floating-point overshoot constants miss by an ulp.
template <EaseFunction F>
double exact(double t) {
    // Ratios outside 0 to 1 are held at the nearest end as well.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return F(t);
}

struct Entry {
    std::string_view name;
    EaseFunction fn;
};

constexpr Entry kEasings[] = {
    {"linear", exact<Easing::linear>},
    {"easeIn", exact<Easing::easeIn>},
    {"easeOut", exact<Easing::easeOut>},
    {"easeInOut", exact<combined<Easing::easeIn, Easing::easeOut>>},
    {"easeOutIn", exact<combined<Easing::easeOut, Easing::easeIn>>},
    {"easeInBack", exact<Easing::easeInBack>},
    {"easeOutBack", exact<Easing::easeOutBack>},
    {"easeInOutBack", exact<combined<Easing::easeInBack, Easing::easeOutBack>>},
    {"easeOutInBack", exact<combined<Easing::easeOutBack, Easing::easeInBack>>},
    {"easeInElastic", exact<Easing::easeInElastic>},
    {"easeOutElastic", exact<Easing::easeOutElastic>},
    {"easeInOutElastic", exact<combined<Easing::easeInElastic, Easing::easeOutElastic>>},
    {"easeOutInElastic", exact<combined<Easing::easeOutElastic, Easing::easeInElastic>>},
    {"easeInBounce", exact<Easing::easeInBounce>},
    {"easeOutBounce", exact<Easing::easeOutBounce>},
    {"easeInOutBounce", exact<combined<Easing::easeInBounce, Easing::easeOutBounce>>},
    {"easeOutInBounce", exact<combined<Easing::easeOutBounce, Easing::easeInBounce>>},
};
}  // namespace

double Easing::linear(double t) {
    return t;
}
double Easing::easeIn(double t) {
    return t * t * t;
}
double Easing::easeOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}
double Easing::easeInBack(double t) {
    // Negative while t is between 0 and about 0.63, which makes the pull backwards: at 0.5 the
    // result is about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
double Easing::easeOutBack(double t) {
    double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}
double Easing::easeInElastic(double t) {
    // At t = 0 the formula leaves about -0.0005 instead of 0, so the ends are returned directly.
    if (t == 0 || t == 1) return t;
    double u = t - 1, s = kElasticPeriod / 4;
    return -std::pow(2.0, 10 * u) * std::sin((u - s) * 2 * std::numbers::pi / kElasticPeriod);
}
double Easing::easeOutElastic(double t) {
    if (t == 0 || t == 1) return t;
    double s = kElasticPeriod / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi / kElasticPeriod) + 1;
}
double Easing::easeOutBounce(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}
double Easing::easeInBounce(double t) {
    // The out curve turned half round about (0.5, 0.5): at 0.5 this gives about 1 - 0.766 = 0.234.
    return 1 - easeOutBounce(1 - t);
}

bool Easing::exists(std::string_view name) {
    for (const auto& e : kEasings)
        if (e.name == name) return true;
    return false;
}

EaseFunction Easing::find(std::string_view name) {
    for (const auto& e : kEasings)
        if (e.name == name) return e.fn;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        runtime::trace("[platform] unknown easing \"" + std::string(name) + "\", easing linearly");
    // This is the bare function, not the table's pinned entry, so a ratio outside 0 to 1 passes
    // through unchanged.
    return linear;
}

}  // namespace platform::display
