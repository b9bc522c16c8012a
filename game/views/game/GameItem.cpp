/*
 * Carries a pooled item through one fall after another: start or drop calls enter, puts the item
 * on the layer and plays a motion, and a touch, a subclass or the motion's end leads to release,
 * which hands it back to the pool. The fall number and the active flag are the shared state that
 * tells a live callback or touch from a stale one. Both are set in enter, so it must run before
 * the motion and its callback are made.
 */
#include "game/views/game/GameItem.h"

#include <algorithm>
#include <utility>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/effects/Move2.h"
#include "framework/gaming/effects/Parallel.h"
#include "framework/gaming/effects/Sequence.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::ClassRef;
using emberlith::core::utils::Instance;
using gaming::components::Image;
using gaming::components::Quad;
using gaming::core::GameGlobals;
using gaming::effects::Animations;
using gaming::effects::Move2;
using gaming::effects::NaN;
using gaming::effects::Parallel;
using gaming::effects::Sequence;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// The spawn band on the design canvas, and the drop's rise and spread.
constexpr double BAND_LEFT_ACPX = 150;
constexpr double BAND_WIDTH_ACPX = 468;
constexpr double DROP_REACH_RCPX = 150;
// The rise lasts 400 ms and the spread 600, so the item is already falling during the last 200 ms
// of its sideways drift.
constexpr double DROP_SIDEWAYS_MS = 600;
constexpr double DROP_RISE_MS = 400;

}  // namespace

// The particle factory pointer is read once, here, so the play screen needs its factory before it
// makes items; with a null one, thawing shows no particles.
GameItem::GameItem(GameView* game)
    : _gameItemTextures(TextureBundle::get<textures::GameItemTextures>()),
      _game(game),
      _particleFactor(game->particleFactory.get()),
      moveSpeed(0.2 * GameGlobals::stageSize().y),
      moveSpeedVariance(0.04 * GameGlobals::stageSize().y),
      dropSpeed(0.2 * GameGlobals::stageSize().y),
      hitSquare_(std::make_shared<Quad>()) {
    addLayout({$width(100)->rcpx(), $height(80)->rcpx(), $pivotX(50)->rcpx(), $pivotY(40)->rcpx()});
    hitSquare_->setAlpha(0);
    addElement(hitSquare_, {$width(0.5)->inch(), $height(0.5)->inch(), $hCenter(0), $vCenter(-10)->pct()});
}

GameItem::~GameItem() {
    if (_move) _move->stop();
}

void GameItem::enter() {
    // A new number makes the callbacks wrapped during the last fall do nothing, even if that fall
    // was never released.
    ++fall_;
    active_ = true;
    touchId_ = -1;
    removeEventListener(touchListener_);  // a fall started over the last one keeps one listener
    touchListener_ = addEventListener(
        TouchEvent::kType, [this](platform::display::Event& e) { touchListener(e.as<TouchEvent>()); });
    if (_freezeImage) _freezeImage->setVisible(false);
}

void GameItem::start() {
    enter();
    auto& layer = *game().gameContainer;
    const double x = BAND_LEFT_ACPX + platform::runtime::random() * BAND_WIDTH_ACPX;
    // The height is worked out from the layout rule because the item is not on the layer yet; drop
    // can read height() after adding it.
    const double h = layer.layoutContext()->getValueHeight(*getLayout($height));
    // With h = 80 the centre starts at -40, so the lower edge just touches the layer's top; the
    // fall ends with the lower edge 80 below the bottom, fully out of view.
    layer.addElement(self(), {$x(x)->acpx(), $y(-h / 2)});
    auto fall = std::make_shared<Move2>(self(), NaN, nullptr, $bottom(-h));
    // On a stage 1000 high this gives 200 plus up to 40 pixels per second.
    fall->speed = moveSpeed + platform::runtime::random() * moveSpeedVariance;
    fall->setTransition("linear");
    fall->setJuggler(game().juggler);
    fall->setCompleteCallback(inThisFall([this] { animationComplete(); }));
    _move = fall;
    fall->play();
}

void GameItem::drop(double tx, double ty, double ratio) {
    enter();
    auto& layer = *game().gameContainer;
    layer.addElement(self(), {$x(tx), $y(ty)});
    const double h = height();
    const double reach = layerWidth(DROP_REACH_RCPX);
    // Taking layer units equal to design units, tx 600 with ratio 0.5 aims at 675 and is held at
    // 618; tx 160 with ratio -1 aims at 10 and is held at 150.
    const double toX = std::min(std::max(layerX(BAND_LEFT_ACPX), tx + reach * ratio),
                                layerX(BAND_LEFT_ACPX + BAND_WIDTH_ACPX));

    auto sideways = std::make_shared<Move2>(nullptr, DROP_SIDEWAYS_MS, $x(toX));
    sideways->setTransition("easeOut");
    auto rise = std::make_shared<Move2>(nullptr, DROP_RISE_MS, nullptr, $y(ty - reach));
    rise->setTransition("easeOut");
    auto fall = std::make_shared<Move2>(nullptr, NaN, nullptr, $bottom(-h));
    fall->speed = dropSpeed;
    fall->setTransition("linear");
    auto vertical = std::make_shared<Sequence>(nullptr, NaN, Animations{rise, fall});

    auto motion = std::make_shared<Parallel>(self(), NaN, Animations{sideways, vertical});
    motion->setJuggler(game().juggler);
    motion->setCompleteCallback(inThisFall([this] { animationComplete(); }));
    _move = motion;
    motion->play();
}

