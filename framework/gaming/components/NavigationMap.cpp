/*
 * Pages a viewport over larger content, one screen at a time, along the axis chosen at
 * construction. Touches enter through onTouch: the press records a starting state, moves shift the
 * viewport directly, and the release picks a page and hands it to moveToScreen. moveToScreen
 * animates and showScreen jumps; both clamp the index and store it in _currentScreen. One
 * animation is shared by all moves, so code that sets the viewport itself stops it first.
 */
#include "framework/gaming/components/NavigationMap.h"

#include <algorithm>
#include <cmath>

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/events/NavigationMapEvent.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Clock.h"

namespace corvath::gaming::components {

using events::NavigationMapEvent;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A whole number from a computed one: NaN gives 0, anything beyond the type's
// range its nearest end (page arithmetic must never convert NaN or infinity).
template <class Int>
Int toInteger(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<Int>::lowest()))
        return std::numeric_limits<Int>::lowest();
    // The upper test uses >= because the maximum of a wide type can round up when converted to
    // double; past it the cast only drops the fraction.
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

std::int64_t clockMs() {
    return platform::runtime::Clock::current().nowMicros() / 1000;
}

}  // namespace

NavigationMap::NavigationMap(std::string_view direction) : direction(direction) {
    setTouchableWhereTransparent(true);
    static_cast<void>(
        addEventListener(TouchEvent::kType, [this](platform::display::Event& e) { onTouch(e); }));
    // An effect stops for good once its target leaves the stage; a page move
    // under way lands on its page at once instead, so a hidden map never stays
    // between two pages and its "screenChange" still comes.
    static_cast<void>(addEventListener("removedFromStage", [this](platform::display::Event&) {
        if (_animation->isPlaying()) _animation->end();
    }));
    // No target yet: weak_from_this is empty until a shared_ptr owns the map, so moveToScreen
    // supplies target, property and easing for each move.
    _animation = std::make_shared<effects::Animate>(nullptr, 800);
    _animation->setTransition("easeOut");
}

NavigationMap::~NavigationMap() {
    // animation() hands out shared ownership, so the effect can outlive the map and is disposed
    // here explicitly.
    _animation->dispose();
}

bool NavigationMap::horizontal() const {
    // Any direction other than HORIZONTAL pages vertically.
    return direction == consts::Direction::HORIZONTAL;
}

double NavigationMap::screenWidth() const {
    return std::isnan(_screenWidth) ? width() : _screenWidth;
}

double NavigationMap::screenHeight() const {
    return std::isnan(_screenHeight) ? height() : _screenHeight;
}

double NavigationMap::pageSize() const {
    const double size = horizontal() ? screenWidth() : screenHeight();
    // NaN fails size > 0 and also ends as 0, so callers need one test against 0 before they divide
    // by the page size.
    return size > 0 && std::isfinite(size) ? size : 0;
}

double NavigationMap::viewPort() const {
    return horizontal() ? viewPortX() : viewPortY();
}

void NavigationMap::setViewPort(double value) {
    if (horizontal())
        setViewPortX(value);
    else
        setViewPortY(value);
}

std::uint32_t NavigationMap::numScreens() const {
    if (_numScreens > 0) return _numScreens;
    const double page = pageSize();
    if (page == 0) return 0;
    // A partly filled last page counts: content 1000 wide with pages of 440 gives 2.27, so 3
    // screens.
    return toInteger<std::uint32_t>(std::ceil((horizontal() ? mapWidth() : mapHeight()) / page));
}

void NavigationMap::dispatchPageEvent(const char* type, std::int32_t from, std::int32_t to) {
    NavigationMapEvent event(type, from, to);
    dispatchEvent(event);
}

void NavigationMap::moveToScreen(std::int32_t index) {
    const double page = pageSize();
    if (page == 0) return;
    // Holds the map for the whole call, as a listener of the events below may drop the last
    // outside reference.
    auto self = std::static_pointer_cast<NavigationMap>(weak_from_this().lock());
    const std::uint32_t pages = numScreens();
    // The clamp runs in 64 bits because pages − 1 may not fit an int32; the result never exceeds
    // the larger of index and 0, so it fits again.
    index = pages == 0 ? 0 : std::clamp<std::int64_t>(index, 0, std::int64_t{pages} - 1);

    const double target = index * page;
    _animation->setTarget(self);
    _animation->property = horizontal() ? "viewPortX" : "viewPortY";
    _animation->toValue = target;
    // Compares with the page before this move, so _currentScreen must not be updated yet. Settling
    // back 100 pixels on a 400 pixel page with duration 800 takes 2 × 800 × 100 / 400 = 400 ms.
    _animation->setDuration(index == _currentScreen ? 2 * duration * std::abs(target - viewPort()) / page
                                                    : duration);

    const std::int32_t from = _currentScreen;
    dispatchPageEvent(NavigationMapEvent::SCREEN_CHANGING, from, index);

    // The map owns the animation and the animation owns the callbacks, so a strong pointer in them
    // would form a cycle and keep the map alive.
    std::weak_ptr<NavigationMap> weak = self;
    _animation->setTransition(transition);
    _animation->setCompleteCallback([weak, from, index] {
        if (auto map = weak.lock()) map->animationComplete(from, index);
    });
    _animation->play();
    if (auto tween = _animation->tween()) {
        tween->onUpdate = [weak] {
            if (auto map = weak.lock())
                map->dispatchPageEvent(NavigationMapEvent::SCREEN_UPDATE, map->_currentScreen);
        };
    }
    // Set last, so currentScreen() still reads the old page during "screenChanging"; later updates
    // report the new one.
    _currentScreen = index;
}

