/*
 * Tests the puzzle splash, which covers a picture with sixteen pieces and hides one at random
 * every 1.5 s. It starts when it is added to the stage and ends through its callback, either on
 * the tick after the last piece or on a tap once the prompt is up. Leaving the stage stops its
 * timer without calling back. The tests drive it through a SplashStage, whose runtime gives them
 * the clock, the frame rate and the taps, and a subclass opens its fields to them.
 */
#include "game/views/splash/GameSplashPuzzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "game/views/splash/ScaleBox.h"
#include "game/views/splash/SplashStage.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timer.h"
#include "platform/vector/classic/MouseEvent.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views::splash {
namespace {

using gaming::components::classic::SymbolElement;
using platform::events::Event;
using platform::vector::SymbolInfo;
using platform::vector::classic::MouseEvent;
using State = GameSplashPuzzle::State;
using test::SplashStage;

// The splash with its fields in view, and a count of its end callback.
class Puzzle : public GameSplashPuzzle {
public:
    // The callback counts in a member that is set to 0 only after the base class has been
    // constructed, so it relies on the base not calling it from its constructor.
    Puzzle() : GameSplashPuzzle([this] { ++ends; }) {}
    int ends = 0;
    using GameSplashPuzzle::forward;
    using GameSplashPuzzle::loadingMessage;
    using GameSplashPuzzle::parts;
    using GameSplashPuzzle::partsOriginal;
    using GameSplashPuzzle::scaleBox;
    using GameSplashPuzzle::timer;

    // Counts over partsOriginal, which keeps all sixteen pieces, while parts loses a piece on each
    // tick.
    int hiddenPieces() const {
        int hidden = 0;
        for (const auto& piece : partsOriginal) hidden += !piece->visible();
        return hidden;
    }
};

// Gives the address of the child's symbol, so tests can compare it with the artwork's constants.
// The result is null when the child is another kind of element, such as the scale box.
const SymbolInfo* symbolOf(const platform::vector::classic::Sprite& container, int index) {
    auto element = std::dynamic_pointer_cast<SymbolElement>(container.getChildAt(index));
    return element ? &element->info() : nullptr;
}

TEST(GameSplashPuzzle, IsBuiltBottomToTopOverAWhiteFillThatFollowsItsSize) {
    SplashStage s;
    auto puzzle = std::make_shared<Puzzle>();
    EXPECT_FALSE(puzzle->readyToRemove());
    EXPECT_FALSE(puzzle->timer->running());
    s.show(puzzle);

    ASSERT_EQ(puzzle->numChildren(), 4);
    EXPECT_EQ(symbolOf(*puzzle, 0), &textures::SplashScreenBackground);
    EXPECT_EQ(symbolOf(*puzzle, 1), &textures::GameName);
    EXPECT_EQ(symbolOf(*puzzle, 2), &textures::SplashScreenLoading);
    EXPECT_EQ(puzzle->getChildAt(3), puzzle->scaleBox);
    auto& box = *puzzle->scaleBox;
    EXPECT_EQ(box.viewWidth(), 538);
    EXPECT_EQ(box.viewHeight(), 538);
    // Eighteen children: the picture at the bottom, the sixteen pieces above it and the grid on
    // top. Piece i is therefore child i + 1, and its symbol's name also counts from 1.
    ASSERT_EQ(box.numChildren(), 18);
    EXPECT_EQ(symbolOf(box, 0), &textures::splash::Puzzle1);
    EXPECT_EQ(symbolOf(box, 17), &textures::splash::PuzzleGrid);
    ASSERT_EQ(puzzle->partsOriginal.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(box.getChildAt(i + 1), puzzle->partsOriginal[i]);
        EXPECT_EQ(symbolOf(box, i + 1)->shortName, "PuzzlePart" + std::to_string(i + 1));
    }

    struct Case {
        double w, h;
    };
    // The stage is resized while the splash is showing, so the one fill must be replaced and not
    // added to. At 576 x 768 the square's side is floor(489.6) = 489, its x is (576 - 489) / 2 =
    // 43.5 and its scale is 489 / 538.
    for (Case c : {Case{576, 768}, Case{400, 600}, Case{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(int(c.w)) + " x " + std::to_string(int(c.h)));
        s.resize(c.w, c.h);
        const auto& fills = puzzle->graphics().fills();
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].rect, (platform::display::Rect{0, 0, c.w, c.h}));
        EXPECT_EQ(fills[0].rgb, 0xFFFFFFu);
        EXPECT_EQ(fills[0].alpha, 1);
        const auto& background = *puzzle->getChildAt(0);
        EXPECT_EQ(background.width(), c.w);
        EXPECT_EQ(background.height(), c.h);
        // The square: 85% of the width, centred, a little below the middle.
        const double side = std::floor(0.85 * c.w);
        EXPECT_EQ(box.width(), side);
        EXPECT_EQ(box.height(), side);
        EXPECT_DOUBLE_EQ(box.scaleX(), side / 538);
        EXPECT_DOUBLE_EQ(box.scaleY(), side / 538);
        EXPECT_DOUBLE_EQ(box.x(), (c.w - side) / 2);
        // The square's centre must lie between 50% and 60% of the height, which is between 384 and
        // 460.8 on a stage 768 high.
        EXPECT_GT(box.y() + side / 2, c.h / 2);
        EXPECT_LT(box.y() + side / 2, c.h * 0.6);
        // The title above the square, the caption below it, both on the stage.
        const auto title = puzzle->getChildAt(1)->getBounds(puzzle.get());
        const auto caption = puzzle->getChildAt(2)->getBounds(puzzle.get());
        EXPECT_GE(title.y, 0);
        EXPECT_LE(title.y + title.height, box.y());
        EXPECT_GE(caption.y, box.y() + side);
        EXPECT_LE(caption.y + caption.height, c.h);
        EXPECT_LE(caption.x + caption.width, c.w);
    }
}

