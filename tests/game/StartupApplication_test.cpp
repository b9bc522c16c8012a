/*
 * Drives the start-up application on a simulated clock and checks the order and timing of its
 * splash screens, the menu behind them and the saving of progress. A fixture owns the runtime, the
 * log and the application, and its helpers move time to an absolute point, inject taps and look
 * into the display list. The tests step to just before or onto a timer's edge and then read state,
 * so most expected values follow from three periods: 1000 ms of logo, a first 1000 ms of puzzle,
 * and 1500 ms per puzzle piece. Since the application works through global singletons, the fixture
 * clears them between tests.
 */
#include "game/StartupApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "game/model/GameModel.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/views/MainView.h"
#include "game/views/splash/CompanySplash.h"
#include "game/views/splash/GameSplashPuzzle.h"
#include "game/views/splash/ScaleBox.h"
#include "platform/display/GpuList.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/AudioHarness.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap {
namespace {

using gaming::core::GameGlobals;
using views::splash::CompanySplash;
using views::splash::GameSplashPuzzle;
using State = GameSplashPuzzle::State;

// Counting this log line, rather than only looking for it, is what shows that the end of the
// splash did not run a second time.
constexpr const char* ENDED = "The puzzle splash has ended";

// The start-up application on a headless runtime; the globals are reset after.
struct Startup {
    // The default of 64 frames a second gives frames of 15.625 ms, a value that binary floating
    // point holds exactly, so two frames end at 31.25 ms without rounding.
    explicit Startup(double frameRate = 64) : rt({.frameRate = frameRate}) {
        app = rt.start<StartupApplication>();
    }
    // The application goes first, while the runtime and the globals it may still use are alive.
    // The resets after it keep one test's singletons, textures and font from reaching the next
    // test.
    ~Startup() {
        app.reset();
        GameGlobals::gp_internal::resetForTests();
        gaming::core::SingletonLocator::resetForTests();
        support::resetAudioState();  // the loaded catalogues and sounds
        emberlith::core::textures::TextureBundle::resetForTests();
        platform::display::TextField::unregisterBitmapFont("Gabriela");
    }
    // The advance that ends at the given time since start (ms).
    void advanceTo(double ms) { rt.advance(ms - rt.loop().nowMs()); }
    // A press and a release at one point make the tap. Advancing by 0 lets the runtime handle them
    // without moving the clock, so a test can tap at an exact millisecond.
    void tap() {
        using platform::runtime::PointerPhase;
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = 288, .y = 400});
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = 288, .y = 400});
        rt.advance(0);
    }
    // Searches by type because the index changes: the puzzle is added second, behind the logo, and
    // becomes child 0 once the logo is gone. Null means that it is not on the display list.
    std::shared_ptr<GameSplashPuzzle> puzzle() const {
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto p = std::dynamic_pointer_cast<GameSplashPuzzle>(app->getChildAt(i))) return p;
        return nullptr;
    }
    // The pieces hidden so far: the puzzle's box holds the picture, the 16
    // pieces and the grid.
    int hiddenPieces() const {
        auto p = puzzle();
        // The null check on the puzzle comes first in the condition, so with no puzzle the loop is
        // skipped and the result is -1, which can't be mistaken for 0 hidden pieces.
        for (int i = 0; p && i < p->numChildren(); ++i)
            if (auto box = std::dynamic_pointer_cast<views::splash::ScaleBox>(p->getChildAt(i))) {
                int hidden = 0;
                // Starts at 1 because child 0 is the picture; the grid comes after the 16 pieces
                // and is left out too.
                for (int k = 1; k <= 16; ++k) hidden += !box->getChildAt(k)->visible();
                return hidden;
            }
        return -1;
    }
    // How many pixels of the stage, one in four on each axis, differ from a colour.
    int pixelsOtherThan(uint32_t argb) {
        // Renders first so that the pixels read back show the current state and not an earlier
        // frame.
        rt.display().renderNow();
        auto shot = rt.display().readPixels({0, 0, 576, 768});
        int count = 0;
        for (int y = 0; y < shot->height(); y += 4)
            for (int x = 0; x < shot->width(); x += 4) count += shot->pixel(x, y) != argb;
        return count;
    }

    // Members are built in this order and destroyed in reverse: the log is already capturing when
    // the runtime and the application start, and it outlasts both.
    support::LogCapture log;
    support::HeadlessRuntime rt;
    std::shared_ptr<StartupApplication> app;
};

