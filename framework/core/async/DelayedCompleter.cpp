/*
 * Turns a delay into a future: a closure handed to a juggler or a timeout owns the completer and
 * completes it when the time is up.
 */
#include "framework/core/async/DelayedCompleter.h"

#include "platform/display/GpuList.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/Timeout.h"

namespace emberlith::core::async {

DelayedCompleter::DelayedCompleter(Private, double delaySec, platform::display::Juggler* juggler_)
    : delay(delaySec), juggler(juggler_) {
    if (!juggler && platform::display::GpuList::current())
        juggler = &platform::display::GpuList::current()->juggler();
}

std::shared_ptr<DelayedCompleter> DelayedCompleter::create(double delaySec,
                                                           platform::display::Juggler* juggler) {
    auto completer = std::make_shared<DelayedCompleter>(Private{}, delaySec, juggler);
    auto done = [completer] { completer->complete(); };
    // Tests the argument rather than the completer's juggler field, which the constructor may have
    // filled with the main juggler; using the field would move plain delays off the wall clock.
    if (juggler) {
        static_cast<void>(juggler->delayCall(done, delaySec));
    } else {
        // The timeout counts in milliseconds, so 0.5 s is passed as 500.
        static_cast<void>(platform::runtime::setTimeout(done, delaySec * 1000));
    }
    return completer;
}

std::shared_ptr<Future> Future::delay(double delaySec, platform::display::Juggler* juggler) {
    return DelayedCompleter::create(delaySec, juggler)->future();
}

}  // namespace emberlith::core::async