TEST(GameSplashPuzzle, HidesADifferentPieceEachPeriodAndEndsOnTheSeventeenthTick) {
    SplashStage s;
    auto puzzle = std::make_shared<Puzzle>();
    s.show(puzzle);
    puzzle->setAlpha(0);  // invisible, as when it is pre-added: the pieces go all the same
    const double start = s.rt.loop().nowMs();
    EXPECT_EQ(puzzle->state(), State::Showing);
    EXPECT_EQ(puzzle->parts.size(), 16u);

    // Scripts the first two picks. 0.999 * 15 = 14.985 rounds to index 15, and 0.0 gives index 0
    // of the fifteen pieces left. From the third tick on only the number of hidden pieces is
    // checked, not which ones they are.
    platform::runtime::setRandomSequence({0.999, 0.0});
    s.rt.advance(1500);
    EXPECT_FALSE(puzzle->partsOriginal[15]->visible()) << "r 0.999 of 16: the last piece";
    s.rt.advance(1500);
    EXPECT_FALSE(puzzle->partsOriginal[0]->visible()) << "r 0.0 of 15: the first piece";
    for (int tick = 3; tick <= 16; ++tick) {
        s.rt.advance(1500);
        EXPECT_EQ(puzzle->hiddenPieces(), tick) << "each tick hides one more piece";
        EXPECT_EQ(puzzle->parts.size(), 16u - tick);
    }
    EXPECT_EQ(puzzle->ends, 0);

    // The end is due at 17 * 1500 = 25,500 ms. The step is worked out from the start time so that
    // it stops exactly 1 ms before, wherever the earlier advances have left the clock.
    s.rt.advance(start + 25'500 - s.rt.loop().nowMs() - 1);
    EXPECT_EQ(puzzle->ends, 0);
    s.rt.advance(1);  // the seventeenth tick
    EXPECT_EQ(puzzle->ends, 1);
    EXPECT_EQ(puzzle->state(), State::Ended);
    EXPECT_FALSE(puzzle->timer->running());
    // Four more periods, in which a timer that was still running would call back again.
    s.rt.advance(6000);
    EXPECT_EQ(puzzle->ends, 1);
}

TEST(GameSplashPuzzle, ThePieceIndexIsTheNearestWholeNumberToRTimesTheLastIndex) {
    struct Case {
        double r;
        std::size_t count, index;
    };
    // The index is r * (count - 1) rounded to the nearest, with halves going up: 0.04 * 15 = 0.6
    // gives 1, 0.5 * 15 = 7.5 gives 8 and 0.49 * 1 gives 0. As r stays below 1, the result can't
    // pass the last index, and with one piece left it is 0 for any r.
    for (Case c : {Case{0.0, 16, 0}, Case{0.04, 16, 1}, Case{0.5, 16, 8}, Case{0.999, 16, 15},
                   Case{0.0, 1, 0}, Case{0.999, 1, 0}, Case{0.49, 2, 0}, Case{0.5, 2, 1}}) {
        SCOPED_TRACE("r " + std::to_string(c.r) + " of " + std::to_string(c.count));
        EXPECT_EQ(GameSplashPuzzle::pieceIndex(c.r, c.count), c.index);
    }
}

TEST(GameSplashPuzzle, OnlyTheTapPromptTakesATouchDownAndItEndsTheSplashOnce) {
    SplashStage s;
    auto puzzle = std::make_shared<Puzzle>();
    // A call before the splash is on the stage is not remembered: after show() there is still no
    // prompt, and the first tap does nothing to the splash.
    puzzle->readyToRemoveSplash();  // not shown yet: nothing to prompt on
    EXPECT_EQ(puzzle->state(), State::Waiting);
    s.show(puzzle);
    int stageDowns = 0;
    // Counts the touches that reach the stage, which shows whether the splash let a touch through
    // or stopped it.
    auto down = s.rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++stageDowns; });

    s.tap(300, 400);
    EXPECT_EQ(puzzle->ends, 0) << "no prompt yet";
    EXPECT_EQ(stageDowns, 1);

    // Keeps hold of the first caption, because the prompt takes its place in loadingMessage and
    // the test must still see that the old one has left the splash.
    const auto loading = puzzle->loadingMessage;
    puzzle->readyToRemoveSplash();
    puzzle->readyToRemoveSplash();  // a second call changes nothing
    EXPECT_EQ(puzzle->state(), State::Prompting);
    EXPECT_EQ(loading->parent(), nullptr);
    ASSERT_EQ(puzzle->numChildren(), 4);
    EXPECT_EQ(symbolOf(*puzzle, 3), &textures::SplashScreenTapToRemove);
    EXPECT_EQ(puzzle->getChildAt(3), puzzle->loadingMessage);
    EXPECT_TRUE(puzzle->timer->running()) << "the pieces go on vanishing";

    s.tap(5, 5);  // anywhere on the splash
    EXPECT_EQ(puzzle->ends, 1);
    EXPECT_EQ(stageDowns, 1) << "the touch stops at the splash";
    EXPECT_EQ(puzzle->state(), State::Ended);
    EXPECT_FALSE(puzzle->timer->running());

    s.tap(300, 400);
    s.rt.advance(3 * 1500);
    EXPECT_EQ(puzzle->ends, 1) << "neither a later tap nor a later tick ends it again";
    EXPECT_EQ(stageDowns, 2) << "the splash no longer takes touches";
    (void)down;
}

