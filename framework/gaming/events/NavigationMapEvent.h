#pragma once
// The page events of a NavigationMap, dispatched on the map itself. They do
// not bubble and carry no data beyond the two page indices:
//   type              when                                   fromIndex        toIndex
//   "screenMoving"    every drag step past the sensitivity   current page     -1
//   "screenUpdate"    after every "screenMoving", and at     current page (a  -1
//                     every step of a page move              move's target)
//   "screenChanging"  a page move starts                     page before      target page
//   "screenChange"    a page move ends, and showScreen       page before      target page
//   map->addEventListener(NavigationMapEvent::SCREEN_CHANGE, [](Event& e) {
//       int page = e.as<NavigationMapEvent>().toIndex();
//   });
#include <cstdint>
#include <string>

#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::events {

class NavigationMapEvent : public platform::display::Event {
public:
    static constexpr const char* SCREEN_MOVING = "screenMoving";
    static constexpr const char* SCREEN_UPDATE = "screenUpdate";
    static constexpr const char* SCREEN_CHANGING = "screenChanging";
    static constexpr const char* SCREEN_CHANGE = "screenChange";

    NavigationMapEvent(std::string type, std::int32_t fromIndex, std::int32_t toIndex = -1)
        : Event(std::move(type)), fromIndex_(fromIndex), toIndex_(toIndex) {}

    std::int32_t fromIndex() const { return fromIndex_; }
    std::int32_t toIndex() const { return toIndex_; }

private:
    std::int32_t fromIndex_;
    std::int32_t toIndex_;
};

}  // namespace corvath::gaming::events
