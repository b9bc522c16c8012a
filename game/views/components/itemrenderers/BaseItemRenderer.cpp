/*
 * Sets up what the cards share: a fixed pixel size, a tap test and a visibility test tied to
 * placement. The constructor's touch listener calls the virtual tapped(), which derived cards
 * override, and setActualPosition() redoes the visibility after each move.
 */
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

#include <cmath>

#include "framework/core/audio/AudioBundle.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"
#include "game/sounds/GameAudioBundle.h"
#include "platform/display/TouchEvent.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr double CARD_WIDTH = 384;
constexpr double CARD_HEIGHT = 502;
}  // namespace

BaseItemRenderer::BaseItemRenderer()
    : clickSound(emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->clickSound()) {
    setActualSize(rcpx(CARD_WIDTH), rcpx(CARD_HEIGHT));
    setTouchableWhereTransparent(true);
    (void)addEventListener(TouchEvent::kType, [this](platform::display::Event& e) {
        // enabled is read when the touch ends, so a card disabled in mid-touch drops that tap.
        if (enabled && e.as<TouchEvent>().getTouch(this, TouchPhase::Ended)) tapped();
    });
}

BaseItemRenderer::~BaseItemRenderer() = default;

void BaseItemRenderer::prepare(const Value&) {}

void BaseItemRenderer::release() {}

void BaseItemRenderer::setActualPosition(double x, double y) {
    Sprite::setActualPosition(x, y);
    const auto* map = dynamic_cast<const gaming::components::IVisualElement*>(parent());
    if (!map) return;
    const double w = map->width();
    // Both bounds are exclusive: in a parent 1000 pixels wide a card at -999 or 999 shows, one at
    // -1000 or 1000 does not.
    setVisible(-w < this->x() && this->x() < w);
}

double BaseItemRenderer::rcpx(double designUnits) {
    return layoutContext()->getValueWidth(*$width(designUnits)->rcpx());
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
