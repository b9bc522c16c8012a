/*
 * Drives a GameView through the PlayWorld harness and checks what the player would see, what the
 * model keeps and which requests the screen sends out. A test adds a level, starts the play, moves
 * time on with advance and then reads the play state, the recorded requests or the display tree.
 * Most items are put in by hand through the fixture factory, so moments can be hit to the frame;
 * the last fixture instead lets boxes spawn and taps them. Time, requests and save counts run on
 * within one PlayWorld, so a test that starts several plays clears the requests or compares
 * against an earlier count.
 */
#include "game/views/GameView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Particle.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/Timer.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/sounds/GameMusicLodexClass.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/components/CityLayer.h"
#include "game/views/components/CityLayer2014.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemFixtures.h"
#include "game/views/help/IHelpBubble.h"
#include "platform/runtime/RecordingAudio.h"

namespace corvath::games::brambletap::views {
namespace {

using game::test::FixtureBox;
using game::test::FixtureCandy;
using game::test::FixtureGift;
using gaming::components::Particle;
using gaming::components::TextField;
using gaming::components::Timer;
using test::PlayWorld;
using PlayState = GameView::PlayState;

// Compared as a whole vector, so a second score request, a missing pop-up close or a swapped order
// fails the test.
const std::vector<std::string> SCORE_ONCE = {"closePoPup pause", "switchToState score"};

// Finds the first display object of type T under `root`, depth first, not
// looking inside objects of type Skip.
template <class T, class Skip = void>
std::shared_ptr<T> find(platform::display::DisplayObject& root) {
    // An object that is no Sprite gives null here, which ends the loop before its first turn, so
    // leaves need no case of their own. The root itself is not tested against T, only what lies
    // below it.
    auto* sprite = dynamic_cast<platform::display::Sprite*>(&root);
    for (int i = 0; sprite && i < sprite->numChildren(); ++i) {
        const auto& child = sprite->getChildAt(i);
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        // The match on T comes first, so an object that is both T and Skip is still found. With
        // the default void this branch is compiled out, as a pointer cast to void would not
        // compile.
        if constexpr (!std::is_void_v<Skip>) {
            if (std::dynamic_pointer_cast<Skip>(child)) continue;
        }
        if (auto deeper = find<T, Skip>(*child)) return deeper;
    }
    return nullptr;
}

// The first object under `root`, depth first, that meets the test.
platform::display::DisplayObject* findIf(platform::display::DisplayObject& root,
                                         const std::function<bool(platform::display::DisplayObject&)>& test) {
    // The result is a plain pointer that owns nothing: it holds only while the tree keeps the
    // object, and it is null when nothing matches.
    auto* sprite = dynamic_cast<platform::display::Sprite*>(&root);
    for (int i = 0; sprite && i < sprite->numChildren(); ++i) {
        auto& child = *sprite->getChildAt(i);
        if (test(child)) return &child;
        if (auto* deeper = findIf(child, test)) return deeper;
    }
    return nullptr;
}

class GameViewTest : public ::testing::Test {
protected:
    // The options are passed through so that a derived fixture can change the world before the
    // view is built, such as its frame rate.
    explicit GameViewTest(test::PlayWorldOptions options = {}) : w(options) {}

    // A level of `parts` parts and `seconds` on the clock whose generator
    // spawns nothing by itself.
    std::shared_ptr<model::Level> play(double seconds, int parts = 1) {
        auto level = w.addLevel(seconds * 1000, parts,
                                PlayWorld::generator({{"giftPartRandomizer", {0, 0, 0, 0, 1, 1}}}));
        w.startPlay(level);
        return level;
    }
    GameView& view() { return w.view(); }
    // The countdown's text is the one inside the Timer, while the counter's is found by leaving
    // every Timer out of the search. Both dereference the result at once, so the view must already
    // hold these objects.
    TextField& clock() { return *find<TextField>(*find<Timer>(view())); }
    TextField& counter() { return *find<TextField, Timer>(view()); }
    // A toy part falling in the item layer, ready to be collected.
    std::shared_ptr<FixtureGift> gift(const std::shared_ptr<model::Part>& part) {
        // The cast is unchecked: the view's factory must be one that hands out FixtureGift
        // objects. The part may be null when a test needs just any item.
        auto item = std::static_pointer_cast<FixtureGift>(view().factory->getGiftPart());
        item->part = part;
        item->drop(384, 600, 0);
        return item;
    }
    int particles() {
        int n = 0;
        // Looks at the view's direct children only; the double negation turns each pointer into 0
        // or 1 for the sum.
        for (int i = 0; i < view().numChildren(); ++i)
            n += !!std::dynamic_pointer_cast<Particle>(view().getChildAt(i));
        return n;
    }

