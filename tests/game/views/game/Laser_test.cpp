/*
 * Checks the red and blue lasers from the tap to the end of their firing, mostly against the wall
 * clock. A laser is dropped, tapped, sent to its line, widened and then fires for 10 s, checking
 * its beam every 300 ms. Watched notes the time of each check, and the fixture's helpers bring a
 * laser to the point where it fires, so a test can advance exactly to a check and see what was
 * opened or collected. Many tests stop the game clock meanwhile: items then hang where they were
 * dropped, but the checks go on. Uses are counted by the generator's randomizers, and the hum is
 * one sound shared by all lasers.
 */
#include "game/views/game/Laser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/audio/AudioBundle.h"
#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/components/Timer.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/views/GameView.h"
#include "game/views/game/BlueLaser.h"
#include "game/views/game/RedLaser.h"
#include "game/views/game/TimeMinus.h"
#include "game/views/game/TimePlus.h"
#include "game/views/game/boxes/BoxWorld.h"
#include "game/views/game/boxes/GreenPaperBox.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/TNTBox.h"
#include "game/views/game/boxes/WoodBox.h"
#include "game/views/game/boxes/YellowPaperBox.h"
#include "game/views/game/gifts/Candy.h"
#include "game/views/game/gifts/GiftPart.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/RecordingAudio.h"

namespace corvath::games::brambletap::views::game {
namespace {

using boxes::test::BoxWorld;
using factories::GameFactory;
using factories::support::Randomizer;
using views::test::PlayWorld;

// Milliseconds with their fraction kept, since some tests stop a single microsecond before an
// event.
double now() {
    return static_cast<double>(platform::runtime::Clock::current().nowMicros()) / 1000;
}

// A laser that notes the wall-clock time of each of its checks and lets the
// test see its beam.
template <class Kind>
class Watched : public Kind {
public:
    // Each instantiation needs a class name of its own, chosen at compile time from the kind it
    // derives from. A kind other than the red laser gets the blue name.
    static constexpr std::string_view QUALIFIED_NAME =
        Kind::QUALIFIED_NAME == ItemClasses::RED_LASER
            ? "com.corvath.games.brambletap.test::WatchedRedLaser"
            : "com.corvath.games.brambletap.test::WatchedBlueLaser";
    // The real laser is registered as the base, so the watched class still counts as that kind
    // where classes are matched through their bases.
    static void describeClass(emberlith::core::utils::ClassBuilder<Watched>& c) {
        c.template base<Kind>().template constructor<GameView*>();
    }
    explicit Watched(GameView* game) : Kind(game) {}

    using Laser::laserAnim;
    // Grows over all firings of one object and is not emptied between them, so a test that fires a
    // laser twice must sort the times itself.
    std::vector<double> checks;

protected:
    void checkCollision() override {
        // Noted before the real check runs, so the time stands whatever that check goes on to do.
        checks.push_back(now());
        Kind::checkCollision();
    }
};

// A running play on a 768 x 1024 stage with the item textures loaded and
// both lasers' randomizers present.
class LaserTest : public ::testing::Test {
protected:
    // The randomizers must be there before a laser ends, as the tests read its use from their
    // counts. Registering the watched classes makes the factory hand them out as well; dropped()
    // makes its lasers without the factory.
    LaserTest() {
        for (auto slot :
             {&factories::LevelFactory::redLaserRandomizer, &factories::LevelFactory::blueLaserRandomizer})
            b.generator().*slot = std::make_shared<Randomizer>(0, 0, 0, 1, PlayWorld::UNLIMITED, 1);
        b.view().factory->regGameItem<Watched<RedLaser>>(GameFactory::Getter::RedLaser);
        b.view().factory->regGameItem<Watched<BlueLaser>>(GameFactory::Getter::BlueLaser);
    }

