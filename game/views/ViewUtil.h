#pragma once
// ViewUtil: the pieces the menu screens and the pop-ups are made of: buttons
// that click when a touch begins on them, pictures that take no touches, the
// menu screens' moving backdrop, and the two ways a screen acts (on a
// button's "triggered", and by asking the main view for a screen change).
// The textures and sounds must be loaded before a piece is made.
//   auto play = ViewUtil::button(menu->playUpButton(), menu->playDownButton());
//   listeners.push_back(ViewUtil::onTriggered(*play, [this] { ... }));
//   ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::ROOMS);
#include <functional>
#include <memory>
#include <string_view>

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
    // Asks for a screen change: a bubbling ViewStateEvent of the type and
    // state, dispatched on the view.
    static void dispatchViewState(platform::display::EventDispatcher& view, const char* type,
                                  std::string_view state);
};

}  // namespace corvath::games::brambletap::views