    PlayWorld w;
};

TEST_F(GameViewTest, TheCountdownShowsSecondsAndTenthsAndTurnsRedForItsLastFiveSeconds) {
    play(90);
    EXPECT_EQ(clock().textLocalized(), "Time: 90:0");
    EXPECT_EQ(clock().color(), 0xFFFFFFu);
    // 90 s less 84 s leaves 6 s, still white; one second more leaves exactly 5 s, which already
    // counts as red.
    w.advance(84000);
    EXPECT_EQ(clock().textLocalized(), "Time: 06:0");
    EXPECT_EQ(clock().color(), 0xFFFFFFu);
    w.advance(1000);
    EXPECT_EQ(clock().textLocalized(), "Time: 05:0");
    EXPECT_EQ(clock().color(), 0xFF0000u);
    w.advance(2000);
    // 3 s are left here and 8 s afterwards, so the pick is worth 5 s. No time passes before the
    // checks, so text and colour must be refreshed within the call.
    view().pickTimePlus();
    EXPECT_EQ(clock().textLocalized(), "Time: 08:0");
    EXPECT_EQ(clock().color(), 0xFFFFFFu) << "above 5 s again";
}

TEST_F(GameViewTest, TakingTimeThatEmptiesTheCountdownFailsThePlayInThatCall) {
    auto level = play(20);
    w.advance(12000);
    // 8 s are left, no more than the pick takes away, and the display must stop at zero instead of
    // going below it.
    view().pickTimeMinus();
    EXPECT_EQ(clock().textLocalized(), "Time: 00:0");
    EXPECT_EQ(view().playState(), PlayState::Failed);
    EXPECT_FALSE(w.clockRuns());
    EXPECT_FALSE(view().gameContainer->touchable()) << "no touches from the countdown's 0 on";
    // 2000 ms is just short of the 2100 ms pulse and the next 150 ms carry the time to 2150 ms, so
    // the two checks enclose the moment of the request.
    w.advance(2000);
    EXPECT_TRUE(w.requests.empty());
    w.advance(150);
    EXPECT_EQ(w.requests, SCORE_ONCE) << "after the countdown's 2100 ms pulse";
    EXPECT_FALSE(level->completed->value());
}

TEST_F(GameViewTest, SlowMotionSlowsTheCountdownWhileItsEnvelopesRunOnTheMainClock) {
    play(60);
    // This local is the view's juggler, whose speed factor scales the play's time; it hides the
    // fixture's clock() inside this test.
    auto& clock = *view().juggler;
    auto left = [&] { return find<Timer>(view())->currentTime(); };
    view().pickSlowTime();
    w.advance(500);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 0.4);
    const double afterRamp = left();
    // The speed goes from 1 to 0.4 in 500 ms, on average 0.7, so the ramp uses up 0.35 s of the
    // countdown. With 4 s for the hold and 0.35 s for the ramp back, the whole comes to 4.7 s.
    EXPECT_NEAR(60 - afterRamp, 0.35, 0.01);
    w.advance(10000);
    EXPECT_NEAR(afterRamp - left(), 4.0, 1e-9) << "the 10 s hold costs 4 s";
    w.advance(500);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 1);
    EXPECT_NEAR(60 - left(), 4.7, 0.02) << "the whole envelope";

