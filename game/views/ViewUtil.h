#pragma once
// ViewUtil: the pieces the menu screens and the pop-ups are made of: buttons
// that click when a touch begins on them, pictures that take no touches, the
// menu screens' moving backdrop, and the two ways a screen acts (on a
// button's "triggered", and by asking the main view for a screen change).
// The textures and sounds must be loaded before a piece is made.
//   auto play = ViewUtil::button(menu->playUpButton(), menu->playDownButton());
//   listeners.push_back(ViewUtil::onTriggered(*play, [this] { ... }));
//   addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
//   ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::ROOMS);
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "platform/display/EventDispatcher.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::views {

namespace components {
class CityLayer2013;
}

class ViewUtil {
public:
    using Texture = platform::display::Texture;

    // The bitmap font of every text of the screens.
    static constexpr const char* FONT = "Gabriela";

    ViewUtil() = delete;

    // A button with the click sound of the game's sound catalogue.
    static std::shared_ptr<gaming::components::Button> button(std::shared_ptr<Texture> up,
                                                              std::shared_ptr<Texture> down);
    // An image of the texture that takes no touches.
    static std::shared_ptr<gaming::components::Image> picture(std::shared_ptr<Texture> texture);
    // The night city of 2013 with twinkling stars and drifting clouds, added
    // to the view over its whole size (so it stands on the bottom edge); it
    // takes no touches.
    static std::shared_ptr<components::CityLayer2013> addBackdrop(gaming::components::Sprite& view);

    // Calls the handler on every "triggered" of the target, until the returned
    // listener goes.
    [[nodiscard]] static platform::events::ScopedListener onTriggered(
        platform::display::EventDispatcher& target, std::function<void()> handler);
    // Calls the handler each time the view arrives on (leaves) the stage, until
    // the returned listener goes; for the GPU list and the classic one alike.
    // The stage sends these to every object of the subtree without bubbling,
    // so each one the view hears is its own.
    template <platform::events::Ordering O>
    [[nodiscard]] static platform::events::ScopedListener onAddedToStage(
        platform::events::BasicEventDispatcher<O>& view, std::function<void()> handler) {
        return listen(view, "addedToStage", std::move(handler));
    }
    template <platform::events::Ordering O>
    [[nodiscard]] static platform::events::ScopedListener onRemovedFromStage(
        platform::events::BasicEventDispatcher<O>& view, std::function<void()> handler) {
        return listen(view, "removedFromStage", std::move(handler));
    }
    // Asks for a screen change: a bubbling ViewStateEvent of the type and
    // state, dispatched on the view.
    static void dispatchViewState(platform::display::EventDispatcher& view, const char* type,
                                  std::string_view state);

private:
    // A listener of the target's events of the type that calls the handler.
    template <platform::events::Ordering O>
    static platform::events::ScopedListener listen(platform::events::BasicEventDispatcher<O>& target,
                                                   const char* type, std::function<void()> handler) {
        return platform::events::ScopedListener(
            target, target.addEventListener(
                        type, [handler = std::move(handler)](platform::events::Event&) { handler(); }));
    }
};

}  // namespace corvath::games::brambletap::views