TEST(GameSplashPuzzle, ThePromptBlinksByElapsedTimeWhateverTheFrameRate) {
    SplashStage s;
    auto puzzle = std::make_shared<Puzzle>();
    s.show(puzzle);
    s.rt.runFrames(1);
    puzzle->readyToRemoveSplash();
    auto& caption = *puzzle->loadingMessage;
    EXPECT_EQ(caption.alpha(), 1);
    EXPECT_FALSE(puzzle->forward) << "it fades out first";

    struct Step {
        const char* name;
        double frameSec, alpha;
        bool forward;
    };
    // Alpha changes by 1 per second and turns at both ends. A 0.25 s frame takes 1 to 0.75, and
    // the 1.2 s frame would reach -0.45, so it stops at 0 and turns. Half a second then gives 0.5,
    // and 0.75 s would give 1.25, so it stops at 1 and turns again.
    for (Step step :
         {Step{"250 ms", 0.25, 0.75, false}, Step{"a 1.2 s frame: straight to 0, then back", 1.2, 0, true},
          Step{"500 ms more", 0.5, 0.5, true}, Step{"to 1 and over", 0.75, 1, false}}) {
        SCOPED_TRACE(step.name);
        // Sets the frame rate so that a single frame lasts frameSec, for example 4 frames per
        // second for 0.25 s.
        s.rt.stage().setFrameRate(1 / step.frameSec);
        s.rt.runFrames(1);
        EXPECT_DOUBLE_EQ(caption.alpha(), step.alpha);
        EXPECT_EQ(puzzle->forward, step.forward);
    }
}

