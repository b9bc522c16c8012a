#pragma once
// LevelHolidayItemRenderer: the card of a holiday level, locked until a
// calendar moment (its level's timeToUnlock, epoch ms), with a live
// countdown. The pieces of a level card, plus a countdown text ("Gabriela" 60,
// 360 x 30 "rcpx", on the band in place of icon and score). Its countdown
// changes every second, so it is never flattened. Pending means the moment
// lies after the wall-clock time now:
//   state              shade, lock  band    icon, score      countdown  description      stamp
//   open               hidden       shown   "x " + best (2+) hidden     "${best_score}"  shown
//   locked, pending    shown        shown   hidden           shown      "${to_unlock}"   hidden
//   locked, passed     shown        hidden  hidden           hidden     hidden           hidden
//
// The countdown runs on a wall-clock timer of 1000 ms (no juggler: pause and
// slow motion do not touch it). It starts when the card shows the locked,
// pending state and whenever the card is added to the stage while its level
// is locked (starting a running timer changes nothing); it stops when the card
// leaves the stage and at the tick that unlocks the level. Each tick, with r
// the seconds left (fraction kept): while the moment is ahead the text reads
// "DD days HHh MMm SSs" (days floor(r / 86400), then the hours, minutes and
// seconds within, each at least two digits; the words are the same in every
// language); once it has come, the level is unlocked (the card redraws as
// open) and started, with no navigation. The text is empty until the first
// tick, and after a return it shows the old value until the next one. Taps act
// as on a level card.
#include <memory>

#include "game/views/components/itemrenderers/LevelItemRenderer.h"
#include "platform/events/ScopedListener.h"
#include "platform/runtime/Timer.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

class LevelHolidayItemRenderer : public LevelItemRenderer {
public:
    LevelHolidayItemRenderer();
    ~LevelHolidayItemRenderer() override;

    // The countdown text for r seconds left: "01 days 02h 03m 04s".
    static std::string countdown(double secondsLeft);

    const std::shared_ptr<TextField> countdownText;
    const std::shared_ptr<platform::runtime::Timer> timer;

protected:
    void update() override;

private:
    void tick();
    void addedToStage();

    platform::events::ScopedListener addedToStage_, removedFromStage_;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
