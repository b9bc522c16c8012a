/*
 * Draws a level's card from its lock, best score and completion, and starts the level on a tap.
 * The constructor builds all the pieces once and hides those that depend on state; prepare() only
 * swaps the level, and update() then sets picture, texts and visibility. The three listeners hang
 * on levelHolder_ rather than on a level, so they carry over when a card is given another level.
 */
#include "game/views/components/itemrenderers/LevelItemRenderer.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextures.h"
#include "game/views/twoDigits.h"
#include "game/views/components/itemrenderers/CardParts.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using gaming::events::ViewStateEvent;
using textures::LevelCommonTextures;
using textures::LevelTextures;

namespace {

std::shared_ptr<gaming::components::TextField> cardText(double fontSize, const char* hAlign) {
    auto text = std::make_shared<gaming::components::TextField>("", "Gabriela", fontSize, 0xFFFFFF);
    text->setTouchable(false);
    text->setAutoScale(true);
    text->setHAlign(hAlign);
    text->setVAlign("center");
    return text;
}

// The blank texture only fills the button until showPicture() sets the real one; untouchable, the
// button leaves touches to the card.
std::shared_ptr<gaming::components::Button> pictureButton() {
    auto blank = TextureBundle::get<LevelCommonTextures>()->getLevelTextureById("");
    auto button = std::make_shared<gaming::components::Button>(blank, "", blank);
    button->setTouchable(false);
    return button;
}

}  // namespace

LevelItemRenderer::LevelItemRenderer()
    : background(CardParts::image(TextureBundle::get<LevelCommonTextures>()->levelBackground())),
      picture(pictureButton()),
      shade(CardParts::image(TextureBundle::get<LevelTextures>()->levelBackgroundShade())),
      scoreBand(CardParts::image(TextureBundle::get<LevelCommonTextures>()->levelScoreBackground())),
      lock(CardParts::image(TextureBundle::get<LevelTextures>()->levelLock())),
      bonusStamp(CardParts::image(TextureBundle::get<LevelCommonTextures>()->bonusLevelUnlocked())),
      candyIcon(CardParts::image(TextureBundle::get<LevelCommonTextures>()->candyScore())),
      scoreText(cardText(80, "left")),
      description(cardText(60, "center")),
      levelHolder_(std::make_shared<gaming::binding::BindableObject>()) {
    // Children added later lie on top, so this order puts the shade over the picture and the lock
    // over the shade.
    addElement(background, CardParts::artRules());
    addElement(picture, {$width(360)->rcpx(), $height(360)->rcpx(), $hCenter(0), $top(20)->rcpx()});
    addElement(shade, CardParts::shadeRules());
    addElement(scoreBand, {$width(384)->rcpx(), $height(103)->rcpx(), $hCenter(0), $bottom(0)});
    addElement(lock, CardParts::lockRules());
    addElement(bonusStamp, {$width(170)->rcpx(), $height(168)->rcpx(), $right(0), $top(0)});
    addElement(candyIcon, {$width(42)->rcpx(), $height(42)->rcpx(), $left(92)->rcpx(), $top(414)->rcpx()});
    addElement(scoreText, {$width(160)->rcpx(), $height(42)->rcpx(), $left(142)->rcpx(), $top(414)->rcpx()});
    addElement(description, {$width(300)->rcpx(), $height(32)->rcpx(), $hCenter(0), $top(460)->rcpx()});
    applyLook({});

    auto follow = [this](const char* property) {
        auto link = levelHolder_->next(property);
        // The scoped handle is kept in a member, so the listener, which captures this, ends with
        // the card.
        return link->scoped(link->bindListener([this](gaming::binding::BindingEvent&) { update(); }));
    };
    lockedListener_ = follow("locked");
    completedListener_ = follow("everCompleted");
    bestScoreListener_ = follow("bestScore");
}

LevelItemRenderer::~LevelItemRenderer() = default;

void LevelItemRenderer::prepare(const Value& item) {
    // level_ is set before the holder, since a listener fired by setValue() runs update(), which
    // reads level_.
    level_ = item.as<model::Level>();
    levelHolder_->setValue(level_);
    // Called outright, so the card is drawn even if no listener has fired.
    update();
}

void LevelItemRenderer::update() {
    if (!level_) return;
    // Pieces change only while the card is unflattened; flatten() at the end takes the finished
    // state.
    unflatten();
    showPicture();
    const bool locked = level_->locked->value();
    const bool bonus = level_->scoreToUnlock > 0;
    applyLook({.locked = locked,
               .band = !locked || bonus,
               .figures = !locked || bonus,
               .description = !locked || bonus,
               .stamp = !locked && bonus});
    // A threshold of 5 reads "x 5", a best score of 5 "x 05". For a locked ordinary level the text
    // is set too, but stays hidden.
    scoreText->setText(locked ? "x " + std::to_string(level_->scoreToUnlock)
                              : "x " + twoDigits(level_->bestScore->value()));
    description->setText(locked ? "${to_unlock}" : "${best_score}");
    flatten();
}

// Reads level_ unchecked; both update() methods test it first.
void LevelItemRenderer::showPicture() {
    auto texture = TextureBundle::get<LevelCommonTextures>()->getLevelTextureById(
        level_->uid, level_->everCompleted->value());
    // Both states get the same texture, so a press would not change the picture.
    picture->setUpState(texture);
    picture->setDownState(texture);
}

void LevelItemRenderer::applyLook(const Look& look) {
    shade->setVisible(look.locked);
    lock->setVisible(look.locked);
    scoreBand->setVisible(look.band);
    candyIcon->setVisible(look.figures);
    scoreText->setVisible(look.figures);
    description->setVisible(look.description);
    bonusStamp->setVisible(look.stamp);
}

void LevelItemRenderer::tapped() {
    if (!level_ || level_->locked->value()) return;
    // This refusal and the next come before any change, so a refused tap leaves the model, the
    // level and the sound alone.
    if (!consts::AppConsts::isToyLevel(level_->uid)) {
        Log::warn("Level {0} has no toy to play; its card starts nothing", level_->uid);
        return;
    }
    auto room = model::Model::getInstance()->selectedRoom->valueAs<model::Room>();
    if (!room) {
        Log::error("Level {0} was tapped with no room selected; it is not started", level_->uid);
        return;
    }
    // The room's selection and start() come before the event, so a handler that opens the play
    // screen finds the level selected and started.
    room->selectedLevel->setValue(level_);
    level_->start();
    if (clickSound) clickSound->play();
    dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, std::string(consts::ViewStates::GAME)));
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
