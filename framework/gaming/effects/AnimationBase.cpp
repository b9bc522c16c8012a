/*
 * Runs an effect as one platform tween that aims at a Channel instead of the real target. The
 * juggler steps the tween, the tween reads and writes through the Channel, and the Channel hands
 * each call to the effect, which checks its target first. playing_ and paused_ are not true
 * together, and they decide whether runningTween_ or pausedTween_ is the current tween. Letting go
 * of a tween goes through releaseTween, which cuts its hooks and its Channel together.
 */
#include "framework/gaming/effects/AnimationBase.h"

#include <cmath>
#include <utility>

#include "framework/core/utils/Log.h"
#include "framework/gaming/components/IVisualElement.h"
#include "platform/display/DisplayObject.h"

namespace corvath::gaming::effects {

using emberlith::core::utils::Log;

// The tween's target: every read and write goes through the effect, which
// checks that its own target is still there first. The effect drops its
// channel when it lets go of a tween, so a tween left on some juggler finds
// its target gone and ends without effect.
class AnimationBase::Channel final : public PropertyHost {
public:
    explicit Channel(AnimationBase* owner) : owner(owner) {}

    bool hasNumber(std::string_view name) const override { return owner && owner->hasValue(name); }
    double getNumber(std::string_view name) const override {
        if (!owner) return 0;
        auto keep = owner->keepAlive();  // reachTarget may stop the effect and free its last owner
        return owner->reachTarget() ? owner->readValue(name) : 0;
    }
    void setNumber(std::string_view name, double value) override {
        if (!owner) return;
        auto keep = owner->keepAlive();
        if (owner->reachTarget()) owner->writeValue(name, value);
    }