TEST(GameSplashPuzzle, ShowingItAgainNeitherStopsItsTimerNorBringsPiecesBackButLeavingTheStageStopsIt) {
    SplashStage s;
    auto puzzle = std::make_shared<Puzzle>();
    s.show(puzzle);
    // With another sprite above it, the splash is no longer on top, so showing it again really has
    // to move it.
    s.host->addChild(std::make_shared<platform::vector::classic::Sprite>());  // something above it
    s.rt.advance(3000);
    EXPECT_EQ(puzzle->hiddenPieces(), 2);

    s.show(puzzle);                                // the shell shows the pre-added splash: moved to the top
    puzzle->dispatchEvent(Event("addedToStage"));  // and a display list that would report it again
    EXPECT_EQ(s.host->getChildIndex(*puzzle), s.host->numChildren() - 1);
    // Two pieces went in the first 3000 ms. Setting up again on the second addition would have put
    // the list back to sixteen.
    EXPECT_EQ(puzzle->parts.size(), 14u);
    s.rt.advance(1500);
    EXPECT_EQ(puzzle->hiddenPieces(), 3) << "on time, from the first addition";
    EXPECT_EQ(puzzle->parts.size(), 13u);

    // The prompt is put up just before the removal, so both the blinking and the piece timer have
    // to stop when the splash leaves the stage.
    puzzle->readyToRemoveSplash();
    s.host->removeElement(puzzle);
    EXPECT_EQ(puzzle->state(), State::Gone);
    EXPECT_FALSE(puzzle->timer->running());
    s.rt.advance(3 * 1500);
    EXPECT_EQ(puzzle->hiddenPieces(), 3);
    EXPECT_EQ(puzzle->loadingMessage->alpha(), 1) << "no blinking off the stage";
    EXPECT_EQ(puzzle->ends, 0);
}

TEST(GameSplashPuzzle, LooksLikeItsReferencePicture) {
    // The stage has the same size as the area read back below, so the picture covers the whole
    // splash.
    SplashStage s(384, 512);
    auto puzzle = std::make_shared<Puzzle>();
    s.show(puzzle);
    s.rt.advance(5 * 1500);  // five pieces gone (the runtime's seed picks them)
    ASSERT_EQ(puzzle->hiddenPieces(), 5);
    // Draws the current state before the pixels are read, so the picture includes the fifth
    // piece's disappearance.
    s.rt.display().renderNow();
    auto shot = s.rt.display().readPixels({0, 0, 384, 512});
    EXPECT_TRUE(support::matchesReference(*shot, "game_splash_puzzle.png"));
}

}  // namespace
}  // namespace corvath::games::brambletap::views::splash