void NavigationMap::showScreen(std::uint32_t index) {
    const double page = pageSize();
    if (page == 0) return;
    // Stopped before the viewport is set, or a running move would go on and overwrite the jump.
    _animation->stop();
    const std::uint32_t pages = numScreens();
    // Without the zero case, pages − 1 would wrap to the largest unsigned value and let any index
    // through.
    index = pages == 0 ? 0 : std::min(index, pages - 1);
    const auto to = toInteger<std::int32_t>(index);
    setViewPort(to * page);
    dispatchPageEvent(NavigationMapEvent::SCREEN_CHANGE, _currentScreen, to);
    _currentScreen = to;
}

void NavigationMap::animationComplete(std::int32_t from, std::int32_t to) {
    dispatchPageEvent(NavigationMapEvent::SCREEN_CHANGE, from, to);
}

void NavigationMap::onTouch(platform::display::Event& event) {
    auto touch = event.as<TouchEvent>().getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            return touchBegan(*touch);
        case TouchPhase::Moved:
            return touchMoved(*touch);
        case TouchPhase::Ended:
            return touchEnded(*touch);
    }
}

void NavigationMap::touchBegan(const Touch& touch) {
    _animation->stop();
    _startPosition = {viewPortX(), viewPortY()};
    startTouch = touch.clone();
    startTouchTime = clockMs();
}

void NavigationMap::touchMoved(const Touch& touch) {
    if (!startTouch) return;
    // Recorded before the threshold test, so lastMovement() also follows steps too small to move
    // the viewport.
    _lastMovement = touch.getMovement(*this);
    const bool pastSensitivity = std::abs(touch.globalX() - startTouch->globalX()) > sensitivity ||
                                 std::abs(touch.globalY() - startTouch->globalY()) > sensitivity;
    if (!pastSensitivity) return;
    auto keep = weak_from_this().lock();  // a listener may drop the map
    dispatchPageEvent(NavigationMapEvent::SCREEN_MOVING, _currentScreen);
    dispatchPageEvent(NavigationMapEvent::SCREEN_UPDATE, _currentScreen);
    if (horizontal())
        setViewPortX(viewPortX() - _lastMovement.x * userMovementRatio);
    else
        setViewPortY(viewPortY() - _lastMovement.y * userMovementRatio);
}

void NavigationMap::touchEnded(const Touch& touch) {
    if (!startTouch) return;
    const double page = pageSize();
    if (page == 0) return;

    const bool across = horizontal();
    const double travel =
        across ? touch.globalX() - startTouch->globalX() : touch.globalY() - startTouch->globalY();
    const double stage = across ? core::GameGlobals::stageSize().x : core::GameGlobals::stageSize().y;
    const auto heldMs = static_cast<double>(std::max<std::int64_t>(1, clockMs() - startTouchTime));
    std::int64_t flick = 0;
    if (stage > 0 && std::isfinite(stage)) {
        // With a stage of 800, a travel of 200 in 100 ms gives 200 / 800 × 400 / 100 = 1 page; the
        // same travel in 200 ms gives 0.5, floored to 0. Without a usable stage size the position
        // alone decides.
        flick = toInteger<std::int32_t>(std::floor(std::abs(travel) / stage * 400 / heldMs));
        if (!(travel > 0)) flick = -flick;
    }

    const double position = viewPort();
    const double start = across ? _startPosition.x : _startPosition.y;
    const double remainder = std::fmod(position, page);
    // With pages of 300 and a start at 300, releasing at 420 leaves 120, above 100, and goes on to
    // page 2; releasing at 180 leaves 180, not above 200, and goes back to page 0. A negative
    // position has a negative remainder and never rounds up.
    const bool roundUp =
        (remainder > page / 3 && position > start) || (remainder > 2 * page / 3 && position < start);
    const double base = std::max(0.0, roundUp ? std::ceil(position / page) : std::floor(position / page));
    moveToScreen(toInteger<std::int32_t>(base - static_cast<double>(flick)));
}

}  // namespace corvath::gaming::components
