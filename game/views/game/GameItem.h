#pragma once
// GameItem: the base of everything that falls on the play screen (boxes, toy
// parts, candies, time items, lasers). An item belongs to one play screen for
// life; it lives in the screen's item layer while it falls and in the screen's
// item pool otherwise, and is never destroyed.
//
// Geometry: 100 x 80 "rcpx" with the pivot at its centre, so x and y are the
// centre's position in the item layer. A transparent 0.5 x 0.5 inch hit
// square, centred and raised by 10 % of the height, takes the touches;
// subclasses add pictures that as a rule take none. Speeds are pixels per
// second of game time, from the stage height when the item is made:
// moveSpeed 0.2 x height (a subclass may lower it), moveSpeedVariance
// 0.04 x height, dropSpeed 0.2 x height.
//
// One fall, on the game juggler (so it stops with pause and hints and slows
// with slow motion):
//   start()                 above the top edge at a random x in the band of
//                           150 to 618 "acpx", falling at moveSpeed plus a
//                           random part of the variance
//   drop(x, y, ratio)       out of an opened box at (x, y): a rise of 150
//                           "rcpx" and a sideways spread by ratio (in [-1, 1))
//                           kept inside the band, then the fall at dropSpeed
//   animationComplete()     the bottom is reached: the generator counts the
//                           item as missed, then release()
//   release()               off the item layer, back to the pool
//
// Each fall is numbered. Callbacks a subclass leaves pending (delays, timeouts)
// should go through inThisFall(), which drops them once the fall has ended, so
// a recycled item never acts on a stale one. The touch rule sees only the
// touches that began on the item during its current fall, and a second
// release() in one fall does nothing, so an item goes back to the pool once:
// subclasses reset their own per-fall state in onRelease(), which runs once
// per fall, before the item leaves the layer.
//
// Subclasses declare QUALIFIED_NAME and describeClass with base<Their base>()
// and constructor<GameView*>(): the pool builds them by class, and the
// generator's class tables match them by name through their base chain.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/components/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace corvath::gaming::components {
class Image;
class Quad;
}  // namespace corvath::gaming::components
namespace corvath::gaming::effects {
class IAnimation;
}
namespace corvath::games::brambletap::factories {
class ParticleFactory;
}
namespace corvath::games::brambletap::textures {
class GameItemTextures;
}
namespace corvath::games::brambletap::views {
class GameView;
}

namespace corvath::games::brambletap::views::game {

class GameItem : public gaming::components::Sprite {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.views.game::GameItem";
    static void describeClass(emberlith::core::utils::ClassBuilder<GameItem>& c) {
        c.constructor<GameView*>();
    }

    // The play screen is not owned: it owns the pool that owns the item.
    explicit GameItem(GameView* game);
    ~GameItem() override;

    textures::GameItemTextures& gameItemTextures() const { return *_gameItemTextures; }
    GameView& game() const { return *_game; }

    virtual void start();
    virtual void drop(double tx, double ty, double ratio);
    virtual void freeze();
    virtual bool isFrozen() const;
    // Collected or opened; the base only releases the item.
    virtual void pick();
    // Reached by a TNT blast; the base only thaws the item.
    virtual void blow();
    // Ends the fall (once): onRelease(), touches off, off the item layer, back
    // to the pool, motion stopped. Nothing while the item is not falling.
    void release();

    // Falling: between start() or drop() and release().
    bool isActive() const { return active_; }
    // The number of the current (or last) fall; 0 before the first.
    unsigned fall() const { return fall_; }

    // The registered class of this object's dynamic type, and whether it is
    // that class or derives from it.
    emberlith::core::utils::ClassRef classRef() const;
    bool isKindOf(std::string_view qualifiedName) const;
    // This object as an instance of its own class, for the pool and for
    // setting declared properties by name.
    emberlith::core::utils::Instance instance();
    std::shared_ptr<GameItem> self();

protected:
    // What a subclass resets when a fall ends; overrides call their base's.
    virtual void onRelease() {}
    // The motion has reached the bottom: reported as missed, then released.
    virtual void animationComplete();
    // Thaws a frozen item: particles, frost hidden, sound.
    virtual void unfreeze();
    // The touch rule, for each phase of a touch that began on the item in its
    // current fall: the base thaws a frozen item when the touch begins, and
    // picks any other.
    virtual void touchHandler(platform::display::Touch& touch);

    // fn, to be called only while this fall lasts (the item still active in
    // the same fall); later it does nothing.
    std::function<void()> inThisFall(std::function<void()> fn);

    // The item layer's layout context, for "acpx" and "rcpx" conversions.
    double layerX(double acpx) const;
    double layerWidth(double rcpx) const;

    const std::shared_ptr<textures::GameItemTextures> _gameItemTextures;
    std::shared_ptr<gaming::components::Image> _freezeImage;  // made on the first freeze
    std::shared_ptr<gaming::effects::IAnimation> _move;       // the running fall or drop
    GameView* const _game;                                    // not owned
    factories::ParticleFactory* const _particleFactor;        // the screen's; not owned
    double moveSpeed;
    double moveSpeedVariance;
    double dropSpeed;

private:
    // What start and drop share: a new fall, touches on, frost hidden.
    void enter();
    void touchListener(platform::display::TouchEvent& event);

    std::shared_ptr<gaming::components::Quad> hitSquare_;
    platform::display::ListenerId touchListener_;
    bool active_ = false;
    unsigned fall_ = 0;
    int touchId_ = -1;  // the touch that began on the item in this fall; -1: none
};

}  // namespace corvath::games::brambletap::views::game