    AnimationBase* owner;  // non-owning; cleared when the effect lets go
};

namespace {
bool onStage(const PropertyHost* target) {
    // A target that is no display object, such as a juggler, counts as off the stage. seenOnStage_
    // then stays false and the rule about leaving the stage does not apply to it.
    const auto* object = dynamic_cast<const platform::display::DisplayObject*>(target);
    return object && object->stage();
}
}  // namespace

AnimationBase::~AnimationBase() {
    // A juggler may still hold the tween, and the tween holds the channel; without this the
    // channel would call into a destroyed effect.
    if (channel_) channel_->owner = nullptr;
}

void AnimationBase::play() {
    auto self = selfForPlay();
    auto target = this->target();
    if (!target) return Log::error("Effect not played: it has no target");
    auto juggler = this->juggler();
    if (!juggler) return Log::error("Effect not played: there is no juggler to run it on");

    willPlay();
    // Starts afresh with each play, so a target not yet on the stage can animate before it is
    // added.
    seenOnStage_ = onStage(target.get());
    for (const Change& c : changes())
        if (!std::isnan(c.from)) writeValue(c.name, c.from);
    if (isPlaying()) stop();
    dropPausedTween();

    willBuildTween();
    const double seconds = std::isnan(duration()) ? 1.0 : duration() / 1000;
    channel_ = std::make_shared<Channel>(this);
    auto tween = std::make_shared<Tween>(channel_, seconds, transition().empty() ? "linear" : transition());
    if (!std::isnan(delay())) tween->setDelay(delay() / 1000);
    // Asked again instead of reusing the first list, because willBuildTween may have computed end
    // values from what the from-values left in place.
    for (const Change& c : changes()) {
        if (!std::isnan(c.to)) {
            tween->animate(c.name, c.to);
        } else if (needsEndValue()) {
            Log::error("Effect played without an end value: {0} stays as it is", c.name);
            // Later changes are not added either, but the tween still runs its full time and
            // completes, callback included.
            break;
        }
    }
    run(std::move(tween), *juggler);
}

void AnimationBase::pause() {
    if (!isPlaying()) return;
    // Taking the tween off the juggler and replacing its hook can release the last strong
    // reference to this effect.
    auto keep = keepAlive();
    pausedTween_ = takeRunningTween();
    paused_ = true;
    hookTween(*pausedTween_, false);
}

void AnimationBase::resume() {
    if (!paused_) return;
    auto self = selfForPlay();
    auto juggler = this->juggler();
    // The effect stays paused here, so resume() can be called again once there is a juggler.
    if (!juggler) return Log::error("Effect not resumed: there is no juggler to run it on");
    run(std::exchange(pausedTween_, nullptr), *juggler);
}

void AnimationBase::stop() {
    if (!isPlaying()) return;
    auto keep = keepAlive();
    releaseTween(takeRunningTween());
}

void AnimationBase::run(std::shared_ptr<Tween> tween, Juggler& juggler) {
    runningTween_ = tween;
    playing_ = true;
    paused_ = false;
    hookTween(*tween, true);
    juggler.add(std::move(tween));
}

std::shared_ptr<Tween> AnimationBase::takeRunningTween() {
    // Locked before the removal, since the juggler may be its last owner and the caller still has
    // to pause or release it.
    auto tween = runningTween_.lock();
    if (auto juggler = this->juggler()) juggler->remove(tween.get());
    runningTween_.reset();
    playing_ = false;
    return tween;
}

void AnimationBase::end() {
    auto keep = keepAlive();
    willEnd();
    // Written directly and not through the channel, so end() also works on an idle effect and
    // skips the stage check.
    for (const Change& c : changes())
        if (!std::isnan(c.to)) writeValue(c.name, c.to);
    stop();
    dropPausedTween();
    callBack();
}

void AnimationBase::dispose() {
    auto keep = keepAlive();
    stop();
    dropPausedTween();
    setTarget(nullptr);
    setCompleteCallback(CompleteCallback());
    setCompleteArgs({});
}

bool AnimationBase::isPlaying() const {
    // playing_ stays true when a juggler drops the tween by itself; the expired pointer reveals
    // that.
    return playing_ && !runningTween_.expired();
}

std::shared_ptr<Tween> AnimationBase::tween() const {
    if (paused_) return pausedTween_;
    return isPlaying() ? runningTween_.lock() : nullptr;
}

void AnimationBase::tweenComplete(const Tween* finished) {
    // releaseTween clears the hook this call came through, along with the references it held, yet
    // callBack and dispose still need the effect.
    auto keep = keepAlive();
    // A completion from a tween that has since been replaced or released does not match and is
    // ignored.
    const bool current = (paused_ ? pausedTween_ : runningTween_.lock()).get() == finished;
    if (!current) return;
    // The state is untouched, so play() still finds the finished tween as the current one and
    // releases it before building the next.
    if (loop()) return play();
    auto tween = paused_ ? std::move(pausedTween_) : runningTween_.lock();
    runningTween_.reset();
    playing_ = false;
    paused_ = false;
    releaseTween(tween);
    callBack();
    if (disposeOnComplete()) dispose();
}

bool AnimationBase::reachTarget() {
    auto target = this->target();
    bool reachable = target != nullptr;
    // An object not yet added leaves both conditions false and stays reachable. Once it has been
    // seen on the stage, being off it makes it unreachable.
    if (onStage(target.get()))
        seenOnStage_ = true;
    else if (seenOnStage_)
        reachable = false;
    if (!reachable) {
        stop();
        dropPausedTween();
    }
    return reachable;
}

void AnimationBase::hookTween(Tween& tween, bool running) {
    const Tween* id = &tween;
    // The effect owns a paused tween, so a strong hook would close a cycle of effect, tween and
    // hook, and none of them would be freed.
    if (!running) {
        std::weak_ptr<IAnimation> weak = weak_from_this();
        tween.onComplete = [weak, id] {
            if (auto self = weak.lock()) static_cast<AnimationBase&>(*self).tweenComplete(id);
        };
        return;
    }
    // This effect goes in first because the hook calls keep.front(). Strong references make no
    // cycle here, as the effect holds a running tween only weakly.
    std::vector<std::shared_ptr<IAnimation>> keep{shared_from_this()};
    for (const auto& owner : owners())
        if (auto group = owner.lock()) keep.push_back(std::move(group));
    tween.onComplete = [keep = std::move(keep), id] {
        static_cast<AnimationBase&>(*keep.front()).tweenComplete(id);
    };
}

void AnimationBase::releaseTween(const std::shared_ptr<Tween>& tween) {
    // A caller's onUpdate goes too, so it has to be set again after the next play().
    if (tween) tween->onStart = tween->onUpdate = tween->onRepeat = tween->onComplete = nullptr;
    if (channel_) {
        channel_->owner = nullptr;
        channel_.reset();
    }
}

void AnimationBase::dropPausedTween() {
    if (!paused_) return;
    paused_ = false;
    releaseTween(std::exchange(pausedTween_, nullptr));
}

bool AnimationBase::hasValue(std::string_view name) const {
    auto target = this->target();
    return target && target->hasNumber(name);
}

double AnimationBase::readValue(std::string_view name) const {
    auto target = this->target();
    return target ? target->getNumber(name) : 0;
}

void AnimationBase::writeValue(std::string_view name, double value) {
    if (auto target = this->target()) target->setNumber(name, value);
}

std::shared_ptr<components::IVisualElement> AnimationBase::targetElement() const {
    return std::dynamic_pointer_cast<components::IVisualElement>(target());
}

std::shared_ptr<components::IVisualElement> AnimationBase::requireElement(std::string_view effect) const {
    // A missing target gives null without a log entry; only a target of the wrong kind is
    // reported.
    auto element = targetElement();
    if (!element && target()) Log::error("{0} needs a layout element as its target", effect);
    return element;
}

void AnimationBase::setDurationFromSpeed(double distance, double speed, double msPerUnit) {
    // Written as a negation so that a NaN speed is caught as well.
    if (!(speed > 0)) {
        Log::error("Effect speed {0} is not positive: it plays with duration 0", speed);
        return setDuration(0);
    }
    // Distance 300 at speed 600 with msPerUnit 1000 gives 500 ms.
    const double ms = distance / speed * msPerUnit;
    // Catches a NaN distance and an overflow to infinity. A NaN passed on as the duration would
    // play for 1 s.
    if (!std::isfinite(ms)) {
        Log::error("Effect distance for its speed is undefined: it plays with duration 0");
        return setDuration(0);
    }
    setDuration(ms);
}

}  // namespace corvath::gaming::effects
