#pragma once
// HolidayLevel: a level that unlocks by the calendar, from the local-time
// moment 31 December 2013, 23:59:59.000 (computed in the process's time zone
// when the level is made). Its card counts down to that moment; the level list
// recognises it by its class.
#include <string>

#include "game/model/Level.h"

namespace corvath::games::brambletap::model {

class HolidayLevel : public Level {
public:
    explicit HolidayLevel(std::string uid = "", std::string name = "");
};

}  // namespace corvath::games::brambletap::model