TEST(StartupApplication, RunsTheLogoThenThePreAddedPuzzleThenItsTapPromptAndEndsOnceOnATap) {
    Startup s;
    EXPECT_EQ(GameGlobals::designSize(), (GameGlobals::Point{768, 1024}));
    EXPECT_EQ(GameGlobals::designDPI(), 240);
    ASSERT_EQ(s.app->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<CompanySplash>(s.app->getChildAt(0)), nullptr);

    s.rt.runFrames(1);
    // One frame is too early: the puzzle is added on the second, which the next step runs.
    EXPECT_EQ(s.puzzle(), nullptr);
    const auto locales = gaming::locale::LocaleManager::getInstance();  // English, read by now
    ASSERT_NE(locales->currentBundle(), nullptr);
    EXPECT_EQ(locales->currentBundle()->locale(), "en");
    EXPECT_EQ(locales->localize("${game_time}"), "Time");
    s.rt.runFrames(1);  // two frames in: added, invisible, its pieces running
    const auto puzzle = s.puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->alpha(), 0);
    EXPECT_EQ(puzzle->state(), State::Showing);
    EXPECT_EQ(s.app->numChildren(), 2);
    // The piece timer counts from here, 31.25 ms at 64 frames a second, and not from the moment
    // the logo leaves.
    const double preAdded = s.rt.loop().nowMs();

    s.advanceTo(1000);  // the logo's period is over: the puzzle is the splash on show
    ASSERT_EQ(s.app->numChildren(), 1);
    // Comparing pointers shows that the pre-added puzzle itself is on show, not a new one made
    // when the logo ended.
    EXPECT_EQ(s.app->getChildAt(0), puzzle);
    EXPECT_EQ(puzzle->alpha(), 1);
    ASSERT_NE(s.app->lumoraInstance(), nullptr);

    s.advanceTo(1100);  // the GPU root, then a frame later the prompt
    EXPECT_TRUE(s.log.contains("The GPU layer is up"));
    EXPECT_EQ(s.app->lumoraInstance()->stage().color(), 0u);
    EXPECT_EQ(s.rt.stage().color(), 0u);
    EXPECT_EQ(puzzle->state(), State::Prompting);

    // This is 1531.25 ms on the clock. Had the timer started again at 1000 ms, the first piece
    // would go only at 2500 ms and the count would still be 0.
    s.advanceTo(preAdded + 1500);  // the shell's second addition kept the pre-add's timer
    EXPECT_EQ(s.hiddenPieces(), 1);
    // The sampling takes 144 by 192 points, 27648 in all, and each has to differ from opaque
    // black.
    EXPECT_EQ(s.pixelsOtherThan(0xFF000000), (576 / 4) * (768 / 4)) << "the puzzle covers the stage";

    // The tap ends the puzzle's work at once, but the puzzle has been on show for only about 531
    // ms, so it is merely marked ready and leaves when its 1000 ms are over, at 2000 ms.
    s.tap();  // within its first 1000 ms as the splash on show
    EXPECT_EQ(s.log.count(ENDED), 1u);
    EXPECT_TRUE(puzzle->readyToRemove());
    EXPECT_EQ(s.app->numChildren(), 1) << "it stays for the rest of its period";
    s.tap();
    EXPECT_EQ(s.log.count(ENDED), 1u);

    s.advanceTo(2000);
    EXPECT_EQ(s.app->numChildren(), 0);
    EXPECT_EQ(puzzle->state(), State::Gone);
    // The one remaining owner is the local pointer of this test, so no list, timer or listener
    // still holds the puzzle.
    EXPECT_EQ(puzzle.use_count(), 1) << "the application let go of it";
    EXPECT_GT(s.pixelsOtherThan(0xFF000000), 10'000) << "the menu";
    s.tap();
    EXPECT_EQ(s.log.count(ENDED), 1u);
}

TEST(StartupApplication, SetsTheMainViewOnceTheFirstLoadsAndTheFontAreReadyAndPromptsAFrameLater) {
    Startup s;
    s.advanceTo(1000);  // the GPU layer starts
    // Looks everything up again on each call, since the GPU layer, its root and the root's first
    // child appear one after another; until all are there the result is null.
    auto main = [&]() -> std::shared_ptr<views::MainView> {
        auto* gpu = s.app->lumoraInstance();
        auto root = gpu ? std::dynamic_pointer_cast<platform::display::Sprite>(gpu->root()) : nullptr;
        return root && root->numChildren() ? std::dynamic_pointer_cast<views::MainView>(root->getChildAt(0))
                                           : nullptr;
    };
    while (!main() && s.rt.loop().nowMs() < 5000) s.rt.advance(1);
    // The wait above moves 1 ms at a time, much less than a frame, so it stops before the next
    // frame and the state ahead of the prompt can still be seen. Its limit of 5000 ms turns a view
    // that does not come into a failure here instead of an endless loop.
    ASSERT_NE(main(), nullptr);
    EXPECT_TRUE(s.log.contains("The first loads are done"));
    ASSERT_NE(platform::display::TextField::getBitmapFont("Gabriela"), nullptr);
    EXPECT_EQ(s.puzzle()->state(), State::Showing);
    s.rt.runFrames(1);
    EXPECT_EQ(s.puzzle()->state(), State::Prompting);
    ASSERT_NE(main()->navigator->currentViewState, nullptr) << "the menu, built behind the splash";
    EXPECT_EQ(main()->navigator->currentViewState->name, "menu");
}