    // A laser of the kind out of a box at (x, y), past its rise.
    template <class Kind>
    std::shared_ptr<Watched<Kind>> dropped(double x, double y) {
        // With a ratio of 0 the laser does not spread sideways, so it stays at x; the 400 ms take
        // it through the rise.
        auto laser = std::make_shared<Watched<Kind>>(&b.view());
        laser->drop(x, y, 0);
        b.w.advance(400);
        return laser;
    }
    // Taps the laser and runs the frames until it fires; gives that time.
    double fire(Laser& laser) {
        // The time is read after the tap, which itself runs a frame; the tests that compute firing
        // times take that frame off.
        b.tapOn(laser);
        const double tapped = now();
        while (!laser.isFiring() && now() - tapped < 2000) b.w.advance(b.w.frameMs());
        // Also reached when 2 s pass without firing, so the result is a firing time only if the
        // laser did fire.
        return now();
    }
    // A tap on the middle of the laser, where its hit square is.
    void tapMiddle(const Laser& laser) {
        // x less the pivot is the left edge, so half the width added gives the middle at any
        // width, narrow or fully widened.
        b.w.tap(laser.x() - laser.pivotX() + laser.width() / 2, laser.y() - 8);
    }
    std::shared_ptr<emberlith::core::audio::IAudio> hum() {
        return emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->laserSound();
    }
    // Sounds still playing: the game music and the hum (which lasts 11 s), and
    // a short sound for half a second.
    int channels() {
        // The cast needs the runtime's audio to be the recording one, which can count its active
        // channels.
        return static_cast<platform::runtime::RecordingAudio&>(b.w.f.rt.runtime().audio()).activeChannels();
    }
    template <class T>
    std::shared_ptr<T> item(GameFactory::ItemPtr (GameFactory::*getter)(), double x, double y) {
        // Unchecked: T has to be the class that the given getter makes.
        auto made = std::static_pointer_cast<T>((*b.view().factory.*getter)());
        made->drop(x, y, 0);
        return made;
    }
    std::shared_ptr<model::Level> level() { return b.w.model().room->selectedLevel->valueAs<model::Level>(); }