    // A second pick 2 s after the first: its ramp down finds 0.4, and the
    // first envelope's ramp up brings the factor back at 11 s.
    w.advance(1000);
    view().pickSlowTime();
    w.advance(2000);
    view().pickSlowTime();
    // 2 s and 8.5 s make 10.5 s since the first pick, the end of its hold; its ramp up takes the
    // next 500 ms.
    w.advance(8500);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 0.4);
    w.advance(500);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 1);
    // Now 13.5 s after the first pick, past the 13 s at which the second envelope ends, which must
    // leave the factor at 1.
    w.advance(2500);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 1);

    // A play that ends in slow motion leaves nothing of it to the next one.
    view().pickSlowTime();
    // The play is left inside the hold with 10 s of the envelope to go. The 20 s run in the next
    // play would show it if any of that were still at work.
    w.advance(1000);
    w.endPlay();
    play(60);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 1);
    w.advance(20000);
    EXPECT_DOUBLE_EQ(clock.speedFactor, 1);
}

TEST_F(GameViewTest, TheCounterShowsAtLeastTwoDigitsAndPulsesOnlyAboveZero) {
    play(60);
    EXPECT_EQ(counter().textLocalized(), "00");
    // Zero is set explicitly, because a reset to 0 goes through the same setter and must update
    // the text without a celebration.
    view().setCandiesCount(0);
    EXPECT_EQ(particles(), 0) << "no burst at 0";
    EXPECT_DOUBLE_EQ(counter().scaleX(), 1);
    struct Case {
        std::uint32_t count;
        const char* text;
    };
    for (const Case& c : {Case{7, "07"}, Case{12, "12"}, Case{123, "123"}}) {
        view().setCandiesCount(c.count);
        EXPECT_EQ(counter().textLocalized(), c.text);
    }
    // One burst for each of the three counts; no time has passed, so none has ended yet.
    EXPECT_EQ(particles(), 3);
    w.advance(300);
    // Read partway through the pulse, where the scale differs clearly from its resting value of 1.
    EXPECT_NEAR(counter().scaleX(), 0.65, 0.02);

    w.endPlay();
    play(60);
    EXPECT_EQ(counter().textLocalized(), "00") << "every play starts at 00";
    EXPECT_EQ(view().candiesCount(), 0u);
}

// Calls a static function on plain numbers, so it needs no PlayWorld.
TEST(GameViewGeometry, ACollectedPartLandsAtItsPlaceOnTheShownToy) {
    model::Part part(100, 40);
    // A 400 x 400 toy drawing shown 150 px wide at (10, 20): 0.375 of its size.
    const auto landing = GameView::partLanding(10, 20, 150, 400, 1, 1, part, 80, 60);
    // The scale is 150 / 400 = 0.375. The part's place (100, 40) becomes (37.5, 15) and is added
    // to the toy's corner at (10, 20).
    EXPECT_DOUBLE_EQ(landing.x, 10 + 37.5);
    EXPECT_DOUBLE_EQ(landing.y, 20 + 15);
    // The item's own size of 80 x 60 shrinks by the same 0.375, to 30 x 22.5.
    EXPECT_DOUBLE_EQ(landing.width, 30);
    EXPECT_DOUBLE_EQ(landing.height, 22.5);
}

TEST_F(GameViewTest, PauseAndAShownHintBubbleHoldTheClockUntilBothAreGone) {
    // It needs both bases: as a Sprite it can sit in the help container, and as an IHelpBubble it
    // can be told apart from other children there.
    struct Bubble : gaming::components::Sprite, help::IHelpBubble {
        int releases = 0;
        void release() override {
            // Counts the calls and takes itself out of the container, so whoever releases the
            // bubbles must cope with the child list shrinking meanwhile.
            ++releases;
            removeFromParent();
        }
    };
    play(60);
    auto& pause = *w.model().pause;
    EXPECT_TRUE(w.clockRuns());
    pause.setValue(true);
    EXPECT_FALSE(w.clockRuns());
    pause.setValue(false);
    EXPECT_TRUE(w.clockRuns());

    auto bubble = std::make_shared<Bubble>();
    view().helpContainer->addElement(bubble);
    view().stopClock();  // as a shown hint does
    // Ending a pause tries to start the clock again, and that must not override the hint that is
    // still shown.
    pause.setValue(true);
    pause.setValue(false);
    EXPECT_FALSE(w.clockRuns()) << "the bubble still holds it";
    view().helpContainer->removeElement(bubble);
    view().resumeClock();  // as a dismissed hint does
    EXPECT_TRUE(w.clockRuns());

    auto other = std::make_shared<gaming::components::Sprite>();  // a hint's overlay: no bubble
    view().helpContainer->addElement(bubble);
    view().helpContainer->addElement(other);
    // Called directly, with both children in the container, to see which of them it touches.
    view().clear();
    EXPECT_EQ(bubble->releases, 1);
    EXPECT_EQ(bubble->parent(), nullptr);
    EXPECT_EQ(other->parent(), view().helpContainer.get()) << "clear releases bubbles only";
}

