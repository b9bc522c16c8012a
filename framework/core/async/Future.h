#pragma once
// Future: the one asynchronous result type of the framework. Whoever produces
// the result holds a Completer and completes it; whoever waits sets exactly one
// completion callback (`then`) and at most one progress callback (`progress`).
// There is no failure path and no cancellation: a producer that fails logs and
// completes anyway.
//
//   bundle.load()->then([] { showMenu(); });
//   Future::delay(0.5)->then([](const Values& args) { ... }, {std::string("extra")});
//
// Lifecycle:
//   | state     | edge                      | what fires                                  |
//   |-----------|---------------------------|---------------------------------------------|
//   | waiting   | then / progress           | nothing; a later call replaces the earlier  |
//   | waiting   | sendProgress(p)           | progress callback, only when p.current > 0  |
//   | waiting   | complete(values)          | callbacks are dropped first, then the       |
//   |           |                           | completion callback runs once with values   |
//   |           |                           | followed by the extra arguments of `then`   |
//   | completed | then / complete           | nothing ever fires again                    |
// A completion that comes before `then` is lost: a callback set afterwards
// never fires. A callback that throws leaves the future already released; the
// exception goes to whatever completed it (the loop logs it).
//
// Always held by std::shared_ptr (the producer's completer owns it until it
// completes; waiters may keep it too). Single-threaded.
#include <functional>
#include <memory>
#include <optional>

#include "framework/core/async/helpers/Progress.h"
#include "framework/core/utils/Values.h"

namespace platform::display {
class Juggler;
}

namespace emberlith::core::async {

using helpers::Progress;
using utils::Values;

class Future : public std::enable_shared_from_this<Future> {
public:
    // Receives the completion values followed by the extra arguments of `then`.
    using CompleteCallback = std::function<void(const Values& args)>;
    // Receives the ratio current / total, and the extra arguments of `progress`.
    using ProgressCallback = std::function<void(double ratio, const Values& extra)>;

    Future() = default;
    Future(const Future&) = delete;
    Future& operator=(const Future&) = delete;

    // Replaces the completion callback and its extra arguments.
    std::shared_ptr<Future> then(CompleteCallback callback, Values extra = {});
    std::shared_ptr<Future> then(std::function<void()> callback);
    // Replaces the progress callback and its extra arguments.
    std::shared_ptr<Future> progress(ProgressCallback callback, Values extra = {});
    std::shared_ptr<Future> progress(std::function<void(double ratio)> callback);

    // A future that completes, with no values, once every given future has
    // completed (a new group owning them: their callbacks are replaced).
    static std::shared_ptr<Future> forEach(std::vector<std::shared_ptr<Future>> futures);
    template <class... More>
    static std::shared_ptr<Future> forEach(std::shared_ptr<Future> first, More... more) {
        return forEach(std::vector<std::shared_ptr<Future>>{std::move(first), std::move(more)...});
    }
    // Completes once after delaySec: on the given juggler's time when one is
    // given (it pauses and slows with it), else on a wall-clock timeout.
    static std::shared_ptr<Future> delay(double delaySec, platform::display::Juggler* juggler = nullptr);

    // Completes on the next frame event of the root's main display object.
    static std::shared_ptr<Future> nextFrame();

    // emberlith_internal: the producer side, for the framework's own classes.
    void complete(const Values& values = {});
    void sendProgress(const Progress& progress);
    const std::optional<Progress>& currentProgress() const { return _currentProgress; }
    void release();

private:
    CompleteCallback _copleteCallback;
    Values _completeArgs;
    ProgressCallback _progressCallback;
    Values _progressArgs;
    std::optional<Progress> _currentProgress;
    bool completed_ = false;
};

}  // namespace emberlith::core::async
