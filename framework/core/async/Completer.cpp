#include "framework/core/async/Completer.h"

namespace emberlith::core::async {

std::shared_ptr<Future> Completer::future() {
    if (!_future) _future = std::make_shared<Future>();
    return _future;
}

void Completer::sendProgress(const Progress& progress) {
    future()->sendProgress(progress);
}

void Completer::complete(const Values& values) {
    // Forget the future first (and let subclasses drop what they hold), so a
    // throwing callback leaves this completer in its released state.
    std::shared_ptr<Future> future = std::move(_future);
    _future = nullptr;
    release();
    if (future) future->complete(values);
}

void Completer::release() {
    if (_future) _future->release();
    _future = nullptr;
}

}  // namespace emberlith::core::async