TEST_F(GameViewTest, TheItemLayerTakesTouchesWhileNoHintBlocksThemAndTheCountdownRuns) {
    play(5);
    EXPECT_TRUE(view().gameContainer->touchable());
    // Blocks are counted, not a plain flag: two blocks need two unblocks before the layer takes
    // touches again.
    view().blockItemTouches();
    view().blockItemTouches();
    view().unblockItemTouches();
    EXPECT_FALSE(view().gameContainer->touchable()) << "one block is still held";
    view().unblockItemTouches();
    EXPECT_TRUE(view().gameContainer->touchable());
    w.advance(5000);
    // A balanced pair after the countdown's end brings the count back to zero, which alone must
    // not make the layer touchable.
    view().blockItemTouches();
    view().unblockItemTouches();
    EXPECT_FALSE(view().gameContainer->touchable()) << "the countdown has ended";
    w.advance(3000);
    w.endPlay();
    play(5);
    EXPECT_TRUE(view().gameContainer->touchable());
}

TEST_F(GameViewTest, APlayEndTakesAwayTheItemsAndASnowfallStillWaitingOrFalling) {
    play(60);
    auto item = gift(nullptr);
    view().particleFactory->playSnow(view(), view().juggler, 0.3, 5);
    w.advance(1000);
    ASSERT_EQ(particles(), 1);
    // The first snowfall is on the view by now; this second one is asked for right before the end,
    // so it has had no frame to appear in. Both kinds must be gone afterwards.
    view().particleFactory->playSnow(view(), view().juggler, 0.3, 5);
    w.endPlay();
    EXPECT_EQ(particles(), 0);
    EXPECT_EQ(item->parent(), nullptr);
    // The test still holds the item, so comparing pointers shows that the factory hands out the
    // same object again and not a new one.
    EXPECT_EQ(view().factory->getGiftPart(), item) << "back in the pool";
}

TEST_F(GameViewTest, TheToyPictureFollowsTheSelectedLevelAlsoOffTheStage) {
    auto pictures = emberlith::core::textures::TextureBundle::get<textures::LevelCommonTextures>();
    // Loaded first so that the lookups below have textures to return; a picture is then recognised
    // by its texture being the very same object.
    ASSERT_TRUE(w.complete(pictures->load()));
    auto shows = [&](const char* levelId) {
        const auto placeholder = pictures->getLevelTextureById(levelId, false);
        return findIf(view(), [&](platform::display::DisplayObject& o) {
                   auto* image = dynamic_cast<gaming::components::Image*>(&o);
                   return image && image->baseTexture == placeholder;
               }) != nullptr;
    };
    play(60);
    EXPECT_TRUE(shows("levelTank"));
    w.endPlay();
    w.model().room->selectedLevel->setValue(w.addLevel(60000, 1, PlayWorld::generator({}), "levelFish"));
    EXPECT_TRUE(shows("levelFish"));
    EXPECT_FALSE(shows("levelTank"));

    // Another room whose level is already selected.
    auto room = std::make_shared<model::Room>("roomTwo", "2014");
    auto duck = std::make_shared<model::Level>("levelDuck");
    room->setMarkupLevels({duck});
    // The level is selected before the view knows the room, so no change of selection follows
    // later; the view must read the current value when the room changes.
    room->selectedLevel->setValue(duck);
    w.model().selectedRoom->setValue(room);
    EXPECT_TRUE(shows("levelDuck"));
}