    BoxWorld b{true};
};

TEST_F(LaserTest, ARedLaserGoesToItsLineWidensFiresChecksBlinksAndEndsOnTime) {
    auto& uses = *b.generator().redLaserRandomizer;
    // Counts the laser as shown first, as the generator would for one it put into play.
    uses.show();
    auto laser = dropped<RedLaser>(300, 700);
    b.tapOn(*laser);
    const double tapped = now();
    b.w.advance(Laser::MOVE_MS - b.w.frameMs());  // the tap's frame moves it too
    // Centred on the line, 1 % of the layer wide (in whole pixels).
    EXPECT_DOUBLE_EQ(laser->x() - laser->pivotX() + laser->width() / 2, 384);
    EXPECT_DOUBLE_EQ(laser->y(), 312);
    // 1 % of 768 is 7.68, cut to 7.
    EXPECT_DOUBLE_EQ(laser->width(), 7);
    EXPECT_FALSE(laser->isFiring());
    b.w.advance(Laser::WIDEN_MS);
    EXPECT_TRUE(laser->isFiring());
    const double fired = now();
    // Moving and widening take 750 ms together; one frame is missing because the clock was read
    // after the tap's own frame.
    EXPECT_DOUBLE_EQ(fired - tapped, 750 - b.w.frameMs());
    EXPECT_DOUBLE_EQ(laser->width(), 768);
    EXPECT_DOUBLE_EQ(laser->x() - laser->pivotX(), 0);
    EXPECT_TRUE(laser->laserAnim->visible());
    EXPECT_EQ(b.sounds("laserSound"), 1);

    // Ends a microsecond before the first blink, so that the next tiny step alone must start it.
    b.w.advance(5000 - 0.001);
    EXPECT_EQ(laser->laserAnim->alpha(), 1);
    b.w.advance(0.001);
    EXPECT_DOUBLE_EQ(laser->laserAnim->alpha(), b.w.frameMs() / Laser::BLINK_MS)
        << "the first blink: from 0, a frame into its fade";
    // Together with the steps before, this stops a microsecond short of 10 s of firing. The use
    // must not be counted until the laser ends.
    b.w.advance(5000 - 0.001);
    EXPECT_TRUE(laser->isActive());
    EXPECT_EQ(uses.currentCount, 0u);
    b.w.advance(0.001);
    EXPECT_FALSE(laser->isActive());
    EXPECT_EQ(uses.currentCount, 1u) << "the use, at the end of life";
    std::vector<double> expected;
    // The last check falls at 33 x 300 = 9900 ms; a 34th, at 10200 ms, would come after the
    // laser's end.
    for (int i = 1; i <= 33; ++i) expected.push_back(fired + 300 * i);
    EXPECT_EQ(laser->checks, expected);
    // A further second shows that no check is left running after the end.
    b.w.advance(1000);
    EXPECT_EQ(laser->checks.size(), 33u);
}

// The game juggler stands after the firing began, so what the tests put in
// the beam hangs there; the checks go on, on the wall clock.
TEST_F(LaserTest, ARedBeamOpensTheBoxesCentredBetween272And392AtTheNextCheck) {
    auto laser = dropped<RedLaser>(300, 700);
    const double fired = fire(*laser);
    // Stopped only once the laser fires, for its way to the line needs the running clock.
    b.view().stopClock();
    struct Case {
        double y;
        bool opens;
    };
    // Half a pixel on either side of each edge, so that a shift of one pixel in either would show.
    const Case cases[] = {{271.5, false}, {272.5, true}, {391.5, true}, {392.5, false}};
    std::vector<std::shared_ptr<boxes::RedPaperBox>> placed;
    for (const Case& c : cases) {
        placed.push_back(b.make<boxes::RedPaperBox>());
        // The list has already grown by this box, so they stand at x = 300, 400, 500 and 600, side
        // by side; only y differs in meaning.
        placed.back()->drop(200 + 100 * placed.size(), c.y, 0);
    }
    // Advances to the exact time of the first check, so one check has to be enough.
    b.w.advance(fired + 300 - now());
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(cases[i].y);
        EXPECT_EQ(placed[i]->parent() == nullptr, cases[i].opens);
    }
}

TEST_F(LaserTest, WhatARedBeamCrossesOpensInOneCheckWhateverItHoldsOrDrops) {
    auto laser = dropped<RedLaser>(300, 700);
    const double fired = fire(*laser);
    b.view().stopClock();
    struct Case {
        const char* name;
        // Called in the loop just before its own check, so the items of a later case are not yet
        // in the beam during an earlier one.
        std::function<std::vector<std::shared_ptr<GameItem>>()> place;  // what is put in the beam
        std::function<void()> expect;
    };
    auto bystander = b.make<boxes::WoodBox>();
    // Stays for the whole test: it would freeze if the trap went off, and would leave the layer if
    // the beam reached too far.
    bystander->drop(300, 700, 0);  // out of the beam
    const Case cases[] = {
        {"a metal box with its five taps due",
         [&] {
             auto box = b.make<boxes::MetalBox>();
             box->drop(384, 330, 0);
             return std::vector<std::shared_ptr<GameItem>>{box};
         },
         [&] { EXPECT_EQ(b.randomizer(&factories::LevelFactory::metalBoxRandomizer).currentCount, 1u); }},
        {"a trapped box",
         [&] {
             auto box = b.make<boxes::RedPaperBox>();
             box->snowBlastActivated = true;
             box->drop(384, 330, 0);
             return std::vector<std::shared_ptr<GameItem>>{box};
         },
         [&] { EXPECT_FALSE(bystander->isFrozen()) << "nothing freezes"; }},
        {"a TNT box",
         [&] {
             auto tnt = b.make<boxes::TNTBox>();
             tnt->drop(384, 330, 0);
             // At y = 480 the beam cannot open it, so its disappearance shows that the blast ran
             // within the same check.
             auto near = b.make<boxes::WoodBox>();  // out of the beam, within the blast
             near->drop(384, 480, 0);
             return std::vector<std::shared_ptr<GameItem>>{tnt, near};
         },
         [&] { EXPECT_EQ(b.randomizer(&factories::LevelFactory::tntBoxRandomizer).currentCount, 1u); }},
        {"two neighbours",
         [&] {
             auto left = b.make<boxes::GreenPaperBox>();
             auto right = b.make<boxes::YellowPaperBox>();
             left->drop(340, 330, 0);
             right->drop(420, 330, 0);
             return std::vector<std::shared_ptr<GameItem>>{left, right};
         },
         {}},
        {"a box that splits once",
         [&] {
             // Put in only now, so that the splitting rule is new to this case and the trapped red
             // box before it opens without it.
             b.generator().paper3BoxRandomizer = std::make_shared<Randomizer>(1, 1, 1, 1, 1, 1);
             auto box = b.make<boxes::RedPaperBox>();
             box->drop(384, 330, 0);
             return std::vector<std::shared_ptr<GameItem>>{box};
         },
         [&] {
             EXPECT_EQ(b.randomizer(&factories::LevelFactory::paper3BoxRandomizer).currentCount, 1u);
             // The cases share one play, so the count adds up: 1 trapped box, 2 neighbours, then
             // this box and its 3, which makes 7.
             EXPECT_EQ(b.randomizer(&factories::LevelFactory::paperBoxRandomizer).currentCount, 7u)
                 << "the box and its three, after the trapped box and the neighbours";
         }},
    };
    // Each case gets the next check, 300 ms after the last. Five cases end 1500 ms into the
    // firing, long before the first blink at 5 s.
    double check = fired + 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = c.place();
        b.w.advance(check - now());
        for (const auto& item : items) EXPECT_EQ(item->parent(), nullptr);
        // Also catches boxes that an opened box dropped into the beam, which the list of placed
        // items does not hold.
        for (const auto& item : b.items())
            EXPECT_FALSE(item->isKindOf(ItemClasses::BOX) && item->y() > 272 && item->y() < 392)
                << item->classRef()->qualifiedName() << " left in the beam";
        if (c.expect) c.expect();
        check += 300;
    }
    EXPECT_EQ(bystander->parent(), &b.layer());
}

