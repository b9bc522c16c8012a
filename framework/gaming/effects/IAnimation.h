#pragma once
// IAnimation: the contract of every effect (Animate, Scale, Fade, Move,
// Resize, Move2) and of the two groups (Parallel, Sequence), together with the
// settings they all share, so that a group can hand its own down to its
// children. Durations and delays are milliseconds; NaN means "not given"
// (a duration then lasts 1000 ms, a delay is none); an empty transition (the
// easing name) means "linear". A target is anything that offers numbers by
// name (platform::display::PropertyHost: display objects, jugglers, views with
// numbers of their own); Move, Resize and Move2 need a layout element.
//
// Ownership: effects are made with std::make_shared (play() throws
// std::logic_error otherwise). Whoever plays an effect may keep it, but need
// not: while it runs, its juggler keeps it alive, and with it every group it
// runs in, so a fire-and-forget group completes and calls back. A paused or
// idle effect lives only as long as its owners hold it. The target and the
// juggler are held weakly: an effect never keeps either alive.
//
//   auto pulse = std::make_shared<Sequence>(label, NaN,
//       Animations{std::make_shared<Scale>(nullptr, 300, 1.2), std::make_shared<Scale>(nullptr, 500, 1.0)});
//   pulse->setDelay(200);                    // before each step
//   pulse->setCompleteCallback([] { ... });
//   pulse->play();
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/utils/Values.h"
#include "platform/display/Juggler.h"
#include "platform/display/PropertyHost.h"

namespace corvath::gaming::effects {

using emberlith::core::utils::Values;
using platform::display::Juggler;
using platform::display::PropertyHost;

// "Not given", for durations, delays, from- and to-values and speeds.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class IAnimation;
using Animations = std::vector<std::shared_ptr<IAnimation>>;

class IAnimation : public std::enable_shared_from_this<IAnimation> {
public:
    // Receives the completion arguments (completeArgs).
    using CompleteCallback = std::function<void(const Values& args)>;

    virtual ~IAnimation() = default;
    IAnimation(const IAnimation&) = delete;
    IAnimation& operator=(const IAnimation&) = delete;

    // Starts from the beginning (a playing effect is stopped first).
    virtual void play() = 0;
    // Takes a playing effect off its juggler where it stands; resume() goes on from there.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Halts a playing effect where it is, without calling back.
    virtual void stop() = 0;
    // Finishes now: the end values are written, the effect stops and calls
    // back (also when it was not playing). It never loops or disposes.
    virtual void end() = 0;
    // Stops and forgets the target, the callback and its arguments.
    virtual void dispose() = 0;

    // Null when none was given or it has gone.
    std::shared_ptr<PropertyHost> target() const { return _target.lock(); }
    void setTarget(std::shared_ptr<PropertyHost> target) { _target = target; }
    double duration() const { return _duration; }  // ms
    void setDuration(double durationMs) { _duration = durationMs; }
    double delay() const { return _delay; }  // ms before the change starts
    void setDelay(double delayMs) { _delay = delayMs; }
    virtual bool isPlaying() const = 0;
    // Restart instead of completing.
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    const CompleteCallback& completeCallback() const { return _completeCallback; }
    void setCompleteCallback(CompleteCallback callback) { _completeCallback = std::move(callback); }
    void setCompleteCallback(std::function<void()> callback);
    void setCompleteCallback(std::nullptr_t) { _completeCallback = nullptr; }
    const Values& completeArgs() const { return _completeArgs; }
    void setCompleteArgs(Values args) { _completeArgs = std::move(args); }
    // The easing name ("linear", "easeIn", "easeOutBack", ...; see
    // platform/display/Easing.h); an unknown name eases linearly and is logged.
    const std::string& transition() const { return _transition; }
    void setTransition(std::string easing) { _transition = std::move(easing); }
    // dispose() right after the completion callback.
    bool disposeOnComplete() const { return _disposeOnComplete; }
    void setDisposeOnComplete(bool value) { _disposeOnComplete = value; }
    // The juggler set, else the GPU display list's main juggler; null when the
    // one set has gone, or when none is set and there is no display list.
    // Read at every operation: changing it while an effect runs moves nothing.
    std::shared_ptr<Juggler> juggler() const;
    // Null returns to the main juggler.
    void setJuggler(std::shared_ptr<Juggler> juggler);
    bool isDefaultJuggler() const { return !ownJuggler_; }

protected:
    IAnimation(std::shared_ptr<PropertyHost> target, double duration)
        : _target(target), _duration(duration) {}

    // The completion callback with the completion arguments; the callback may
    // replace itself, replay or dispose the effect, or drop its last owner.
    void callBack();
    // A strong reference for the length of an operation that calls out;
    // null when the effect is not held by a std::shared_ptr.
    std::shared_ptr<IAnimation> keepAlive() { return weak_from_this().lock(); }
    // The same for play() and resume(), which need one: throws std::logic_error without.
    std::shared_ptr<IAnimation> selfForPlay();
    // The groups this effect runs in (set by them when they play it), which
    // its juggler keeps alive while it runs.
    const std::vector<std::weak_ptr<IAnimation>>& owners() const { return owners_; }

private:
    friend class AnimationGroup;

    std::weak_ptr<PropertyHost> _target;
    double _duration;
    double _delay = NaN;
    bool _loop = false;
    CompleteCallback _completeCallback;
    Values _completeArgs;
    std::string _transition;
    bool _disposeOnComplete = false;
    std::weak_ptr<Juggler> _juggler;
    bool ownJuggler_ = false;
    std::vector<std::weak_ptr<IAnimation>> owners_;
};

}  // namespace corvath::gaming::effects
