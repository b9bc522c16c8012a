/*
 * Runs the children side by side and finds the end of a run by crossing them off. play() fills
 * pending_ and gives each child a handler leading to childComplete(), which removes that child and
 * finishes the run once none is left. end() relies on the same path, while pause(), resume() and
 * stop() leave this bookkeeping untouched.
 */
#include "framework/gaming/effects/Parallel.h"

#include <algorithm>

namespace corvath::gaming::effects {

Animations Parallel::distinctChildren() const {
    Animations distinct;
    for (const auto& child : _animations)
        if (std::find(distinct.begin(), distinct.end(), child) == distinct.end()) distinct.push_back(child);
    return distinct;
}

void Parallel::play() {
    auto self = selfForPlay();
    const unsigned run = ++run_;
    // A snapshot: an animation added during the run does not join it until the next play().
    pending_ = distinctChildren();
    running_ = true;
    if (pending_.empty()) {
        running_ = false;
        return finishRun();
    }
    // Every child is pending before the first plays, so that one completing
    // at once (an empty group) cannot finish the run early.
    for (const auto& child : Animations(pending_)) {
        if (run_ != run) return;  // a callback replayed, stopped or disposed the group
        // Used only for comparison; a strong pointer in the handler would make the child own
        // itself through its callback.
        const IAnimation* id = child.get();
        prepare(*child, true,
                handler<Parallel>([run, id](Parallel& group) { group.childComplete(run, id); }));
        child->play();
    }
}

void Parallel::childComplete(unsigned run, const IAnimation* child) {
    if (run != run_ || !running_) return;
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [child](const auto& p) { return p.get() == child; });
    if (it == pending_.end()) return;
    pending_.erase(it);
    if (!pending_.empty()) return;
    // Cleared before the callback, which may replay the group; clearing it afterwards would mark
    // that new run as over.
    running_ = false;
    finishRun();
}

void Parallel::pause() {
    for (const auto& child : distinctChildren()) child->pause();
}

void Parallel::resume() {
    for (const auto& child : distinctChildren()) child->resume();
}

void Parallel::stop() {
    for (const auto& child : distinctChildren()) child->stop();
}

void Parallel::end() {
    auto keep = keepAlive();
    if (!running_) {
        for (const auto& child : distinctChildren()) child->end();
        return;
    }
    const unsigned run = run_;
    // A copy, because each completion erases from pending_ during the loop.
    for (const auto& child : Animations(pending_)) {
        if (run_ != run || !running_) return;
        // A callback from an earlier child may already have completed this one.
        if (std::find(pending_.begin(), pending_.end(), child) != pending_.end()) child->end();
    }
}

bool Parallel::isPlaying() const {
    const auto& children = _animations;
    return std::any_of(children.begin(), children.end(),
                       [](const auto& child) { return child->isPlaying(); });
}

}  // namespace corvath::gaming::effects
