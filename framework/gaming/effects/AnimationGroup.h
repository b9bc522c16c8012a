#pragma once
// AnimationGroup: what Parallel and Sequence share. A group's target,
// duration, delay, transition and juggler are not used by the group itself:
// they are defaults handed to the children that have none when the group
// plays them (a child without a target gets the group's, without a
// transition, a NaN duration or a NaN delay likewise, and without a juggler
// of its own the group's juggler(), the main one when the group has none).
// Handed-down values are written into the child and stay there for its later
// plays. The group also takes over each child's completion callback, so a
// child's own callback and arguments are not used inside a group.
//
// A run completes only through its children's completions: a child that is
// stopped (directly, or because its target went) keeps the run open until it
// is played or ended.
//
// The list keeps the order of adding and may hold an animation twice; the
// group holds its children strongly, and a child never holds its group.
#include "framework/gaming/effects/IAnimation.h"

namespace corvath::gaming::effects {

class AnimationGroup : public IAnimation {
public:
    // The animations are added in order.
    explicit AnimationGroup(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN,
                            Animations animations = {});

    // Appends; null is ignored.
    void add(std::shared_ptr<IAnimation> animation);
    // Removes the first occurrence; an animation not in the list changes
    // nothing. A removal during a run neither stops the child nor changes the
    // run: a Parallel still waits for it, a Sequence keeps its step number.
    void remove(const std::shared_ptr<IAnimation>& animation);
    // A copy of the list.
    Animations animations() const { return _animations; }

    // Stops, forgets the target, the callback and its arguments, disposes
    // every child and empties the list.
    void dispose() override;

protected:
    // Hands the defaults down (and the loop flag, when asked), makes `child`
    // report to `handler`, and lets its juggler keep this group alive while it runs.
    void prepare(IAnimation& child, bool handDownLoop, CompleteCallback handler);
    // The end of a run: the callback, then dispose() when disposeOnComplete.
    void finishRun();
    // A handler that calls `step` on this group, unless the group is gone.
    template <class Group, class Step>
    CompleteCallback handler(Step step) {
        std::weak_ptr<IAnimation> weak = weak_from_this();
        return [weak, step](const Values&) {
            if (auto self = weak.lock()) step(static_cast<Group&>(*self));
        };
    }

    Animations _animations;
    // Numbers the runs; a completion reported for an earlier run is ignored.
    unsigned run_ = 0;
};

}  // namespace corvath::gaming::effects
