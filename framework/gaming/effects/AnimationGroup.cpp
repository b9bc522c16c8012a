/*
 * Shared machinery for running children under a group. Before a child plays, prepare() fills its
 * missing settings, redirects its completion to a group handler and records which groups it runs
 * in. finishRun() closes the run, and dispose() takes the group and its children apart.
 */
#include "framework/gaming/effects/AnimationGroup.h"

#include <algorithm>
#include <cmath>

namespace corvath::gaming::effects {

AnimationGroup::AnimationGroup(std::shared_ptr<PropertyHost> target, double duration, Animations animations)
    : IAnimation(std::move(target), duration) {
    for (auto& animation : animations) add(std::move(animation));
}

void AnimationGroup::add(std::shared_ptr<IAnimation> animation) {
    if (animation) _animations.push_back(std::move(animation));
}

void AnimationGroup::remove(const std::shared_ptr<IAnimation>& animation) {
    auto it = std::find(_animations.begin(), _animations.end(), animation);
    if (it != _animations.end()) _animations.erase(it);
}

void AnimationGroup::dispose() {
    auto keep = keepAlive();
    stop();
    // Stopping calls nothing back, but a completion still carrying the old number must no longer
    // match.
    ++run_;
    setCompleteCallback(CompleteCallback());
    setCompleteArgs({});
    setTarget(nullptr);
    // The list is emptied first, so code reached from a child's dispose() sees no half-disposed
    // children.
    auto children = std::move(_animations);
    _animations.clear();
    for (auto& child : children) child->dispose();
}

void AnimationGroup::prepare(IAnimation& child, bool handDownLoop, CompleteCallback handler) {
    if (!child.target()) child.setTarget(target());
    if (child.transition().empty()) child.setTransition(transition());
    if (std::isnan(child.duration())) child.setDuration(duration());
    if (std::isnan(child.delay())) child.setDelay(delay());
    if (child.isDefaultJuggler()) child.setJuggler(juggler());
    if (handDownLoop) child.setLoop(loop());
    child.setCompleteCallback(std::move(handler));
    // Replaced, not appended to, so replays don't grow it: a child of a Parallel inside a Sequence
    // gets the Sequence, then the Parallel.
    child.owners_ = owners();
    child.owners_.push_back(weak_from_this());
}

void AnimationGroup::finishRun() {
    auto keep = keepAlive();
    callBack();
    if (disposeOnComplete()) dispose();
}

}  // namespace corvath::gaming::effects
