#pragma once
// DelayedCompleter: completes once, with no values, after `delay` seconds.
// With a juggler given, it waits on a delayed call of that juggler (so it
// pauses while the juggler is held and stretches with its time scale); with
// none, on a wall-clock timeout of delay x 1000 ms that neither pause nor slow
// motion affects. What it waits on keeps it alive; there is no cancellation.
// Made through create() (the wait starts at once); Future::delay wraps it.
#include <memory>

#include "framework/core/async/Completer.h"

namespace emberlith::core::async {

class DelayedCompleter : public Completer {
    struct Private {};

public:
    DelayedCompleter(Private, double delaySec, platform::display::Juggler* juggler_);
    static std::shared_ptr<DelayedCompleter> create(double delaySec,
                                                    platform::display::Juggler* juggler = nullptr);

    // Seconds.
    double delay;
    // The juggler given, else the main juggler (none while no GPU list exists).
    // Non-owning; the wait chose its clock from the argument, not from this.
    platform::display::Juggler* juggler;
};

}  // namespace emberlith::core::async
