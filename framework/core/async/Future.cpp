#include "framework/core/async/Future.h"

#include "framework/core/async/GroupCompleter.h"

namespace emberlith::core::async {

std::shared_ptr<Future> Future::then(CompleteCallback callback, Values extra) {
    if (completed_) return shared_from_this();  // too late: it would never fire
    _copleteCallback = std::move(callback);
    _completeArgs = std::move(extra);
    return shared_from_this();
}

std::shared_ptr<Future> Future::then(std::function<void()> callback) {
    if (!callback) return then(CompleteCallback{});
    return then([callback = std::move(callback)](const Values&) { callback(); });
}

std::shared_ptr<Future> Future::progress(ProgressCallback callback, Values extra) {
    if (completed_) return shared_from_this();
    _progressCallback = std::move(callback);
    _progressArgs = std::move(extra);
    return shared_from_this();
}

std::shared_ptr<Future> Future::progress(std::function<void(double ratio)> callback) {
    if (!callback) return progress(ProgressCallback{});
    return progress([callback = std::move(callback)](double ratio, const Values&) { callback(ratio); });
}

std::shared_ptr<Future> Future::forEach(std::vector<std::shared_ptr<Future>> futures) {
    auto group = GroupCompleter::create();
    group->append(std::move(futures));
    return group->future();
}

void Future::complete(const Values& values) {
    if (completed_) return;
    completed_ = true;
    // Released before the call, so a callback that throws, or that drops the
    // last owner of this future, never leaves it half completed.
    CompleteCallback callback = std::move(_copleteCallback);
    Values args = values;
    args.insert(args.end(), _completeArgs.begin(), _completeArgs.end());
    release();
    if (callback) callback(args);
}

void Future::sendProgress(const Progress& record) {
    _currentProgress = record;
    if (!_progressCallback || !(record.current > 0)) return;
    // Copied: the callback may replace itself or release this future.
    ProgressCallback callback = _progressCallback;
    Values extra = _progressArgs;
    callback(record.current / record.total, extra);
}

void Future::release() {
    _copleteCallback = nullptr;
    _completeArgs.clear();
    _progressCallback = nullptr;
    _progressArgs.clear();
}

}  // namespace emberlith::core::async
