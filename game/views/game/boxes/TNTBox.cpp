/*
 * Lets the player drag the box and explodes it when the finger lifts. touchHandler replaces the
 * one in Box, so neither damage stages nor the frost trap play a part in taps. pick blows the
 * items within the blast radius, and since those may be TNT too, explosions nest; exploding_ ends
 * the recursion.
 */
#include "game/views/game/boxes/TNTBox.h"

#include <cmath>
#include <utility>
#include <vector>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/effects/IAnimation.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"

namespace corvath::games::brambletap::views::game::boxes {

using namespace gaming::layouts;
using gaming::components::Image;
using platform::display::Touch;
using platform::display::TouchPhase;

TNTBox::TNTBox(GameView* game) : Box(game), _circle(std::make_shared<Image>(gameItemTextures().tNTCircle())) {
    addClip(gameItemTextures().boxTnt());
    _circle->setTouchable(false);
    _circle->setVisible(false);
    addElement(_circle, {$hCenter(0), $vCenter(0)});
}

void TNTBox::start() {
    Box::start();
    _circle->setVisible(false);
    _wasFrozen = false;
    // A flag left over from an earlier explosion would make pick and blow do nothing in this fall.
    exploding_ = false;
    showHint(help::HelpView::TNT_BOX);
}

bool TNTBox::ringShown() const {
    return _circle->visible();
}

void TNTBox::hold() {
    stopClip();
    _circle->setVisible(true);
    // Without this the descent would go on pulling the box away from the finger.
    if (_move) _move->stop();
}

void TNTBox::touchHandler(Touch& touch) {
    const auto at = touch.getLocation(*game().gameContainer);
    switch (touch.phase()) {
        case TouchPhase::Began:
            if (isFrozen()) {
                unfreeze();
                // The thawing touch returns before hold(), so the box falls on; the flag lets the
                // first move take hold instead.
                _wasFrozen = true;
                return;
            }
            hold();
            break;
        case TouchPhase::Moved:
            if (_wasFrozen) hold();
            break;
        case TouchPhase::Ended:
            _circle->setVisible(false);
            // Lifting the finger explodes the box even if the touch only thawed it and never
            // moved.
            pick();
            return;
    }
    setActualPosition(at.x, at.y);
}

double TNTBox::blastRadius() const {
    return layerWidth(BLAST_RADIUS_RCPX);
}

bool TNTBox::reaches(double cx, double cy, double radius, double x, double y, double w, double h) {
    // Tests four points, not the whole outline, and a distance equal to the radius counts. For a
    // blast at (0, 0) with radius 100, a 60 x 60 item at (-120, 0) is reached through (-90, 0).
    const double points[4][2] = {{x, y}, {x + w / 2, y}, {x + w / 2, y + h / 2}, {x, y + h / 2}};
    for (const auto& p : points)
        if (std::hypot(p[0] - cx, p[1] - cy) <= radius) return true;
    return false;
}

void TNTBox::blow() {
    // Box::blow would run GameItem::blow before pick gets to its own check.
    if (exploding_) return;
    Box::blow();
}

void TNTBox::pick() {
    if (!isActive() || exploding_) return;
    // Set before any item is blown: this box stays active until the end, so two neighbouring TNT
    // boxes would otherwise set each other off without end.
    exploding_ = true;
    stopClip();
    burst(&factories::ParticleFactory::playFireBlast);
    auto& view = game();
    auto& layer = *view.gameContainer;
    const double radius = blastRadius();
    // Each listed item in the fall it is in now: one opened or released
    // earlier in this chain is not blown again, also when a split in the
    // chain has already handed it out for a new fall.
    std::vector<std::pair<std::shared_ptr<GameItem>, unsigned>> listed;
    for (const auto& child : layer.childrenSnapshot())
        if (auto item = std::dynamic_pointer_cast<GameItem>(child); item && item.get() != this)
            listed.emplace_back(item, item->fall());
    for (const auto& [item, itsFall] : listed) {
        // An item listed in fall 3 that is back on the layer in fall 4 is skipped, though it is
        // active again.
        if (item->parent() != &layer || !item->isActive() || item->fall() != itsFall) continue;
        if (reaches(x(), y(), radius, item->x(), item->y(), item->width(), item->height())) item->blow();
    }
    if (auto generator = view.levelFactory) generator->pickTNT();
    // The box leaves only after the loop, which measures from its x and y on every pass.
    GameItem::pick();
    sounds::GameItemSoundManager::getInstance()->playTNT();
}

}  // namespace corvath::games::brambletap::views::game::boxes
