/*
 * Assembles the whole screen in the constructor, from the backdrop at the back to the button in
 * front, with the pictures the shared bundles hold at that moment. Afterwards the only code that
 * runs here is the back button's listener, which sends a view state event from the view itself.
 */
#include "game/views/CreditsView.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/consts/ViewStates.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/CityLayer2013.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using gaming::events::ViewStateEvent;

namespace {
constexpr double FONT_SIZE = 40;
constexpr std::uint32_t COLOR = 0xFFFFFF;
}  // namespace

CreditsView::CreditsView()
    : commonTextureBundle(TextureBundle::get<textures::CommonTextures>()),
      menuTextureBundle(TextureBundle::get<textures::MenuTextures>()) {
    background = ViewUtil::addBackdrop(*this);

    gameName = ViewUtil::picture(menuTextureBundle->gameName());
    addElement(gameName, {$hCenter(0), $top(70)->acpx()});

    creditsTxt =
        std::make_shared<gaming::components::TextField>(CREDITS_TEXT, ViewUtil::FONT, FONT_SIZE, COLOR);
    // FONT_SIZE is thus an upper limit: a longer translation gets smaller letters instead of
    // leaving the box.
    creditsTxt->setAutoScale(true);
    creditsTxt->setHAlign("center");
    creditsTxt->setVAlign("top");
    creditsTxt->setTouchable(false);
    addElement(creditsTxt, {$width(90)->pct(), $height(45)->pct(), $hCenter(0), $top(330)->acpx()});

    backButton = ViewUtil::button(commonTextureBundle->backUpButton(), commonTextureBundle->backDownButton());
    addElement(backButton, {$left(30)->rcpx(), $bottom(30)->rcpx()});
    // The callback captures this, so the listener is kept in a member and goes away with the view.
    back_ = ViewUtil::onTriggered(*backButton, [this] {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, consts::ViewStates::SETTINGS);
    });
}

CreditsView::~CreditsView() = default;

}  // namespace corvath::games::brambletap::views