TEST_F(LaserTest, BoxesThatKeepSplittingInARedBeamOpenOverSeveralChecks) {
    b.generator().paper3BoxRandomizer = std::make_shared<Randomizer>(1, 1, 1, 1, PlayWorld::UNLIMITED, 1);
    auto laser = dropped<RedLaser>(300, 700);
    const double fired = fire(*laser);
    b.view().stopClock();
    // No pointer is kept, as the layer holds the box. Whatever it splits into is seen through the
    // paper count alone.
    b.make<boxes::RedPaperBox>()->drop(384, 330, 0);
    auto& paper = b.randomizer(&factories::LevelFactory::paperBoxRandomizer);
    b.w.advance(fired + 300 - now());
    // A copy, because paper is a reference whose count moves on with the next check.
    const auto first = paper.currentCount;
    EXPECT_GT(first, 0u);
    // One pass may take the box placed here and a limited number of those added while it runs.
    // Without such a limit, boxes that split again and again could keep a single check from
    // ending.
    EXPECT_LE(first, Laser::MAX_ADDED_PER_PASS + 1) << "the pass ends";
    b.w.advance(300);
    EXPECT_GT(paper.currentCount, first) << "the next check goes on";
}

TEST_F(LaserTest, ABlueBeamCollectsWhatIsNotABoxBelow622FrozenOrNot) {
    b.generator().timerMinusRandomizer = std::make_shared<Randomizer>(0, 0, 0, 1, PlayWorld::UNLIMITED, 1);
    auto laser = dropped<BlueLaser>(300, 600);
    const double fired = fire(*laser);
    EXPECT_DOUBLE_EQ(laser->y(), 662);
    b.view().stopClock();
    // Read after the clock has stopped, so that any change found later comes from the items and
    // not from time running down.
    const double left = b.w.countdown().currentTime();
    struct Case {
        const char* name;
        std::shared_ptr<GameItem> item;
        bool collected;
    };
    // Given a part of the level, because collecting it must open that part; frozen as well, to
    // show that a beam needs no tap to thaw it first.
    auto frozen = item<gifts::GiftPart>(&GameFactory::getGiftPart, 600, 800);
    frozen->setPart(level()->parts[0]);
    frozen->freeze();
    auto box = b.make<boxes::RedPaperBox>();
    box->drop(300, 700, 0);
    // The two candies lie half a pixel on either side of 622, the edge from which the beam
    // collects.
    const Case cases[] = {
        {"a candy centred at 621.5", item<gifts::Candy>(&GameFactory::getCandy, 200, 621.5), false},
        {"a candy centred at 622.5", item<gifts::Candy>(&GameFactory::getCandy, 400, 622.5), true},
        {"a box", box, false},
        {"a time minus", item<TimeMinus>(&GameFactory::getTimeMinus, 500, 700), true},
        {"a frozen toy part", frozen, true},
    };
    b.w.advance(fired + 300 - now());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->parent() == nullptr, c.collected);
    }
    EXPECT_DOUBLE_EQ(b.w.countdown().currentTime(), left - 10) << "the time minus costs 10 s";
    // The one part opened is the frozen toy's, so it was truly picked and not merely taken off the
    // layer.
    EXPECT_EQ(level()->openedParts.size(), 1u);
}

