/*
 * Drives numeric properties of a target from start to end values as advanceTime feeds it seconds.
 * Those seconds first use up the delay, then fill passes of durationSec_, and apply turns each
 * pass's ratio into eased values. animate records only end values; start values are read when the
 * delay has run out, so changes made to the target before then are respected. Hooks are copied
 * before they are called, because a hook may reset the tween and clear the member being run.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace platform::display {

Tween::Tween(std::shared_ptr<PropertyHost> target, double durationSec, std::string_view transition) {
    reset(std::move(target), durationSec, transition);
}

void Tween::reset() {
    target_.reset();
    hasTarget_ = false;
    durationSec_ = 0;
    properties_.clear();
    delaySec_ = delayElapsed_ = currentTime_ = 0;
    repeatCount_ = 1;
    passes_ = 0;
    started_ = complete_ = false;
    onStart = onUpdate = onRepeat = onComplete = nullptr;
}

void Tween::reset(std::shared_ptr<PropertyHost> target, double durationSec, std::string_view transition) {
    reset();
    hasTarget_ = target != nullptr;
    target_ = target;
    durationSec_ = std::max(0.0, durationSec);
    setTransition(transition);
}

void Tween::setTransition(std::string_view name) {
    transition_ = name;
    ease_ = Easing::find(name);
}

void Tween::animate(std::string_view property, double end) {
    auto t = target_.lock();
    if (!t) return;  // an emptied tween animates nothing
    if (!t->hasNumber(property)) throw std::invalid_argument("Unknown tween property");
    for (auto& p : properties_)
        if (p.name == property) {
            p.end = end;
            return;
        }
    // The 0 is a placeholder: advanceTime overwrites it with the target's current value when the
    // tween starts.
    properties_.push_back({std::string(property), 0, end});
}

void Tween::scaleTo(double scale) {
    animate("scaleX", scale);
    animate("scaleY", scale);
}
void Tween::fadeTo(double alpha) {
    animate("alpha", alpha);
}
void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::apply(PropertyHost& target, double ratio) {
    // Ratio 1 bypasses both the easing and the interpolation, so neither an overshooting curve nor
    // rounding can miss the end. Below that, start 10, end 20 and eased 0.25 give 12.5.
    double eased = ratio >= 1 ? 1 : ease_(ratio);
    for (const auto& p : properties_)
        target.setNumber(p.name, ratio >= 1 ? p.end : p.start + (p.end - p.start) * eased);
}

void Tween::finish(bool runHook) {
    complete_ = true;
    // Leaving the jugglers comes before the hook, so a hook that resets and re-adds the tween is
    // not undone afterwards.
    removeFromJugglers();
    if (!runHook) return;
    auto hook = onComplete;  // the hook may reset or drop this tween
    if (hook) hook();
}

void Tween::advanceTime(double seconds) {
    if (complete_) {
        removeFromJugglers();
        return;
    }
    auto target = target_.lock();
    // hasTarget_ tells a destroyed target from one that was null from the beginning; the latter
    // still runs its time and hooks.
    if (hasTarget_ && !target) return finish(false);
    double remaining = std::max(0.0, seconds);
    if (delayElapsed_ < delaySec_) {
        if (delayElapsed_ + remaining < delaySec_) {
            delayElapsed_ += remaining;
            return;
        }
        // With delay 0.5, 0.3 already elapsed and 0.4 seconds given, 0.2 finishes the delay and
        // 0.2 goes on to the first pass.
        remaining -= delaySec_ - delayElapsed_;
        delayElapsed_ = delaySec_;
    }
    if (!started_) {
        started_ = true;
        if (target)
            for (auto& p : properties_) p.start = target->getNumber(p.name);
        auto hook = onStart;
        if (hook) hook();
        if (complete_ || target_.lock() != target) return;  // the hook reset or completed it
    }
    for (;;) {
        double next = currentTime_ + remaining;
        // A zero duration leaves nothing over, which limits it to one pass per advance; otherwise
        // an endless repeat would never leave this loop.
        double leftover = durationSec_ > 0 ? std::max(0.0, next - durationSec_) : 0;
        currentTime_ = std::min(durationSec_, next);
        double ratio = durationSec_ > 0 ? currentTime_ / durationSec_ : 1;
        if (target) apply(*target, ratio);
        if (auto hook = onUpdate) hook();
        if (ratio < 1) return;
        ++passes_;
        if (repeatCount_ != 0 && passes_ >= repeatCount_) return finish(true);
        currentTime_ = 0;
        if (auto hook = onRepeat) hook();
        // With duration 1, three passes, current time 0.8 and 1.5 seconds given, two passes end
        // here with leftovers 1.3 and 0.3, and the third stops at ratio 0.3.
        if (!(leftover > 0)) return;
        remaining = leftover;
    }
}

}  // namespace platform::display
