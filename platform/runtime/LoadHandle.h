#pragma once
// The caller's side of an asynchronous packaged-file load. Exactly one of the
// two callbacks runs, as a posted task of a later loop turn, never inside the
// call that started the load; after cancel() neither runs. Copies share the
// load; dropping every copy does not cancel it, so an owner whose callbacks
// capture `this` cancels in its destructor.
//   auto load = Files::loadText("locale/en.xml");
//   load.onComplete([](std::string text) { ... }).onError([](const std::string& error) { ... });
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform::runtime {

template <class T>
class LoadHandle {
public:
    struct State {
        std::function<void(T)> complete;
        std::function<void(const std::string&)> error;
        bool cancelled = false;
        bool finished = false;
    };

    LoadHandle() : state_(std::make_shared<State>()) {}

    LoadHandle& onComplete(std::function<void(T)> fn) {
        state_->complete = std::move(fn);
        return *this;
    }
    LoadHandle& onError(std::function<void(const std::string&)> fn) {
        state_->error = std::move(fn);
        return *this;
    }
    void cancel() {
        state_->cancelled = true;
        state_->complete = nullptr;
        state_->error = nullptr;
    }
    bool finished() const { return state_->finished; }

    // The loader's side: delivers once, unless cancelled.
    void complete(T value) const {
        if (auto fn = take()) {
            if (fn->complete) fn->complete(std::move(value));
        }
    }
    void fail(const std::string& error) const {
        if (auto fn = take()) {
            if (fn->error) fn->error(error);
        }
    }
    bool cancelled() const { return state_->cancelled; }

private:
    // Moves the callbacks out (so they may cancel or reload freely) and marks the load finished.
    std::unique_ptr<State> take() const {
        if (state_->cancelled || state_->finished) return nullptr;
        state_->finished = true;
        auto out = std::make_unique<State>();
        out->complete = std::exchange(state_->complete, nullptr);
        out->error = std::exchange(state_->error, nullptr);
        return out;
    }
    std::shared_ptr<State> state_;
};

}  // namespace platform::runtime
