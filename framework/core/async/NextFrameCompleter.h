#pragma once
// NextFrameCompleter: completes once, with no values, on the next "enterFrame"
// of the root's main display object (Emberlith::current()->main()), then stops
// listening. The root must exist: making one without it throws
// std::logic_error("No Emberlith root."). Its listener keeps it alive until that
// frame. Future::nextFrame() wraps it; a completer that may have nothing to
// wait for hands out such a future instead of an empty group.
#include <memory>

#include "framework/core/async/Completer.h"
#include "platform/events/ListenerKey.h"

namespace platform::vector::classic {
class DisplayObject;
}

namespace emberlith::core::async {

class NextFrameCompleter : public Completer {
    struct Private {};

public:
    explicit NextFrameCompleter(Private) {}
    static std::shared_ptr<NextFrameCompleter> create();

protected:
    void onEnterFrame();

private:
    platform::vector::classic::DisplayObject* main_ = nullptr;  // non-owning: it calls us
    platform::events::ListenerId listener_;
};

}  // namespace emberlith::core::async
