#pragma once
// Easing curves by name, for tweens: f(ratio) with ratio in [0, 1], f(0) = 0
// and f(1) = 1 exactly (back and elastic curves overshoot in between).
//
// Names: "linear"; "easeIn", "easeOut", "easeInOut", "easeOutIn" (cubic);
// the same four with the suffixes "Back", "Elastic" and "Bounce"
// ("easeInBack", "easeOutElastic", "easeInOutBounce", ...). The curves are
// Robert Penner's, with the back overshoot s = 1.70158 and the elastic period
// 0.3. An unknown name eases linearly and logs once per name.
#include <string_view>

namespace platform::display {

using EaseFunction = double (*)(double ratio);

class Easing {
public:
    // The curve of that name, or linear (logged once) for an unknown one.
    static EaseFunction find(std::string_view name);
    static bool exists(std::string_view name);

    static double linear(double t);
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInBack(double t);
    static double easeOutBack(double t);
    static double easeInElastic(double t);
    static double easeOutElastic(double t);
    static double easeInBounce(double t);
    static double easeOutBounce(double t);
};

}  // namespace platform::display
