#pragma once
// NavigationMap: a map that pages by swipes. The whole map takes touches
// (touchableWhereTransparent), also between its children, and touches that
// begin on a child reach it by bubbling, so a tap still reaches the card under
// the finger while the map settles.
//
// A touch (the map's first touch of each touch event):
//   began  stops a running page move where it is (no "screenChange" for it)
//          and remembers the viewport, the touch and the clock in ms;
//   moved  once the finger is more than `sensitivity` stage pixels from its
//          start on either axis: "screenMoving", "screenUpdate", then the
//          viewport moves against this step's movement × userMovementRatio,
//          in the same frame (what moved before the threshold is never
//          applied);
//   ended  settles: flick = floor(|travel| / stage extent × 400 / ms held),
//          positive when the finger moved right (down), and the base page by
//          the rule of thirds (the offset into the page above a third after a
//          forward drag, or above two thirds after a backward one, rounds up,
//          anything else down, never below 0); then moveToScreen(base − flick).
// A release in the millisecond of its press counts as held 1 ms.
//
// Pages: screenWidth / screenHeight is the explicit page size, else the map's
// width / height; numScreens the explicit count when above 0, else the content
// extent divided by the page size, rounded up (0 without a usable page size).
// While the page size is not a positive number the page operations
// (settling, moveToScreen, showScreen) do nothing.
//
// Page moves animate the viewport on the GPU list's main juggler with the
// easing `transition` in `duration` ms; a move to the current page takes
// 2 × duration × distance / page size instead. A move under way when the map
// leaves the stage lands on its page at once. Events: see NavigationMapEvent.
//   auto map = std::make_shared<NavigationMap>();
//   map->setScreenWidth(440);
//   map->addEventListener(NavigationMapEvent::SCREEN_CHANGE, ...);
//   map->moveToScreen(1);
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/gaming/components/ViewMapBase.h"
#include "framework/gaming/consts/Direction.h"
#include "framework/gaming/effects/Animate.h"
#include "platform/display/Touch.h"

namespace corvath::gaming::components {

class NavigationMap : public ViewMapBase {
public:
    using Point = platform::display::Point;

    explicit NavigationMap(std::string_view direction = consts::Direction::HORIZONTAL);
    ~NavigationMap() override;

    double screenWidth() const;
    double screenHeight() const;
    // NaN returns to the map's own size.
    void setScreenWidth(double width) { _screenWidth = width; }
    void setScreenHeight(double height) { _screenHeight = height; }

    // The viewport when the last touch began, in whole pixels.
    const Point& startPosition() const { return _startPosition; }
    // The last touch step's movement, in the map's coordinates.
    const Point& lastMovement() const { return _lastMovement; }
    // The page-move animation (an Animate of the viewport on this map).
    const std::shared_ptr<effects::Animate>& animation() const { return _animation; }
    // The target of the last page move or jump.
    std::int32_t currentScreen() const { return _currentScreen; }
    std::uint32_t numScreens() const;
    // 0 returns to the computed count.
    void setNumScreens(std::uint32_t count) { _numScreens = count; }

    // Animates to a page, clamped to 0 .. numScreens − 1 (0 without pages).
    void moveToScreen(std::int32_t index);
    // Jumps to a page, clamped likewise: "screenChange" only.
    void showScreen(std::uint32_t index);

    double userMovementRatio = 0.7;
    double sensitivity = 10;  // stage pixels
    std::string transition = "easeOut";
    double duration = 800;  // ms

protected:
    // Dispatches "screenChange" with the two pages.
    virtual void animationComplete(std::int32_t from, std::int32_t to);

    std::string direction;
    // A copy of the touch as it began, and the clock then in ms.
    std::shared_ptr<platform::display::Touch> startTouch;
    std::int64_t startTouchTime = 0;

private:
    bool horizontal() const;
    // The page size on the paging axis, or 0 when it is not a positive number.
    double pageSize() const;
    double viewPort() const;
    void setViewPort(double value);
    void dispatchPageEvent(const char* type, std::int32_t from, std::int32_t to = -1);

    void onTouch(platform::display::Event& event);
    void touchBegan(const platform::display::Touch& touch);
    void touchMoved(const platform::display::Touch& touch);
    void touchEnded(const platform::display::Touch& touch);

    double _screenWidth = std::numeric_limits<double>::quiet_NaN();
    double _screenHeight = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<effects::Animate> _animation;
    Point _startPosition;
    Point _lastMovement;
    std::int32_t _currentScreen = 0;
    std::uint32_t _numScreens = 0;
};

}  // namespace corvath::gaming::components
