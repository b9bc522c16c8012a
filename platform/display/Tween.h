#pragma once
// Animates numeric properties of one object (a PropertyHost, held weakly)
// towards end values over a duration in seconds, with an easing by name.
//
// Lifecycle:
//   | state     | edge                                       | hooks                         |
//   |-----------|--------------------------------------------|-------------------------------|
//   | created   | advanced, elapsed < delay                  | none                          |
//   | created   | first advance reaching the delay: start    | onStart, then as running      |
//   |           | values are read from the target            |                               |
//   | running   | advanced, ratio < 1                        | onUpdate                      |
//   | running   | ratio 1, repeats left                      | onUpdate, onRepeat; time past |
//   |           |                                            | the end carries into the next |
//   | running   | ratio 1, last repeat -> completed          | onUpdate, off every juggler,  |
//   |           |                                            | then onComplete               |
//   | completed | advanced again                             | none; leaves its jugglers     |
//   | any       | target destroyed -> completed              | none; leaves its jugglers at  |
//   |           |                                            | the next advance              |
// Time past the delay is used in the same advance. A duration of 0 completes
// at the first advance past its delay (one onUpdate). At ratio 1 every value is
// exactly its end value. reset() empties the tween (no target, properties or
// hooks, time and delay 0): an emptied tween on a juggler completes at its next
// advance without effect. Off its juggler a tween keeps its progress.
//   auto t = std::make_shared<Tween>(image, 0.5, "easeOutBack");
//   t->scaleTo(1.2);
//   t->onComplete = [] { ... };
//   gpuList.juggler().add(t);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Easing.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/PropertyHost.h"

namespace platform::display {

class Tween : public IAnimatable {
public:
    Tween(std::shared_ptr<PropertyHost> target, double durationSec, std::string_view transition = "linear");

    // Animates the named property to `end`. An unknown name throws
    // std::invalid_argument("Unknown tween property"); a second call for one
    // name replaces its end value.
    void animate(std::string_view property, double end);
    void scaleTo(double scale);  // scaleX and scaleY
    void fadeTo(double alpha);
    void moveTo(double x, double y);

    void advanceTime(double seconds) override;

    // Empties the tween; the second form then aims it at a new target.
    void reset();
    void reset(std::shared_ptr<PropertyHost> target, double durationSec,
               std::string_view transition = "linear");

    double delay() const { return delaySec_; }  // seconds before the change starts
    void setDelay(double delaySec) { delaySec_ = delaySec; }
    int repeatCount() const { return repeatCount_; }  // default 1; 0 for ever
    void setRepeatCount(int count) { repeatCount_ = count < 0 ? 0 : count; }
    const std::string& transition() const { return transition_; }
    void setTransition(std::string_view name);

    double currentTime() const { return currentTime_; }  // seconds into the current pass
    double totalTime() const { return durationSec_; }
    bool isComplete() const { return complete_; }
    std::shared_ptr<PropertyHost> target() const { return target_.lock(); }

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;

private:
    struct Property {
        std::string name;
        double start;
        double end;
    };
    void finish(bool runHook);
    void apply(PropertyHost& target, double ratio);

    std::weak_ptr<PropertyHost> target_;
    bool hasTarget_ = false;
    double durationSec_ = 0;
    std::string transition_;
    EaseFunction ease_ = Easing::linear;
    std::vector<Property> properties_;
    double delaySec_ = 0;
    double delayElapsed_ = 0;
    double currentTime_ = 0;
    int repeatCount_ = 1;
    int passes_ = 0;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace platform::display
