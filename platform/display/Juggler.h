#pragma once
// Advances animatables (tweens, delayed calls, frame animations, other
// jugglers) by elapsed seconds. The GPU list's main juggler is advanced by the
// frame loop; nested jugglers are advanced by their parent, scaled by their
// timeScale.
//
// Changes during an advance are safe: the pass covers only the objects present
// when it started; an object added during it is first advanced by the next
// pass; one removed during it is not advanced again in this pass; a juggler
// taken off its parent during its own advance finishes its current pass. An
// exception thrown by a child leaves the list consistent.
//   auto tween = std::make_shared<Tween>(sprite, 0.3, "easeOut");
//   tween->fadeTo(0);
//   juggler.add(tween);          // adding it again adds nothing
//   juggler.delayCall([] { ... }, 2.0);
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/PropertyHost.h"

namespace platform::display {

class Juggler : public IAnimatable, public PropertyHost {
public:
    Juggler() = default;
    ~Juggler() override;

    // Null, or an object already in this juggler, adds nothing. Adding a
    // juggler to itself throws std::invalid_argument("Juggler holding itself").
    void add(std::shared_ptr<IAnimatable> object);
    // Removing an absent object does nothing.
    void remove(const IAnimatable* object);
    void remove(const std::shared_ptr<IAnimatable>& object) { remove(object.get()); }
    bool contains(const IAnimatable* object) const;
    bool contains(const std::shared_ptr<IAnimatable>& object) const { return contains(object.get()); }
    // Removes everything.
    void purge();
    size_t numObjects() const;

    // Calls fn once after delaySec of this juggler's time; already added.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double delaySec);
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, const DelayedCall::Options& options);

    // Advances every child by seconds × timeScale. A negative or NaN time
    // advances nothing.
    void advanceTime(double seconds) override;

    // Seconds this juggler has advanced its children by (after its time scale).
    double elapsedTime() const { return elapsedTime_; }
    double timeScale() const { return timeScale_; }  // default 1
    void setTimeScale(double scale) { timeScale_ = scale; }

    // "timeScale" is a tweenable property.
    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

private:
    void detach(IAnimatable& object);
    void compact();

    std::vector<std::shared_ptr<IAnimatable>> objects_;  // null slots while advancing
    int advancing_ = 0;
    double elapsedTime_ = 0;
    double timeScale_ = 1;
};

}  // namespace platform::display
