#pragma once
// Completer: the producing side of a Future. The future is created on first
// demand (`future()` or `sendProgress`) and forgotten when the completer
// completes or is released, so completing a completer whose future nobody has
// read does nothing, and reading `future()` afterwards gives a fresh future
// that completes only if `complete` is called again.
//
//   Completer done;                 // a member of the producer
//   return done.future();           // handed to the waiter
//   ... later: done.complete();
//
// Subclasses that wait on their own (delays, frames, tasks) are made through
// their `create()` and are kept alive by what they wait on. Single-threaded.
#include <memory>

#include "framework/core/async/Future.h"

namespace emberlith::core::async {

class Completer : public std::enable_shared_from_this<Completer> {
public:
    // A given future is adopted as this completer's future.
    explicit Completer(std::shared_ptr<Future> future = nullptr) : _future(std::move(future)) {}
    virtual ~Completer() = default;
    Completer(const Completer&) = delete;
    Completer& operator=(const Completer&) = delete;

    std::shared_ptr<Future> future();
    void sendProgress(const Progress& progress);
    // Completes the future (when one was created) with the values, then forgets
    // it. The completer is released before the callback runs.
    void complete(const Values& values = {});
    // Releases and forgets the future without completing it.
    virtual void release();

protected:
    std::shared_ptr<Future> _future;
};

}  // namespace emberlith::core::async