TEST_F(GameViewTest, TheBackdropHoldsTheItemLayerAndIsBuiltAgainOnlyForAnotherRoomsClass) {
    play(60);
    auto first = find<components::CityLayer>(view());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(view().gameContainer->parent(), first.get());
    EXPECT_EQ(view().getChildIndex(first.get()), 1) << "behind everything but the screen's touch area";
    w.endPlay();
    play(60);
    // The same room class gives the very same layer object in the next play, not just an equal
    // one.
    EXPECT_EQ(find<components::CityLayer>(view()), first);

    w.endPlay();
    w.model().room->cityLayerClass = emberlith::core::utils::classOf<components::CityLayer2014>();
    play(60);
    auto second = find<components::CityLayer>(view());
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isInstanceOf(w.model().room->cityLayerClass));
    // The test's own pointer keeps the old layer alive, so its missing parent shows it was
    // detached, and the item layer has moved to the new one.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(view().gameContainer->parent(), second.get());
}

// The endings run at 50 frames per second, so that the 300 ms flight of a
// part is a whole number of frames.
class GameViewEndingTest : public GameViewTest {
protected:
    // At 50 frames per second a frame is 20 ms, so the flight takes 15 frames.
    GameViewEndingTest() : GameViewTest({.frameRate = 50}) {}
    // The index must lie within the level's parts; picking the item starts its flight.
    void collect(const std::shared_ptr<model::Level>& level, int index) { gift(level->parts[index])->pick(); }
};

TEST_F(GameViewEndingTest, TheLastPartCompletesThePlayWhenItsFlightLands) {
    auto level = play(30);
    w.advance(10000);
    view().setCandiesCount(3);
    collect(level, 0);
    EXPECT_EQ(view().playState(), PlayState::LastPart);
    w.advance(100);
    view().pickCandy(*gift(nullptr));  // collected during the flight: it counts
    // Taken before the landing, so that the one save checked below is the completion's.
    const int saves = w.model().saves;
    w.advance(200);
    EXPECT_EQ(view().playState(), PlayState::Completed);
    EXPECT_TRUE(level->completed->value());
    // 30 s less the 10 s before the pick and the 0.3 s of the flight leaves 19.7 s.
    EXPECT_EQ(level->remainingTime, 19700u) << "the countdown runs on during the 300 ms flight";
    EXPECT_EQ(level->score, 4u);
    EXPECT_EQ(w.model().saves, saves + 1);
    EXPECT_FALSE(w.clockRuns());
    EXPECT_EQ(view().gameContainer->numChildren(), 0) << "the items are cleared";

    view().pickCandy(*gift(nullptr));
    EXPECT_EQ(view().candiesCount(), 4u) << "after the end, picks change nothing";
    // 2080 ms is one frame short of the 2100 ms pulse; 40 ms more go past its end.
    w.advance(2080);
    EXPECT_TRUE(w.requests.empty());
    w.advance(40);
    EXPECT_EQ(w.requests, SCORE_ONCE) << "after the toy's 2100 ms pulse";
    w.advance(5000);
    EXPECT_EQ(w.requests, SCORE_ONCE);
}

TEST_F(GameViewEndingTest, EachPlayEndsOnceWhateverOverlaps) {
    struct Case {
        const char* name;
        double collectAtSec;  // of a 30 s countdown
        int parts;
        int collected;  // parts collected then, one flight each, the last one last
        bool completed;
        std::uint32_t remainingMs;
    };
    // With a 300 ms flight, the pick at 29.8 s lands at 30.1 s, after the countdown reached 0, and
    // still wins with no time left. At 30.1 s the play has already failed, so the pick changes
    // nothing. In the third case both flights land at 10.3 s on a complete level, which must be
    // saved and reported once.
    for (const Case& c : {Case{"the countdown ends during the last flight", 29.8, 1, 1, true, 0},
                          Case{"a part collected after the countdown's end", 30.1, 1, 1, false, 0},
                          Case{"two flights find the level complete", 10, 2, 2, true, 19700}}) {
        SCOPED_TRACE(c.name);
        w.requests.clear();
        auto level = play(30, c.parts);
        w.advance(c.collectAtSec * 1000);
        const int saves = w.model().saves;
        for (int i = 0; i < c.collected; ++i) collect(level, i);
        // Long enough for the flight, the rest of the countdown in the first case and the 2100 ms
        // pulse, with time over for a wrong second request to show.
        w.advance(6000);
        EXPECT_EQ(w.requests, SCORE_ONCE);
        EXPECT_EQ(level->completed->value(), c.completed);
        EXPECT_EQ(view().playState(), c.completed ? PlayState::Completed : PlayState::Failed);
        if (c.completed) {
            EXPECT_EQ(level->remainingTime, c.remainingMs);
        }
        EXPECT_EQ(w.model().saves, saves + (c.completed ? 1 : 0));
        w.endPlay();
    }
}

