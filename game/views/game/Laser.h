#pragma once
// Laser: the base of the two beam power-ups. A laser falls out of a box like
// any item, 46 "rcpx" wide with its two end caps (which take touches) centred
// on its edges. A tap (or the blue laser's pick) sends it to its line; from
// then on taps and picks do nothing and a trap's freeze leaves it alone.
//
//   state     entered by                         lasts                      clock
//   falling   drop()                             until tapped or missed     game juggler
//   moving    pick(): to the middle of the       500 ms                     game juggler
//             layer's width and the line rule
//   widening  the move's end: 1 % of the layer   250 ms, to 100 %           game juggler
//             wide, centred, on the line
//   firing    the widening's end: the beam       10 s, blinking from 5 s    wall clock
//             shows and plays, the laser hums
//   pooled    the end of life (the generator     -                          -
//             hears of the use then), or any
//             release
//
// While firing, a check runs every 0.3 s of wall-clock time: the subclass's
// pass picks what meets its rule (never while the beam is fully transparent).
// A pass examines every item that is in the item layer when it starts once,
// unless an earlier pick of the pass took it out, and what its own picks add
// to the layer, up to MAX_ADDED_PER_PASS of those (the rest wait for the next
// check, so boxes that keep splitting cannot hold a pass for ever). From 5 s
// the beam blinks: a 50 ms fade on the game juggler, out and in by turns, the
// next starting 0.5 s of wall-clock time after the last one ended; the hum is
// heard only during the fades then. The hum is the one laser sound shared by
// every laser, so a blink of one mutes the other and the end of one silences
// both. The checks, the blinks' schedule and the life ignore pause, hints and
// slow motion; the motions, the beam's frames and the fades wait for the game
// juggler.
//
// A firing belongs to one fall, and what it leaves pending (checks, blinks,
// the end of life, the fades' ends) acts only while that fall lasts: after a
// release none of it acts, also when the pooled laser falls and fires again.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/audio/IAudio.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"
#include "platform/display/Texture.h"

namespace corvath::gaming::components {
class FrameClip;
}
namespace corvath::gaming::effects {
class Fade;
class Move2;
class Resize;
}  // namespace corvath::gaming::effects
namespace corvath::gaming::layouts {
class ILayout;
}
namespace corvath::games::brambletap::factories {
class LevelFactory;
}

namespace corvath::games::brambletap::views::game {

class Laser : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::LASER;
    static void describeClass(emberlith::core::utils::ClassBuilder<Laser>& c) { c.base<GameItem>(); }

    using Texture = platform::display::Texture;
    using Items = textures::GameItemTextures;
    // What sets a kind apart besides its check: its pictures (getters of the
    // item textures), its line (a $vCenter in "rcpx" from the layer's
    // middle), its hint and how the generator hears of its use.
    struct Kind {
        std::shared_ptr<Texture> (Items::*leftPart)();
        std::shared_ptr<Texture> (Items::*rightPart)();
        std::shared_ptr<emberlith::core::textures::TextureBundle::TextureList> (Items::*beam)();
        double lineRcpx;
        int hint;
        void (factories::LevelFactory::*reportUse)();
    };

    static constexpr double FALL_WIDTH_RCPX = 46;
    static constexpr double MOVE_MS = 500;
    static constexpr double WIDEN_MS = 250;
    static constexpr double FPS = 20;
    static constexpr double CHECK_SEC = 0.3;
    static constexpr double FIRST_BLINK_SEC = 5;
    static constexpr double BLINK_MS = 50;
    static constexpr double BLINK_GAP_SEC = 0.5;
    static constexpr double LIFE_SEC = 10;
    static constexpr std::size_t MAX_ADDED_PER_PASS = 64;

    // The item textures must have loaded (the beam takes its frames now).
    Laser(GameView* game, const Kind& kind);

    // Also asks for the kind's hint, 0.5 s of game time later.
    void drop(double tx, double ty, double ratio) override;
    // Only while the laser is falling.
    void freeze() override;
    // Sends a falling laser to its line; nothing once it has been sent.
    void pick() override;

    bool isLaserState() const { return _isLaserState; }
    // From the end of the widening to the end of life.
    bool isFiring() const { return static_cast<bool>(checkCollisionFunc); }

protected:
    // The end of life: the generator hears of the use, then the laser is released.
    virtual void pickInternal();
    // One check: the subclass's pass, then this, which schedules the next.
    virtual void checkCollision();
    // The pass: picks every examined item (see above) that meets the rule.
    void pickWhere(const std::function<bool(GameItem& item)>& rule);
    void onRelease() override;

    std::shared_ptr<gaming::components::Image> laserLeftPart;
    std::shared_ptr<gaming::components::Image> laserRightPart;
    std::shared_ptr<gaming::effects::Move2> moveEffect;  // made at each tap
    std::shared_ptr<gaming::effects::Resize> resizeEffect;
    std::shared_ptr<gaming::effects::Fade> fadeEffect;
    // The blink guard: while set, the end of a blink's fade schedules the next.
    std::function<void()> fadeCompleteFunc;
    std::shared_ptr<gaming::components::FrameClip> laserAnim;
    // The line: the kind's $vCenter rule.
    std::shared_ptr<gaming::layouts::ILayout> vCenter;
    bool _isLaserState = false;
    // The collision chain: while armed, a check schedules the next.
    std::function<void()> checkCollisionFunc;
    std::shared_ptr<emberlith::core::audio::IAudio> sound;  // the hum, kept from the first firing on
    bool soundIsPlaying = false;

private:
    void widen();
    void fire();
    void blink();
    void blinkEnded();
    // fn after delaySec of wall-clock time, if this fall still lasts.
    void afterWallClock(double delaySec, std::function<void()> fn);

    const Kind kind_;
};

}  // namespace corvath::games::brambletap::views::game