void GameItem::animationComplete() {
    // The generator is told first, while the item is still active and not yet back in the pool.
    if (auto generator = game().levelFactory) generator->unuseItem(*this);
    release();
}

void GameItem::freeze() {
    if (!_freezeImage) {
        _freezeImage = std::make_shared<Image>(gameItemTextures().frostEffect());
        addElement(_freezeImage, {$hCenter(0), $vCenter(0)});
    }
    _freezeImage->setVisible(true);
}

void GameItem::unfreeze() {
    // The image is used unchecked below, so an isFrozen override may answer true only once
    // _freezeImage exists.
    if (!isFrozen()) return;
    if (_particleFactor) _particleFactor->playUnfreeze(game(), x(), y());
    _freezeImage->setVisible(false);
    sounds::GameItemSoundManager::getInstance()->playUnfreeze();
}

bool GameItem::isFrozen() const {
    return _freezeImage && _freezeImage->visible();
}

void GameItem::pick() {
    release();
}

void GameItem::blow() {
    unfreeze();
}

void GameItem::release() {
    if (!active_) return;
    // The layer may hold the only reference: it must not go with the removal,
    // before the pool has it.
    const auto keep = self();
    // Runs while active_ is still true, so an override must not call release() itself: it would
    // enter here again.
    onRelease();
    active_ = false;
    touchId_ = -1;
    removeEventListener(touchListener_);
    removeFromParent();
    game().factory->cacheGameItem(*this);
    // _move is emptied before stop(), and active_ is already false, so a completion callback fired
    // by the stop is dropped by inThisFall.
    if (auto move = std::exchange(_move, nullptr)) move->stop();
}

void GameItem::touchListener(TouchEvent& event) {
    auto touch = event.getTouch(this);
    if (!touch || !active_) return;
    const auto keep = self();  // a pick removes the item from its layer, and the rest runs on it
    // enter resets touchId_ to -1, so a finger with id 5 held over from an earlier fall fails the
    // comparison until it begins a new touch.
    if (touch->phase() == TouchPhase::Began)
        touchId_ = touch->id();
    else if (touch->id() != touchId_)
        return;  // a touch of an earlier fall, or another finger's
    // The handler may release the item and a new fall may begin before it returns; the number kept
    // here stops the old touch from clearing the new fall's touchId_.
    const unsigned current = fall_;
    touchHandler(*touch);
    if (touch->phase() == TouchPhase::Ended && fall_ == current && touchId_ == touch->id()) touchId_ = -1;
}

void GameItem::touchHandler(Touch& touch) {
    if (touch.phase() != TouchPhase::Began) return;
    // One touch does one thing: a frozen item needs a first touch to thaw and a second to be
    // picked.
    if (isFrozen())
        unfreeze();
    else
        pick();
}

std::function<void()> GameItem::inThisFall(std::function<void()> fn) {
    std::weak_ptr<platform::display::DisplayObject> weak = weak_from_this();
    // The number is copied when the callback is made: one wrapped in fall 3 does nothing in fall
    // 4. The weak pointer keeps a pending callback from holding the item alive.
    return [weak, current = fall_, fn = std::move(fn)] {
        auto self = std::static_pointer_cast<GameItem>(weak.lock());
        if (self && self->active_ && self->fall_ == current) fn();
    };
}

double GameItem::layerX(double acpx) const {
    return game().gameContainer->layoutContext()->getValueX(*$x(acpx)->acpx());
}

double GameItem::layerWidth(double rcpx) const {
    return game().gameContainer->layoutContext()->getValueWidth(*$width(rcpx)->rcpx());
}

ClassRef GameItem::classRef() const {
    return emberlith::core::utils::classOfObject(*this);
}

bool GameItem::isKindOf(std::string_view qualifiedName) const {
    // Starts at the item's own class and climbs the bases, so a name matches the class itself as
    // well as its ancestors.
    for (ClassRef c = classRef(); c; c = c->base())
        if (c->qualifiedName() == qualifiedName) return true;
    return false;
}

std::shared_ptr<GameItem> GameItem::self() {
    // Works only once a shared_ptr owns the item, so it must not be called from a constructor.
    return std::static_pointer_cast<GameItem>(shared_from_this());
}

Instance GameItem::instance() {
    // dynamic_cast to void* gives the address of the most derived object, matching the class that
    // classRef names, while the pointer still shares ownership with self().
    return Instance(std::shared_ptr<void>(self(), dynamic_cast<void*>(this)), classRef());
}

}  // namespace corvath::games::brambletap::views::game