TEST(StartupApplication, APuzzleEndingAfterItsFirstSecondOnShowLeavesAtOnce) {
    struct Case {
        const char* name;
        double tapAtMs;  // since the pre-add; NaN: no tap
        // The 25500 ms without a tap are 17 ticks of 1500 ms: 16 hide the pieces and the next one
        // ends the splash.
        double endAtMs;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (Case c : {Case{"a tap on the prompt", 2500, 2500},
                   Case{"no tap: the tick after the last piece", none, 25'500}}) {
        SCOPED_TRACE(c.name);
        Startup s(8);  // few frames: only the timers matter here
        s.rt.runFrames(2);
        const double preAdded = s.rt.loop().nowMs();
        // One millisecond before the end the puzzle must still be there, which pins the moment of
        // leaving from both sides.
        s.advanceTo(preAdded + c.endAtMs - 1);
        EXPECT_EQ(s.app->numChildren(), 1);
        // NaN is unequal even to itself, so the missing tap has to be tested with isnan and not by
        // comparing with none.
        if (!std::isnan(c.tapAtMs)) {
            s.advanceTo(preAdded + c.tapAtMs);
            s.tap();
        }
        s.advanceTo(preAdded + c.endAtMs);
        EXPECT_EQ(s.app->numChildren(), 0);
        EXPECT_EQ(s.log.count(ENDED), 1u);
        // Another 3000 ms cover two more piece intervals, so a timer left running would have had
        // time to log a second end.
        s.advanceTo(preAdded + c.endAtMs + 3000);
        EXPECT_EQ(s.log.count(ENDED), 1u);
    }
}

TEST(StartupApplication, ThePuzzleStaysVisibleWhenItIsShownBeforeItsPreAdd) {
    // Frames of 2000 ms put the second frame at 4000 ms, while the logo ends at 1000 ms, so the
    // puzzle is shown before the step that would add it invisibly.
    Startup s(0.5);  // two frames take 4 s, longer than the logo's period
    s.advanceTo(1000);
    auto puzzle = s.puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->alpha(), 1);
    EXPECT_EQ(puzzle->state(), State::Showing);
    s.advanceTo(4000);  // the late pre-add
    EXPECT_EQ(puzzle->alpha(), 1);
    EXPECT_EQ(s.app->numChildren(), 1);
    // From 1000 ms to 4000 ms is 3000 ms, or two intervals of 1500 ms. Counting from the late
    // pre-add would give 0.
    EXPECT_EQ(s.hiddenPieces(), 2) << "its pieces run from when it was shown";
}

TEST(StartupApplication, MakesTheGameModelWhichKeepsProgressInTheUsersDataFolder) {
    using platform::runtime::KeyValueStore;
    Startup s;
    s.advanceTo(1100);  // the GPU layer is up
    auto model = std::dynamic_pointer_cast<model::GameModel>(model::Model::getInstance());
    ASSERT_NE(model, nullptr);
    // Index 1 in both lists is the room and the level stored under the keys roomOne and levelFish,
    // which the checks below read.
    const auto fish = model->roomList()[1]->levelList()[1];
    fish->bestScore->setValue(17);

    s.tap();  // the end of the puzzle splash saves the model
    EXPECT_TRUE(KeyValueStore::open("brambletap2013")->file().string().starts_with(s.rt.storageDir()));
    // Dropping the open store makes the next open read the saved value back, rather than answer
    // from the instance that the model wrote to.
    KeyValueStore::resetForTests();
    EXPECT_EQ(KeyValueStore::open("brambletap2013")->data()["roomOne"]["levelFish"]["bestScore"], 17);

    // A new value tells this save from the one before: 18 can reach the store only through the
    // deactivation, as the splash has already ended.
    fish->bestScore->setValue(18);
    s.rt.runtime().simulateDeactivate();  // as closing the window does before the exit
    s.rt.advance(0);
    KeyValueStore::resetForTests();
    EXPECT_EQ(KeyValueStore::open("brambletap2013")->data()["roomOne"]["levelFish"]["bestScore"], 18);
}

}  // namespace
}  // namespace corvath::games::brambletap
