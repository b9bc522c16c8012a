/*
 * Lays out the whole menu in the constructor and afterwards acts only through the listeners
 * registered there. A tap either sends a view state event up from this view or opens a page in the
 * browser. The model supplies the rest: its total score drives the badge, and its flags decide
 * what an arrival on the stage offers. The handlers capture this, and their listeners are held in
 * listeners_, the last member declared, so they are destroyed before the controls.
 */
#include "game/views/MenuView.h"

#include <string>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/Brambletap.h"
#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "game/model/Model.h"
#include "game/textures/MenuTextures.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/twoDigits.h"
#include "platform/ads/IInterstitialAds.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Clock.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using consts::AppConsts;
using consts::ViewStates;
using gaming::events::ViewStateEvent;

namespace {
constexpr double SCORE_FONT_SIZE = 56;
constexpr std::uint32_t SCORE_COLOR = 0xFFFFFF;
// The row of the settings and social buttons: its height and the gap between
// the buttons' centres, on the design canvas.
constexpr double ROW_TOP = 840, ROW_STEP = 140;
}  // namespace

MenuView::MenuView()
    : menuTextureBundle(emberlith::core::textures::TextureBundle::get<textures::MenuTextures>()),
      model(model::Model::getInstance()) {
    auto& menu = *menuTextureBundle;
    // Added before any other element, so that the controls added later are drawn over it.
    background = ViewUtil::addBackdrop(*this);

    gameName = ViewUtil::picture(menu.gameName());
    addElement(gameName, {$hCenter(0), $top(70)->acpx()});

    playButton = ViewUtil::button(menu.playUpButton(), menu.playDownButton());
    addElement(playButton, {$hCenter(0), $top(370)->acpx()});
    listeners_.push_back(ViewUtil::onTriggered(*playButton, [this] {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::ROOMS);
    }));

    // On "ios" exitButton stays null, so code that uses it has to check first.
    if (gaming::core::GameGlobals::systemType() != "ios") {
        exitButton = ViewUtil::button(menu.closeUpButton(), menu.closeDownButton());
        addElement(exitButton, {$right(30)->rcpx(), $top(30)->rcpx()});
        listeners_.push_back(ViewUtil::onTriggered(*exitButton, [this] {
            ViewUtil::dispatchViewState(*this, ViewStateEvent::OPEN_POPUP, ViewStates::EXIT);
        }));
    }

    settingsButton = ViewUtil::button(menu.settingsUpButton(), menu.settingsDownButton());
    twitterButton = ViewUtil::button(menu.twitterUpButton(), menu.twitterDownButton());
    facebookButton = ViewUtil::button(menu.facebookUpButton(), menu.facebookDownButton());
    // The row is symmetrical about the middle of the view: the outer buttons stand 140 design
    // units left and right of the centred one.
    addElement(settingsButton, {$hCenter(-ROW_STEP)->rcpx(), $top(ROW_TOP)->acpx()});
    addElement(twitterButton, {$hCenter(0), $top(ROW_TOP)->acpx()});
    addElement(facebookButton, {$hCenter(ROW_STEP)->rcpx(), $top(ROW_TOP)->acpx()});
    listeners_.push_back(ViewUtil::onTriggered(*settingsButton, [this] {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::SETTINGS);
    }));
    listeners_.push_back(ViewUtil::onTriggered(*twitterButton, [] {
        platform::runtime::Browser::open(std::string(AppConsts::TWITTER_URL), "_blank");
    }));
    listeners_.push_back(ViewUtil::onTriggered(*facebookButton, [] {
        platform::runtime::Browser::open(std::string(AppConsts::FACEBOOK_URL), "_blank");
    }));

    // The badge stands at the left of the play button, the total in its lower part.
    scoreLabel = ViewUtil::picture(menu.menuScoreLabel());
    addElement(scoreLabel, {$x(60)->acpx(), $top(380)->acpx()});
    totalScoreTxt =
        std::make_shared<gaming::components::TextField>("", ViewUtil::FONT, SCORE_FONT_SIZE, SCORE_COLOR);
    // The box below is fixed at 110 by 70 design units, so a longer total has to be scaled to it
    // rather than widen the badge.
    totalScoreTxt->setAutoScale(true);
    totalScoreTxt->setHAlign("center");
    totalScoreTxt->setTouchable(false);
    addElement(totalScoreTxt, {$x(64)->acpx(), $top(520)->acpx(), $width(110)->rcpx(), $height(70)->rcpx()});

    // A total of 0 is not announced to a new listener, so the first text is written here.
    totalScoreHandler(model->totalScore->value());
    listeners_.push_back(model->totalScore->scoped(model->totalScore->bindListener(
        [this](gaming::binding::BindingEvent&) { totalScoreHandler(model->totalScore->value()); })));
    // An unset value and an empty string both count as no choice; a language already chosen is
    // kept. This writes the model only and does not call the locale manager.
    if (!model->locale || model->locale->empty()) model->locale = std::string(AppConsts::LOCALES[0]);

    listeners_.push_back(ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); }));
}

MenuView::~MenuView() = default;

void MenuView::totalScoreHandler(std::uint32_t totalScore) {
    totalScoreTxt->setText(twoDigits(totalScore));
}

void MenuView::addedToStageHandler() {
    // The comparison is strict, and an arrival that comes too early leaves the flag alone.
    // Arriving at 40 000 ms offers nothing, the next arrival at 95 000 ms opens the pop-up and
    // sets rateShowed, and later arrivals find it set.
    if (!model->rateShowed && platform::runtime::processMillis() > RATE_DELAY_MS) {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::OPEN_POPUP, ViewStates::RATE);
        model->rateShowed = true;
    }
    // The order of the two tests matters: the model is asked only where advertising is supported.
    // Its answer differs from one arrival to the next, so ask it once per arrival; a further call
    // could shift the arrivals that get an advert.
    if (platform::ads::interstitialAds().isSupported() && model->interstitialToShowOnMenu())
        Brambletap::loadAdnetInterstitial();
}

}  // namespace corvath::games::brambletap::views
