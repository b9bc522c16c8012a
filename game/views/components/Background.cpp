/*
 * Builds a layered sky whose stars can twinkle, and ties that motion to the time it spends on the
 * stage. The constructor turns a table of stars into images and, for moving ones, looping effect
 * groups; the stage handlers only play and pause those groups. Layout and animation both write a
 * star's scale, so the layout pass has to save and restore it.
 */
#include "game/views/components/Background.h"

#include <utility>

#include "framework/gaming/effects/Animate.h"
#include "framework/gaming/effects/Scale.h"
#include "framework/gaming/effects/Sequence.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/textures/CommonTextures.h"
#include "game/views/ViewUtil.h"

namespace corvath::games::brambletap::views::components {

using namespace gaming::layouts;
using gaming::effects::Animate;
using gaming::effects::Animations;
using gaming::effects::NaN;
using gaming::effects::Parallel;
using gaming::effects::Scale;
using gaming::effects::Sequence;
using textures::CommonTextures;

namespace {

// The stars in the order they are added: picture, centre on the design
// canvas, side in design units, half-cycle in ms.
struct Star {
    std::shared_ptr<platform::display::Texture> (CommonTextures::*picture)();
    double x, y, size, halfCycleMs;
};
// Table order is also the drawing order and the index order of the star list, so a later entry
// lies in front of an earlier one.
constexpr Star STARS[] = {
    {&CommonTextures::whiteStarBig, 220, 90, 60, 3000},
    {&CommonTextures::whiteStarBig, 51, 56, 60, 3500},
    {&CommonTextures::whiteStarMedium, 548, 331, 30, 2500},
    {&CommonTextures::whiteStarMedium, 418, 412, 30, 3250},
    {&CommonTextures::whiteStarMedium, 58, 324, 30, 2300},
    {&CommonTextures::whiteStarMedium, 285, 36, 30, 2900},
    {&CommonTextures::whiteStarMedium, 425, 30, 30, 2700},
    {&CommonTextures::whiteStarMedium, 125, 120, 30, 2000},
    {&CommonTextures::whiteStarSmall, 450, 135, 16, 2200},
    {&CommonTextures::whiteStarSmall, 680, 474, 16, 2400},
    {&CommonTextures::whiteStarMedium, 157, 392, 30, 2100},
    {&CommonTextures::whiteStarMedium, 108, 435, 30, 2600},
};

constexpr double SMALLEST_SCALE = 0.2;
// About 206 degrees, a little over half a turn.
constexpr double TURN_RADIANS = 3.6;

// The two scale steps run one after the other beside a single turn, so the turn fills only half
// the cycle. With a half-cycle of 3000 ms the star shrinks and turns until 3000, then grows
// without turning until 6000. The first turn ends at 3.6, kept as 3.6 - 2 pi, about -2.68; the
// next goes from there to 3.6, a full 6.28 radians.
std::shared_ptr<Parallel> twinkle(const std::shared_ptr<Background::Image>& star, double halfCycleMs) {
    auto scale =
        std::make_shared<Sequence>(nullptr, NaN,
                                   Animations{std::make_shared<Scale>(nullptr, halfCycleMs, SMALLEST_SCALE),
                                              std::make_shared<Scale>(nullptr, halfCycleMs, 1.0)});
    auto turn = std::make_shared<Animate>(nullptr, halfCycleMs, "rotation", TURN_RADIANS);
    // Only the group is given the star; the effects inside it are built with a null target.
    auto group = std::make_shared<Parallel>(star, NaN, Animations{scale, turn});
    group->setTransition("linear");
    group->setLoop(true);
    return group;
}

}  // namespace

Background::Background(std::shared_ptr<Texture> skyTexture, bool animateStars_, bool animateClouds_)
    : clouds(std::make_shared<CloudsLayer>(animateClouds_)),
      animateStars(animateStars_),
      animateClouds(animateClouds_),
      sky_(std::make_shared<Image>(std::move(skyTexture))) {
    setTouchable(false);
    sky_->setBlendMode(platform::display::BlendMode::None);
    addElement(sky_);

    auto common = emberlith::core::textures::TextureBundle::get<CommonTextures>();
    for (const Star& s : STARS) {
        auto star = std::make_shared<Image>(((*common).*s.picture)());
        // With the pivot in the middle of the image, x and y place the star's centre, and turning
        // or shrinking leaves that centre where it is.
        addElement(star, {$pivotX(50)->pct(), $pivotY(50)->pct(), $x(s.x)->acpx(), $y(s.y)->acpx(),
                          $width(s.size)->rcpx(), $height(s.size)->rcpx()});
        stars_.push_back(star);
        if (animateStars) animations.push_back(twinkle(star, s.halfCycleMs));
    }

    addElement(clouds, {$width(100)->pct(), $height(100)->pct()});

    // The handlers capture this, which is sound because the listeners are members and end with the
    // object.
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
    removedFromStage_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); });
}

Background::~Background() = default;

void Background::layoutChildren() {
    std::vector<std::pair<double, double>> scales;
    scales.reserve(stars_.size());
    // The scales must be read before they are reset: a star caught at 0.5 in mid-twinkle is laid
    // out at 1 and then put back to 0.5, so a pass causes no jump.
    for (const auto& star : stars_) {
        scales.emplace_back(star->scaleX(), star->scaleY());
        star->setScaleX(1);
        star->setScaleY(1);
    }
    Sprite::layoutChildren();
    // Still stars keep the scale the layout rules have just given them, as no animation sets it.
    if (!animateStars) return;
    for (size_t i = 0; i < stars_.size(); ++i) {
        stars_[i]->setScaleX(scales[i].first);
        stars_[i]->setScaleY(scales[i].second);
    }
}

void Background::addedToStageHandler() {
    if (!animateStars && !animateClouds) flatten();
    for (const auto& group : animations) group->play();
}

void Background::removedFromStageHandler() {
    for (const auto& group : animations) group->pause();
    // Called whether or not the sprite was flattened on arrival, so leaving needs no record of it.
    unflatten();
}

}  // namespace corvath::games::brambletap::views::components
