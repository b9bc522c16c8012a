/*
 * Drops a time item into a running play, sets the countdown and taps the item, to check both its
 * effect on the clock and its bookkeeping. A table supplies each case's factory getter, generator
 * slot, sound and starting seconds, and a function holding the checks on the play after the pick.
 * Every case runs in a BoxWorld of its own, so a failed play or a slowed clock does not reach the
 * next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/Timer.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/SlowTime.h"
#include "game/views/game/TimeMinus.h"
#include "game/views/game/TimePlus.h"
#include "game/views/game/boxes/BoxWorld.h"

namespace corvath::games::brambletap::views::game {
namespace {

using boxes::test::BoxWorld;
using factories::GameFactory;
using factories::LevelFactory;
using factories::support::Randomizer;
using gaming::components::Timer;
using views::test::PlayWorld;
using PlayState = GameView::PlayState;

// The colour of the first text field among the countdown's children. The 0 for a countdown without
// one differs from both the red and the white the test expects, so a missing label fails the
// check.
std::uint32_t clockColour(BoxWorld& b) {
    auto& timer = b.w.countdown();
    for (int i = 0; i < timer.numChildren(); ++i)
        if (auto label = std::dynamic_pointer_cast<gaming::components::TextField>(timer.getChildAt(i)))
            return label->color();
    return 0;
}

// Each time item dropped, then tapped with `secondsLeft` on the countdown.
TEST(TimeItems, EachIsCountedActsOnTheClockGoesBackToThePoolAndSounds) {
    struct Case {
        const char* name;
        GameFactory::ItemPtr (GameFactory::*getter)();
        LevelFactory::RandomizerSlot slot;
        const char* sound;
        double secondsLeft;
        std::function<void(BoxWorld&)> after;  // what the pick did to the play
    };
    const Case cases[] = {
        {"time plus at 3 s", &GameFactory::getTimePlus, &LevelFactory::timerPlusRandomizer, "timePlusSound",
         3,
         [](BoxWorld& b) {
             // The pick adds 5 s to the 3 s left. The tolerance is one frame in seconds, since the
             // clock also runs during the tap.
             EXPECT_NEAR(b.w.countdown().currentTime(), 8, PlayWorld::FRAME_MS / 1000)
                 << "the tap's frame runs on";
             EXPECT_EQ(clockColour(b), 0xFFFFFFu) << "out of the countdown colour";
         }},
        {"time minus at 10 s", &GameFactory::getTimeMinus, &LevelFactory::timerMinusRandomizer,
         "timeMinusSound", 10,
         [](BoxWorld& b) {
             // All 10 s must be gone and the play failed within the tap itself, as no further time
             // is advanced here.
             EXPECT_DOUBLE_EQ(b.w.countdown().currentTime(), 0);
             EXPECT_EQ(b.view().playState(), PlayState::Failed) << "at once";
         }},
        {"slow time", &GameFactory::getSlowTime, &LevelFactory::slowTimeRandomizer, "slowTimeSound", 60,
         [](BoxWorld& b) {
             auto& clock = b.w.countdown();
             // The reference time is read half a second after the pick, with the factor at 0.4.
             // From there 2.5 s of play take 2.5 x 0.4 = 1 s off the clock, and 10 s in all take 4
             // s.
             b.w.advance(500);
             EXPECT_DOUBLE_EQ(b.view().juggler->speedFactor, 0.4);
             const double held = clock.currentTime();
             b.w.advance(2500);
             EXPECT_NEAR(held - clock.currentTime(), 1, 1e-9) << "a countdown second takes 2.5 s";
             b.w.advance(7500);
             EXPECT_NEAR(held - clock.currentTime(), 4, 1e-9) << "the 10 s hold costs 4 s";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxWorld b;
        // A reference to the generator's own slot, so the assignment below installs the randomizer
        // there. BoxWorld's default level lists box randomizers only.
        auto& randomizer = b.generator().*c.slot;
        randomizer = std::make_shared<Randomizer>(0, 0, 0, 1, PlayWorld::UNLIMITED, 1);
        auto item = (*b.view().factory.*c.getter)();
        // Counts the item as spawned, because the test drops it by hand. The pick must bring
        // showCount back to 0 and raise currentCount to 1.
        randomizer->show();
        item->drop(300, 500, 0);
        b.w.advance(400);
        auto& clock = b.w.countdown();
        // appendTime takes a difference, so target minus current leaves exactly secondsLeft on the
        // clock. The colour follows without a frame passing: red at 3 s, white at 10 s and 60 s.
        clock.appendTime(c.secondsLeft - clock.currentTime());
        EXPECT_EQ(clockColour(b), c.secondsLeft <= 5 ? 0xFF0000u : 0xFFFFFFu);
        b.clearSounds();

        b.tapOn(*item);
        EXPECT_EQ(item->parent(), nullptr);
        EXPECT_EQ(randomizer->currentCount, 1u);
        EXPECT_EQ(randomizer->showCount, 0u);
        EXPECT_EQ(b.sounds(c.sound), 1);
        c.after(b);
        // Asked last, because the getter takes the item out of the pool again. Getting the same
        // pointer proves that the pick released it.
        EXPECT_EQ((*b.view().factory.*c.getter)(), item) << "back in the pool";
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game