TEST_F(GameViewEndingTest, LeavingDuringAnEndingsPulseAsksForNoResultAfterwards) {
    // The pause pop-up's restart and menu ask for another screen while the
    // pulse runs; this screen leaves only once it has faded out.
    for (const char* leaveTo : {"game", "roomOne"}) {
        for (const bool completed : {true, false}) {
            SCOPED_TRACE(std::string(leaveTo) + (completed ? " after a completion" : " after a failure"));
            w.requests.clear();
            auto level = play(30);
            w.advance(10000);
            if (completed) collect(level, 0);
            // A completion needs the 300 ms flight and a failure the 20 s still on the countdown;
            // each then runs 2000 ms into its pulse, leaving 100 ms.
            w.advance(completed ? 300 + 2000 : 20000 + 2000);
            ASSERT_EQ(view().playState(), completed ? PlayState::Completed : PlayState::Failed);
            ASSERT_TRUE(w.requests.empty()) << "the 2100 ms pulse still runs";
            view().parent()->dispatchEvent(
                gaming::events::ViewStateEvent(gaming::events::ViewStateEvent::SWITCH_TO_STATE, leaveTo));
            // Drops what the switch itself may have recorded, so that the check sees only what the
            // ending pulse asks for later.
            w.requests.clear();
            w.advance(300);  // the fade out, past the pulse's end
            EXPECT_TRUE(w.requests.empty());
            w.endPlay();
        }
    }
}

TEST(GameViewMusic, TheGameMusicPlaysThroughPlayAndPauseAndAfterEveryReturnFromTheBackground) {
    PlayWorld w({.loadSounds = true});
    // Unchecked cast: the test runtime's audio must be the recording one, whose call list is
    // matched by prefix below.
    auto& audio = static_cast<platform::runtime::RecordingAudio&>(w.f.rt.runtime().audio());
    const std::string music = "play " + std::string(sounds::GameMusicLodexClass::QUALIFIED_NAME);
    auto calls = [&](const std::string& prefix) {
        int n = 0;
        for (const auto& call : audio.calls()) n += call.starts_with(prefix);
        return n;
    };
    w.startPlay(w.addLevel(60000, 1, PlayWorld::generator({})));
    EXPECT_EQ(calls(music), 1);
    EXPECT_EQ(calls("stop"), 0);
    // Starting from an empty list, the single music call expected below must come from the return
    // to the foreground.
    audio.clearCalls();

    w.model().pause->setValue(true);  // the pause pop-up, as it opens
    w.advance(1000);
    EXPECT_EQ(calls("stop"), 0) << "the music plays on under the pause";
    w.f.rt.runtime().simulateDeactivate();
    w.advance(0);
    EXPECT_EQ(calls("stop"), 1);
    w.f.rt.runtime().simulateActivate();
    w.advance(100);
    EXPECT_EQ(calls(music), 1) << "back, under the pause pop-up";
    w.model().pause->setValue(false);
    EXPECT_TRUE(w.clockRuns());

    // Cleared again, so the one stop counted next belongs to the end of the play and not to the
    // earlier deactivation.
    audio.clearCalls();
    w.endPlay();
    EXPECT_EQ(calls("stop"), 1);
    w.f.rt.runtime().simulateDeactivate();
    w.f.rt.runtime().simulateActivate();
    w.advance(100);
    EXPECT_EQ(calls(music), 0) << "off the stage the screen leaves the music alone";
}

