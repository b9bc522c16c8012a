/*
 * Compares the easing curves that are looked up by name with reference formulas written out here.
 * The functions in the unnamed namespace take a time from 0 to 1 and are paired with names in a
 * table, which one loop samples. Two more tests cover a curve joined from two halves and the
 * fallback for an unknown name.
 */
#include "platform/display/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/LogCapture.h"

using platform::display::Easing;

namespace {
// Robert Penner's equations in their published (t, b, c, d) form, with b = 0,
// c = 1 and d = 1, written out independently of the code under test.
constexpr double kPi = std::numbers::pi;
double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    t = t - 1;
    return t * t * t + 1;
}
double inOutCubic(double t) {
    if ((t /= 0.5) < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}
double inBack(double t) {
    double s = 1.70158;
    return t * t * ((s + 1) * t - s);
}
double outBack(double t) {
    double s = 1.70158;
    t = t - 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double inElastic(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    double p = 0.3, s = p / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}
double outElastic(double t) {
    if (t == 0) return 0;
    // The formula alone would end near 1.00049, as 2^-10 times the sine of 30 degrees is left
    // over.
    if (t == 1) return 1;
    double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
// Four parabolas, each shifted to its own low point. For t = 0.5 the second applies: 0.5 - 1.5 /
// 2.75 is about -0.0455, which gives 0.765625.
double outBounce(double t) {
    if (t < (1 / 2.75)) return 7.5625 * t * t;
    if (t < (2 / 2.75)) {
        t -= (1.5 / 2.75);
        return 7.5625 * t * t + .75;
    }
    if (t < (2.5 / 2.75)) {
        t -= (2.25 / 2.75);
        return 7.5625 * t * t + .9375;
    }
    t -= (2.625 / 2.75);
    return 7.5625 * t * t + .984375;
}
double inBounce(double t) {
    return 1 - outBounce(1 - t);
}
}  // namespace

TEST(Easing, EveryCurveMatchesThePublishedFormulasAtZeroHalfAndOne) {
    struct Case {
        const char* name;
        double (*reference)(double);
    };
    const Case cases[] = {
        {"linear", [](double t) { return t; }},
        {"easeIn", inCubic},
        {"easeOut", outCubic},
        {"easeInOut", inOutCubic},
        {"easeInBack", inBack},
        {"easeOutBack", outBack},
        {"easeInElastic", inElastic},
        {"easeOutElastic", outElastic},
        {"easeInBounce", inBounce},
        {"easeOutBounce", outBounce},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Easing::exists(c.name));
        auto f = Easing::find(c.name);
        // The ends must be exact, so that an eased value starts and lands on its given numbers.
        EXPECT_EQ(f(0), 0.0);
        EXPECT_EQ(f(1), 1.0);
        EXPECT_NEAR(f(0.5), c.reference(0.5), 1e-12);
        // The middle alone cannot tell easeInOut from linear, since both give 0.5 there.
        EXPECT_NEAR(f(0.3), c.reference(0.3), 1e-12);
    }
}

TEST(Easing, OutInIsTheOutCurveThenTheInCurve) {
    auto f = Easing::find("easeOutIn");
    // Each half runs a whole curve at double speed and half height: 0.875 / 2 is 0.4375 here, and
    // 0.125 / 2 + 0.5 is 0.5625 below.
    EXPECT_NEAR(f(0.25), outCubic(0.5) / 2, 1e-12);
    EXPECT_NEAR(f(0.75), inCubic(0.5) / 2 + 0.5, 1e-12);
    EXPECT_EQ(f(0.5), 0.5);
}

TEST(Easing, AnUnknownNameEasesLinearlyAndIsLoggedOnce) {
    support::LogCapture log;
    auto f = Easing::find("wobble");
    Easing::find("wobble");
    EXPECT_EQ(f(0.25), 0.25);
    EXPECT_EQ(log.count("unknown easing \"wobble\""), 1u);
}
