#pragma once
// AnimationBase: the shared behaviour of the single effects. Each play()
// builds one platform tween of duration / 1000 s (1 s when the duration is
// NaN; 0 completes at the juggler's first advance after the delay), with the
// easing named by transition ("linear" when empty) and the delay / 1000 s, and
// adds it to juggler(). The from-values that are given are written at play(),
// before any delay; the tween reads its start values when its delay ends, so
// a value without a from-value starts from wherever it stands then.
//
// Lifecycle:
//   | from    | edge                              | to      | what fires                         |
//   |---------|-----------------------------------|---------|------------------------------------|
//   | idle    | play()                            | playing | from-values written                |
//   | playing | play()                            | playing | from-values, then a fresh tween    |
//   | playing | pause()                           | paused  | nothing; the tween keeps its place |
//   | paused  | resume()                          | playing | nothing                            |
//   | paused  | play()                            | playing | the paused tween is dropped        |
//   | playing | stop()                            | idle    | nothing; values stay where they are|
//   | any     | end()                             | idle    | end values, then the callback;     |
//   |         |                                   |         | a paused tween is dropped, so a    |
//   |         |                                   |         | later resume() does nothing        |
//   | playing | tween completes, no loop          | idle    | the callback, then dispose() when  |
//   |         |                                   |         | disposeOnComplete                  |
//   | playing | tween completes, loop             | playing | from-values, a fresh tween; no     |
//   |         |                                   |         | callback                           |
//   | playing | target destroyed, or off the stage| idle    | nothing; the target is not touched |
//   |         | after having been on it           |         | (noticed at the tween's next step) |
//   | any     | dispose()                         | idle    | nothing; target, callback and      |
//   |         |                                   |         | arguments forgotten                |
// stop() and pause() act only while playing, resume() only while paused. The
// effect is idle when its callback runs, so the callback may play it again.
// A stopped tween is emptied (it aims at nothing and has no hooks), so it ends
// harmlessly on a juggler that the effect no longer names. An effect whose
// juggler drops its tween (purge, destruction) is no longer playing.
//
// Errors: play() without a target, or without a juggler, logs an error and
// changes nothing. An Animate, Scale or Fade without its end value logs an
// error and leaves that value alone. A property name the target does not have
// throws std::invalid_argument("Unknown tween property").
#include <memory>
#include <string_view>
#include <vector>

#include "framework/gaming/effects/IAnimation.h"
#include "platform/display/Tween.h"

namespace corvath::gaming::components {
class IVisualElement;
}

namespace corvath::gaming::effects {

using platform::display::Tween;

class AnimationBase : public IAnimation {
public:
    ~AnimationBase() override;

    void play() override;
    void pause() override;
    void resume() override;
    void stop() override;
    void end() override;
    void dispose() override;
    bool isPlaying() const override;

    // The running or paused tween, null otherwise. Its onUpdate hook is free
    // for the caller to set after play(); the effect uses onComplete.
    std::shared_ptr<Tween> tween() const;

protected:
    AnimationBase(std::shared_ptr<PropertyHost> target, double duration) : IAnimation(target, duration) {}

    // One animated value: its name for readValue and writeValue, its
    // from-value and its end value (NaN: not given; an end value not given is
    // neither tweened nor written by end()).
    struct Change {
        std::string_view name;
        double from;
        double to;
    };
    virtual std::vector<Change> changes() const = 0;
    // True for the effects that do nothing without an end value.
    virtual bool needsEndValue() const { return false; }

    // Steps of play() and end() for the effects that compute their values:
    // before the from-values are written, before the tween is built (after
    // the from-values), and before end() writes the end values.
    virtual void willPlay() {}
    virtual void willBuildTween() {}
    virtual void willEnd() {}

    // The animated values by name; by default the target's numeric
    // properties. With no target, reads give 0 and writes do nothing.
    virtual bool hasValue(std::string_view name) const;
    virtual double readValue(std::string_view name) const;
    virtual void writeValue(std::string_view name, double value);

    // The target as a layout element, or null (the error is logged on behalf of `effect`).
    std::shared_ptr<components::IVisualElement> targetElement() const;
    std::shared_ptr<components::IVisualElement> requireElement(std::string_view effect) const;
    // duration := distance / speed × msPerUnit, for the effects driven by a
    // speed. A speed of 0 or less, or an undefined result, gives 0 (logged).
    void setDurationFromSpeed(double distance, double speed, double msPerUnit);

private:
    class Channel;

    // The tween's completion hook.
    void tweenComplete(const Tween* finished);
    // Whether the tween may still touch the target; stops the effect when not.
    bool reachTarget();
    // Sets the completion hook: while running it keeps this effect and its
    // groups alive; while paused it holds them weakly.
    void hookTween(Tween& tween, bool running);
    // Puts a tween on the juggler as the running one.
    void run(std::shared_ptr<Tween> tween, Juggler& juggler);
    // Takes the running tween off juggler(); the effect is no longer playing.
    std::shared_ptr<Tween> takeRunningTween();
    // Takes the hooks and the target away from a tween the effect lets go of.
    void releaseTween(const std::shared_ptr<Tween>& tween);
    void dropPausedTween();

    // The juggler owns the running tween; the effect keeps only the paused one.
    std::weak_ptr<Tween> runningTween_;
    std::shared_ptr<Tween> pausedTween_;
    std::shared_ptr<Channel> channel_;  // the tween's target, forwarding to this effect
    bool playing_ = false;
    bool paused_ = false;
    bool seenOnStage_ = false;
};

}  // namespace corvath::gaming::effects
