#pragma once
// LevelItemRenderer: the card of a toy level (an ordinary or a bonus level) in
// a room's level list. Bottom to top, every piece untouchable ("rcpx" sizes):
//   background    levelBackground, 400 x 520, centred
//   picture       a Button showing the level's picture, 360 x 360, upper part
//   shade         levelBackgroundShade, 384 x 502, centred
//   band          levelScoreBackground, 384 x 103, along the bottom edge
//   lock          levelLock at its own size, a little above the centre
//   bonus stamp   bonusLevelUnlocked, 170 x 168, top-right corner
//   candy icon    candyScore, 42 x 42, on the band left of centre
//   score text    "Gabriela" 80, 160 x 42, right of the icon
//   description   "Gabriela" 60, 300 x 32, below the figures
// The picture is the toy's finished drawing once the level has ever been
// completed, its placeholder drawing before (LevelCommonTextures'
// getLevelTextureById; an id of no toy shows an empty texture).
//
// From prepare on the card follows its level's locked, everCompleted and
// bestScore, also while its list is off the stage, and redraws at once:
//   state              shade, lock  band, icon  score text         description      stamp
//   open, ordinary     hidden       shown       "x " + best (2+)   "${best_score}"  hidden
//   open, bonus        hidden       shown       "x " + best (2+)   "${best_score}"  shown
//   locked, ordinary   shown        hidden      hidden             hidden           hidden
//   locked, bonus      shown        shown       "x " + threshold   "${to_unlock}"   hidden
// (a bonus level has a scoreToUnlock above 0; the threshold is written plain).
//
// A tap on an open card, in this order: the model's selected room selects the
// level, the level starts (its play state cleared), the click plays and the
// card asks for the play screen ("switchToState" with "game"). A locked card
// ignores taps, and so does a card whose level is none of the thirty toy
// levels (there is nothing to play) or a tap while no room is selected, each
// logged.
#include <memory>

#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

namespace corvath::games::brambletap::model {
class Level;
}

namespace corvath::games::brambletap::views::components::itemrenderers {

class LevelItemRenderer : public BaseItemRenderer {
public:
    using Image = gaming::components::Image;
    using TextField = gaming::components::TextField;

    LevelItemRenderer();
    ~LevelItemRenderer() override;

    // Takes the level (a model::Level), follows it and draws it.
    void prepare(const Value& item) override;

    const std::shared_ptr<model::Level>& level() const { return level_; }

    const std::shared_ptr<Image> background;
    const std::shared_ptr<gaming::components::Button> picture;
    const std::shared_ptr<Image> shade;
    const std::shared_ptr<Image> scoreBand;
    const std::shared_ptr<Image> lock;
    const std::shared_ptr<Image> bonusStamp;
    const std::shared_ptr<Image> candyIcon;
    const std::shared_ptr<TextField> scoreText;
    const std::shared_ptr<TextField> description;

protected:
    // Which pieces show.
    struct Look {
        bool locked = false;   // shade and lock
        bool band = false;     // the score band
        bool figures = false;  // candy icon and score text
        bool description = false;
        bool stamp = false;
    };

    // Redraws the card for its level's state.
    virtual void update();
    void tapped() override;
    // The level's picture on the picture button.
    void showPicture();
    void applyLook(const Look& look);

    std::shared_ptr<model::Level> level_;

private:
    // Holds the level whose values the card follows.
    const std::shared_ptr<gaming::binding::BindableObject> levelHolder_;
    gaming::binding::ScopedListener lockedListener_;
    gaming::binding::ScopedListener completedListener_;
    gaming::binding::ScopedListener bestScoreListener_;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
