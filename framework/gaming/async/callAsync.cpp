/*
 * Passes a bound call to the shared AsyncManager, whose add also starts the tick timer if it is
 * stopped.
 */
#include "framework/gaming/async/callAsync.h"

#include "framework/gaming/async/AsyncManager.h"
#include "framework/gaming/core/SingletonLocator.h"

namespace corvath::gaming::async::detail {

void queueAsync(std::function<void()> call) {
    core::SingletonLocator::getInstance<AsyncManager>()->add(AsyncFunction(std::move(call)));
}

}  // namespace corvath::gaming::async::detail