TEST_F(LaserTest, ABlueBeamSendsAFallingRedLaserToItsLineAndTheTwoShareOneHum) {
    auto blue = dropped<BlueLaser>(300, 600);
    const double blueFired = fire(*blue);
    // It is not tapped: only the blue beam's check can send it off. From 900 it rises to 750,
    // still below 622.
    auto red = dropped<RedLaser>(450, 900);  // below the blue line after its rise
    while (!red->isFiring() && now() < blueFired + 2000) b.w.advance(b.w.frameMs());
    ASSERT_TRUE(red->isFiring()) << "collected, it went to its own line";
    EXPECT_DOUBLE_EQ(red->y(), 312);
    EXPECT_EQ(channels(), 3) << "the music and two hums";

    // At this time the blue laser has started to blink but the red one, which fired later, has
    // not, so a muted hum must come from the blue one.
    b.w.advance(blueFired + 5100 - now());
    ASSERT_TRUE(red->isFiring());
    EXPECT_EQ(hum()->volume(), 0) << "the blue blink's end mutes the red laser too";
    b.w.advance(blueFired + 10000 - now());
    EXPECT_FALSE(blue->isActive());
    EXPECT_TRUE(red->isFiring());
    EXPECT_EQ(channels(), 1) << "one laser's end silences both";
    // The red laser fired within about 2 s of the blue one, so its own 10 s are over by now,
    // although the hum ended earlier.
    b.w.advance(2000);
    EXPECT_FALSE(red->isActive());
    EXPECT_EQ(b.generator().blueLaserRandomizer->currentCount, 1u);
    EXPECT_EQ(b.generator().redLaserRandomizer->currentCount, 1u);
}

TEST_F(LaserTest, ALaserThatFiredBeforeAndLeavesTheScreenUnfiredLeavesTheHumOfAnotherAlone) {
    auto earlier = dropped<RedLaser>(300, 700);
    fire(*earlier);
    // Lets the first laser live out its whole firing, so that it carries whatever a past firing
    // leaves in the object.
    b.w.advance(Laser::LIFE_SEC * 1000);
    ASSERT_FALSE(earlier->isActive());
    auto firing = dropped<RedLaser>(300, 700);
    fire(*firing);
    // The same object falls again but is not tapped; 3 s are enough for it to leave the screen
    // unfired. Its release must not stop a hum that now belongs to the other laser.
    earlier->drop(500, 800, 0);
    b.w.advance(3000);
    ASSERT_FALSE(earlier->isActive()) << "missed";
    EXPECT_TRUE(firing->isFiring());
    EXPECT_EQ(channels(), 2) << "the music and the hum";
}

