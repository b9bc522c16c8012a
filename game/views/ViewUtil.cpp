/*
 * Makes ready-wired display objects and event hooks for the screens. A button or picture goes back
 * to the caller, who adds it to a view, while the backdrop is attached to the given view here.
 * Both event helpers work by type string, so listener and sender must use the same one.
 */
#include "game/views/ViewUtil.h"

#include "framework/core/audio/AudioBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/views/components/CityLayer2013.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using platform::events::ScopedListener;

std::shared_ptr<gaming::components::Button> ViewUtil::button(std::shared_ptr<Texture> up,
                                                             std::shared_ptr<Texture> down) {
    auto sounds = emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>();
    return std::make_shared<gaming::components::Button>(std::move(up), "", std::move(down),
                                                        sounds->clickSound());
}

std::shared_ptr<gaming::components::Image> ViewUtil::picture(std::shared_ptr<Texture> texture) {
    auto image = std::make_shared<gaming::components::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

std::shared_ptr<components::CityLayer2013> ViewUtil::addBackdrop(gaming::components::Sprite& view) {
    auto city = std::make_shared<components::CityLayer2013>(true, true);
    city->setTouchable(false);
    // Both sizes are percentages of the view, so each layout pass fits the backdrop to the view's
    // current size.
    view.addElement(city, {$width(100)->pct(), $height(100)->pct()});
    return city;
}

ScopedListener ViewUtil::onTriggered(platform::display::EventDispatcher& target,
                                     std::function<void()> handler) {
    return listen(target, "triggered", std::move(handler));
}

void ViewUtil::dispatchViewState(platform::display::EventDispatcher& view, const char* type,
                                 std::string_view state) {
    // The state's characters are copied into a string, so the event does not depend on the
    // caller's buffer.
    view.dispatchEvent(gaming::events::ViewStateEvent(type, std::string(state)));
}

}  // namespace corvath::games::brambletap::views