// Whole plays through touches: boxes spawn one at a time and fall, a tap
// opens one, what drops out is tapped in its turn.
class GameViewPlayTest : public GameViewTest {
protected:
    template <class T>
    std::shared_ptr<T> falling() {
        // Returns the first match in child order, or null when no such item is in the layer.
        auto& items = *view().gameContainer;
        for (int i = 0; i < items.numChildren(); ++i)
            if (auto item = std::dynamic_pointer_cast<T>(items.getChildAt(i))) return item;
        return nullptr;
    }
    // Waits for an item of the kind to be well inside the screen, then taps it.
    template <class T>
    void tapNext() {
        std::shared_ptr<T> item;
        // The item is looked up anew in each frame, as the first of its kind may change. The limit
        // of 1000 frames turns a kind that never comes into a failed assertion instead of an
        // endless loop.
        for (int frames = 0; frames < 1000 && !(item && item->y() > 200); ++frames) {
            w.advance(w.frameMs());
            item = falling<T>();
        }
        ASSERT_NE(item, nullptr);
        w.advance(200);  // out of a box, past its rise
        // The position is read after the wait, since the item has moved on in those 200 ms.
        w.tap(item->x(), item->y() - 8);
    }
    std::shared_ptr<model::Level> level(double seconds, int parts, bool partsDrop) {
        // Boxes get the same chance in both variants; partsDrop alone decides whether parts drop
        // out of them.
        const PlayWorld::Chance oneAtATime{1, 1, 1, 0, PlayWorld::UNLIMITED, 1};
        const PlayWorld::Chance always{1, 1, 1, 1, PlayWorld::UNLIMITED, 1};
        const PlayWorld::Chance never{0, 0, 0, 0, PlayWorld::UNLIMITED, 1};
        return w.addLevel(seconds * 1000, parts,
                          PlayWorld::generator({{"paperBoxRandomizer", oneAtATime},
                                                {"giftPartRandomizer", partsDrop ? always : never}}));
    }
};

TEST_F(GameViewPlayTest, APlayIsWonThroughAPauseAndTheNextIsLostEachAskingForTheScoreOnce) {
    auto won = level(60, 2, true);
    w.startPlay(won);
    tapNext<FixtureBox>();
    tapNext<FixtureGift>();
    EXPECT_EQ(won->openedParts.size(), 1u);

    w.model().pause->setValue(true);
    // Needs a box on its way at this moment; its pointer and its height are then compared after 3
    // s of pause.
    auto box = falling<FixtureBox>();
    ASSERT_NE(box, nullptr);
    const double y = box->y();
    w.advance(3000);
    EXPECT_EQ(box->y(), y) << "paused, the items stand still";
    EXPECT_EQ(falling<FixtureBox>(), box) << "and no box comes";
    w.model().pause->setValue(false);

    tapNext<FixtureBox>();
    tapNext<FixtureGift>();
    EXPECT_TRUE(won->completed->value());
    w.advance(3000);
    EXPECT_EQ(w.requests, SCORE_ONCE);
    EXPECT_EQ(w.model().saves, 1);
    // Both rounds of box and part must take less than 10 s of the 60 s countdown.
    EXPECT_GT(won->remainingTime, 50000u);
    w.endPlay();

    // The requests of the won play are dropped so that the lost play's can be compared on their
    // own; the save count is kept and must stay at 1.
    w.requests.clear();
    auto lost = level(8, 1, false);
    w.startPlay(lost);
    tapNext<FixtureBox>();
    tapNext<FixtureCandy>();
    EXPECT_EQ(view().candiesCount(), 1u);
    EXPECT_EQ(counter().textLocalized(), "01");
    // The whole countdown is 8 s and the two taps used some of it, so it surely ends within this
    // step.
    w.advance(8000);
    EXPECT_EQ(view().playState(), PlayState::Failed);
    w.advance(3000);
    EXPECT_EQ(w.requests, SCORE_ONCE);
    EXPECT_FALSE(lost->completed->value());
    EXPECT_EQ(w.model().saves, 1) << "a lost play saves nothing";
}

}  // namespace
}  // namespace corvath::games::brambletap::views