TEST_F(LaserTest, OnceTappedALaserIgnoresTapsAndFreezesWhileATrapStillFreezesAFallingOne) {
    auto laser = dropped<RedLaser>(300, 700);
    auto falling = dropped<BlueLaser>(500, 700);
    b.tapOn(*laser);
    const double tapped = now();
    for (double at : {100.0, 600.0, 2000.0}) {  // moving, widening, firing
        SCOPED_TRACE(at);
        b.w.advance(tapped + at - now());
        // Aimed afresh each time, as the laser's place and width differ at the three moments.
        tapMiddle(*laser);
        laser->freeze();
        EXPECT_FALSE(laser->isFrozen());
    }
    // The same call does freeze a laser that was not tapped, so the refusals above come from the
    // tap and not from the kind of item.
    falling->freeze();
    EXPECT_TRUE(falling->isFrozen());
    EXPECT_EQ(b.sounds("laserSound"), 1);
    ASSERT_FALSE(laser->checks.empty());
    // Firing comes 750 ms after the tap less the tap's own frame, and the first check 300 ms
    // later. A later tap that started the road again would move this time.
    EXPECT_DOUBLE_EQ(laser->checks[0], tapped + 750 - b.w.frameMs() + 300) << "on its first road's time";
}

TEST_F(LaserTest, ALaserReleasedByTheEndOfAPlayIsSilentAndNothingOfThatFiringActsLater) {
    // Keeps the first play's generator, since its count is read after a second play has begun.
    auto first = b.view().levelFactory;
    auto laser = dropped<BlueLaser>(300, 600);
    const double fired = fire(*laser);
    // The three parts hang below the blue line, at y = 900 before their rise, and complete the
    // level when the beam has collected them, without a tap.
    for (int i = 0; i < 3; ++i)  // the level's parts, collected by the beam
        item<gifts::GiftPart>(&GameFactory::getGiftPart, 200 + 150 * i, 900)->setPart(level()->parts[i]);
    while (b.view().playState() != GameView::PlayState::Completed && now() < fired + 2000)
        b.w.advance(b.w.frameMs());
    ASSERT_EQ(b.view().playState(), GameView::PlayState::Completed);
    EXPECT_FALSE(laser->isActive());
    // Half a second lets short sounds run out, leaving the music as the one channel.
    b.w.advance(500);  // the parts' sounds
    EXPECT_EQ(channels(), 1) << "the hum stopped";

    b.w.endPlay();
    b.w.startPlay(level());
    // The very same object is used again, so a timer left by the first firing would act on the
    // second.
    laser->drop(300, 600, 0);
    b.w.advance(400);
    const double again = fire(*laser);
    // The second firing has to begin inside the 10 s of the first; otherwise the first one's end
    // would fall outside it and the next check would prove nothing.
    ASSERT_LT(again, fired + 10000);
    b.w.advance(fired + 10000 + 1 - now());
    EXPECT_TRUE(laser->isFiring()) << "the first firing's end of life does nothing";
    EXPECT_EQ(first->blueLaserRandomizer->currentCount, 0u) << "a laser released by the play is no use";
    b.w.advance(again + 10000 - now());
    EXPECT_FALSE(laser->isActive());
    // The list also holds the checks of the first firing, hence the comparison with the second
    // start. Those after it must lie on multiples of 300 ms from it; a check left over from the
    // first would fall off that grid or raise the count beyond 33.
    for (double check : laser->checks) {
        if (check > again) {
            EXPECT_DOUBLE_EQ(std::fmod(check - again, 300), 0) << check - again;
        }
    }
    EXPECT_EQ(std::count_if(laser->checks.begin(), laser->checks.end(), [&](double t) { return t > again; }),
              33);
}

TEST_F(LaserTest, WhileItsBeamIsInvisibleABlueLaserCollectsNothing) {
    auto laser = dropped<BlueLaser>(300, 600);
    const double fired = fire(*laser);
    // The second blink fades the beam out; it stays out for about 0.5 s.
    while (!(now() > fired + 5300 && laser->laserAnim->alpha() == 0)) b.w.advance(b.w.frameMs());
    auto candy = item<gifts::Candy>(&GameFactory::getCandy, 384, 900);  // below the line for 1.7 s
    // Remembered so that the end can show that checks did run while the beam was out.
    const auto checks = laser->checks.size();
    while (laser->laserAnim->alpha() == 0) b.w.advance(b.w.frameMs());
    // Without this the candy might have stayed simply because no check fell into the gap.
    EXPECT_GT(laser->checks.size(), checks);
    EXPECT_EQ(candy->parent(), &b.layer()) << "no check took it";
    // One whole interval between checks, so at least one check meets a visible beam while the
    // candy is still there.
    b.w.advance(300);
    EXPECT_EQ(candy->parent(), nullptr);
}

TEST_F(LaserTest, APauseHoldsTheBeamsFramesAndFadesButNotItsChecksNorItsLife) {
    auto laser = dropped<RedLaser>(300, 700);
    const double fired = fire(*laser);
    b.w.model().pause->setValue(true);
    // The frame at which the pause caught the beam; it must be the same some 8 s later.
    const int frame = laser->laserAnim->currentFrame();
    auto box = b.make<boxes::RedPaperBox>();
    box->drop(384, 330, 0);
    b.w.advance(fired + 300 - now());
    EXPECT_EQ(box->parent(), nullptr) << "opened under the pause";
    b.w.advance(fired + 5000 - now());
    // A blink starts from 0 and then fades in, so the pause, which holds the fade, leaves the beam
    // at 0.
    EXPECT_EQ(laser->laserAnim->alpha(), 0) << "the first blink's fade has begun";
    b.w.advance(3000);
    EXPECT_EQ(laser->laserAnim->alpha(), 0) << "and stands";
    EXPECT_EQ(laser->laserAnim->currentFrame(), frame);
    b.w.advance(fired + 10000 - now());
    EXPECT_FALSE(laser->isActive()) << "on time";
    // The same 33 as in an unpaused firing: checks and life follow the wall clock throughout.
    EXPECT_EQ(laser->checks.size(), 33u);
}

TEST_F(LaserTest, AfterAFailureTheChecksGoOnButChangeNothingInThePlay) {
    auto laser = dropped<BlueLaser>(300, 600);
    const double fired = fire(*laser);
    auto& clock = b.w.countdown();
    // Takes off exactly the time that is left, which brings the countdown to 0 and fails the play
    // while the laser goes on firing.
    clock.appendTime(-clock.currentTime());
    ASSERT_EQ(b.view().playState(), GameView::PlayState::Failed);
    auto part = item<gifts::GiftPart>(&GameFactory::getGiftPart, 300, 800);
    part->setPart(level()->parts[0]);
    auto plus = item<TimePlus>(&GameFactory::getTimePlus, 500, 800);
    // Two checks, at 300 and 600 ms, have passed by now.
    b.w.advance(fired + 600 - now());
    // Both items are taken off the layer as usual, but the part opens nothing and the time plus
    // adds no time.
    EXPECT_EQ(part->parent(), nullptr);
    EXPECT_EQ(plus->parent(), nullptr);
    EXPECT_TRUE(level()->openedParts.empty());
    EXPECT_EQ(clock.currentTime(), 0);
    b.w.advance(3000);
    // The whole list is compared, so collecting after the failure must have caused no request of
    // its own, and the failure itself has asked for the score once.
    EXPECT_EQ(b.w.requests, (std::vector<std::string>{"closePoPup pause", "switchToState score"}));
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game
