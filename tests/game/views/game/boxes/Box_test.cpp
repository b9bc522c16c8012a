/*
 * Runs the boxes through their whole life: spawned, damaged stage by stage, frozen and thawed,
 * opened by a tap or a blast, and returned to the pool. Tables of spawners and randomizer slots
 * let one test body cover many kinds, while single tests follow the clips, the trap and its
 * snowfall closely. Most checks compare counts, so sounds and bursts left over from earlier steps
 * are discarded just before the step under test. Time moves only when a test advances it or sends
 * a touch.
 */
#include "game/views/game/boxes/Box.h"

#include <gtest/gtest.h>

#include <memory>

#include "BoxWorld.h"
#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/components/Particle.h"
#include "game/factories/GameFactory.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/game/boxes/EnergyBox.h"
#include "game/views/game/boxes/FadeBox.h"
#include "game/views/game/boxes/GreenPaperBox.h"
#include "game/views/game/boxes/GreenShieldBox.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/RedShieldBox.h"
#include "game/views/game/boxes/TNTBox.h"
#include "game/views/game/boxes/WoodBox.h"
#include "game/views/game/boxes/YellowPaperBox.h"
#include "game/views/game/boxes/YellowShieldBox.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using factories::LevelFactory;
using test::BoxWorld;
using Slot = LevelFactory::RandomizerSlot;
using test::Spawn;
using test::spawner;

// isKindOf adds 1 for a candy and 0 for another item.
int candiesOn(BoxWorld& b) {
    int n = 0;
    for (const auto& item : b.items()) n += item->isKindOf(ItemClasses::CANDY);
    return n;
}

// A box that opens by taps alone. taps is the number needed to open it, which is also its number
// of clips, one per damage stage; trapped arms the snow blast before the first tap.
struct Plain {
    const char* name;
    Spawn spawn;
    Slot slot;
    std::uint32_t taps;
    bool trapped;
};

TEST(Box, APlainBoxOpensAfterItsTapsAndATrappedOneFreezesInsteadOnItsLastTap) {
    for (const Plain& c : {
             Plain{"red paper", spawner<RedPaperBox>(), &LevelFactory::paperBoxRandomizer, 1, false},
             Plain{"green paper", spawner<GreenPaperBox>(), &LevelFactory::paperBoxRandomizer, 1, false},
             Plain{"yellow paper", spawner<YellowPaperBox>(), &LevelFactory::paperBoxRandomizer, 1, false},
             Plain{"trapped paper", spawner<YellowPaperBox>(), &LevelFactory::paperBoxRandomizer, 1, true},
             Plain{"wood", spawner<WoodBox>(), &LevelFactory::woodBoxRandomizer, 2, false},
             Plain{"metal", spawner<MetalBox>(), &LevelFactory::metalBoxRandomizer, 5, false},
             Plain{"trapped metal", spawner<MetalBox>(), &LevelFactory::metalBoxRandomizer, 5, true},
         }) {
        SCOPED_TRACE(c.name);
        BoxWorld b;
        auto box = c.spawn(b, 384);
        // The box is spawned by hand, so show() must count it by hand. Opened or fired as a trap,
        // it has to bring showCount back to 0; only the opened one counts as a use.
        auto& kind = b.randomizer(c.slot);
        kind.show();  // spawned by the generator
        box->snowBlastActivated = c.trapped;
        EXPECT_EQ(box->numClips(), c.taps);
        // Covers the damaging taps. A metal box goes through clips 1 to 4 here and opens on its
        // fifth tap; a paper box has one stage, so the loop does not run.
        for (std::uint32_t tap = 1; tap < c.taps; ++tap) {
            b.tapOn(*box);
            EXPECT_EQ(box->clipIndex(), tap) << "each tap but the last damages it";
            EXPECT_TRUE(box->isActive());
            EXPECT_FALSE(box->isFrozen());
        }
        // From here the sounds belong to the last tap alone.
        b.clearSounds();
        b.tapOn(*box);
        EXPECT_FALSE(box->isActive());
        EXPECT_EQ(box->parent(), nullptr);
        EXPECT_EQ(kind.showCount, 0u);
        if (c.trapped) {
            EXPECT_EQ(kind.currentCount, 0u) << "a fired trap is a miss";
            EXPECT_EQ(candiesOn(b), 0) << "and drops nothing";
            EXPECT_EQ(b.sounds("freezeSound"), 1);
            EXPECT_TRUE(box->isFrozen()) << "the trap freezes its own box too";
        } else {
            EXPECT_EQ(kind.currentCount, 1u);
            EXPECT_GE(candiesOn(b), 1);
            EXPECT_EQ(b.sounds("freezeSound"), 0);
        }
    }
}

TEST(Box, AFreezeStopsTheStageAThawPlaysItOnAndTheFrameCarriesOverToTheNextStage) {
    // The item textures are loaded because the test depends on the real number of frames in a
    // stage.
    BoxWorld b(true);
    auto metal = b.spawn<MetalBox>(300);
    b.tapOn(*metal);
    b.tapOn(*metal);
    ASSERT_EQ(metal->clipIndex(), 2u) << "its third stage";
    ASSERT_EQ(metal->clip(2)->numFrames(), 13);
    EXPECT_TRUE(metal->clip(2)->isPlaying());

    metal->freeze();
    EXPECT_FALSE(metal->clip(2)->isPlaying());
    EXPECT_TRUE(metal->clip(2)->visible()) << "the stopped stage stays in sight";
    // Freezing stops the clip but not the fall, so y must still grow over half a second.
    const double y = metal->y();
    b.w.advance(500);
    EXPECT_GT(metal->y(), y) << "a frozen box falls on";
    b.tapOn(*metal);
    EXPECT_FALSE(metal->isFrozen());
    EXPECT_EQ(metal->clipIndex(), 2u) << "the tap only thawed it";
    EXPECT_TRUE(metal->clip(2)->isPlaying());
    // The second tap after the freeze is the first one to do damage: the box goes from stage 2 to
    // stage 3.
    b.tapOn(*metal);
    EXPECT_EQ(metal->clipIndex(), 3u);

    // Frame 7 is set by hand so that the carry-over shows: a stage starting afresh would be at 0.
    // At 20 frames per second, 50 ms is one frame, hence 8 below.
    metal->clip(3)->setCurrentFrame(7);
    b.tapOn(*metal);
    ASSERT_EQ(metal->clipIndex(), 4u);
    EXPECT_EQ(metal->clip(4)->currentFrame(), 7) << "the next stage starts on the frame shown";
    EXPECT_FALSE(metal->clip(3)->visible());
    EXPECT_TRUE(metal->clip(4)->visible());
    b.w.advance(50);
    EXPECT_EQ(metal->clip(4)->currentFrame(), 8) << "20 frames per second of game time";

    metal->release();
    EXPECT_TRUE(metal->clip(4)->visible()) << "pooled with its last stage shown";
    EXPECT_FALSE(metal->clip(4)->isPlaying());
    // Takes the box out of the pool again, as the game would, before it is started for a second
    // fall.
    ASSERT_EQ(b.view().factory->getMetalBox(), metal);
    // Supplies the draws start() makes, so the second fall begins in the middle of the range.
    platform::runtime::setRandomSequence({0.5, 0});
    metal->start();
    EXPECT_EQ(metal->clipIndex(), 0u) << "every fall starts whole";
    EXPECT_FALSE(metal->clip(4)->visible());
    EXPECT_TRUE(metal->clip(0)->isPlaying());
}

TEST(Box, ATrapFreezesEveryItemButShieldBoxesSnowsAndPointsTheFreezeHintAtTheMiddleItem) {
    BoxWorld b;
    auto trap = b.spawn<WoodBox>(200);
    // No time passes for these three, so the trap has fallen for a second while they have just
    // started, spread out in x.
    auto shield = b.spawn<RedShieldBox>(300, 0);
    auto metal = b.spawn<MetalBox>(400, 0);
    auto tnt = b.spawn<TNTBox>(500, 0);
    trap->snowBlastActivated = true;
    // A wood box needs two taps. This one does the damage, the bursts so far are then discarded,
    // and the next tap fires the trap.
    b.tapOn(*trap);
    b.bursts();
    b.tapOn(*trap);

    EXPECT_FALSE(trap->isActive());
    // The getter also removes the box from the pool, which leaves it to this test to start again
    // at the end.
    EXPECT_EQ(b.view().factory->getWoodBox(), trap) << "back in the pool";
    EXPECT_TRUE(trap->isFrozen());
    EXPECT_TRUE(metal->isFrozen());
    EXPECT_TRUE(tnt->isFrozen());
    EXPECT_FALSE(shield->isFrozen());

    const auto effects = b.bursts();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "snowBlast"), effects.end());
    std::shared_ptr<gaming::components::Particle> snow;
    // The snowfall is told from the short bursts by its particles living longer than 1 s.
    for (int i = 0; i < b.view().numChildren(); ++i)
        if (auto p = std::dynamic_pointer_cast<gaming::components::Particle>(b.view().getChildAt(i)))
            if (p->config().lifespan > 1) snow = p;
    ASSERT_NE(snow, nullptr) << "a snowfall over the screen";
    // With the game clock stopped, a full second must not bring the snow any closer.
    b.view().stopClock();
    b.w.advance(1000);
    EXPECT_FALSE(snow->isEmitting()) << "it waits for game time";
    b.view().resumeClock();
    // Game time since the trap is 280 ms here and 320 ms after the next step, on either side of
    // the 300 ms start. 4900 ms more make 5220 ms, still inside the 5 s of snow; the last 100 ms
    // pass its end at 5300 ms.
    b.w.advance(280);
    EXPECT_FALSE(snow->isEmitting());
    b.w.advance(40);
    EXPECT_TRUE(snow->isEmitting()) << "from 0.3 s";
    b.w.advance(4900);
    EXPECT_TRUE(snow->isEmitting());
    b.w.advance(100);
    EXPECT_FALSE(snow->isEmitting()) << "for 5 s";

    // The freeze hint: on the middle child, counted with the trap box.
    b.view().clear();
    // Made due after the clear and before the boxes appear, so that the coming trap can ask for
    // it.
    b.hintDue(help::HelpView::FREEZE);
    auto first = b.spawn<RedPaperBox>(200, 0);
    auto second = b.spawn<RedPaperBox>(300, 0);
    // The third box lets 1 s pass, so all three are falling when the first is tapped. The trap box
    // still counts among the children, which makes the second box the middle one.
    auto third = b.spawn<RedPaperBox>(400);
    first->snowBlastActivated = true;
    b.tapOn(*first);
    EXPECT_EQ(b.spotlit(), std::vector<platform::display::DisplayObject*>{second.get()}) << "child 1 of 3";
    // The overlay stands as soon as the trap fires, but the bubble comes half a second later; 520
    // ms is just past that.
    b.w.advance(520);
    ASSERT_EQ(b.bubbles().size(), 1u) << "after 0.5 s";
    EXPECT_EQ(b.bubbles()[0]->index, help::HelpView::FREEZE);

    // A lone trap box: the hint points where it was.
    b.view().clear();
    b.hintDue(help::HelpView::FREEZE);
    auto lone = b.spawn<RedPaperBox>(384);
    lone->snowBlastActivated = true;
    // The trap has left the layer by the time the target is checked, yet the overlay still points
    // at that box.
    b.tapOn(*lone);
    EXPECT_EQ(b.spotlit(), std::vector<platform::display::DisplayObject*>{lone.get()});

    // Reused, the box falls without frost and undamaged.
    platform::runtime::setRandomSequence({0.5, 0});
    // start() must clear the frost, the trap and the damage, since the pool hands the box back as
    // its last fall left it.
    trap->start();
    EXPECT_FALSE(trap->isFrozen());
    EXPECT_FALSE(trap->snowBlastActivated) << "the trap belonged to the last fall";
    EXPECT_EQ(trap->clipIndex(), 0u);
}

// A box with several stages, the burst a tap on it gives and the sound it adds when damaged.
struct Struck {
    const char* name;
    Spawn spawn;
    const char* burst;
    const char* damageSound;
};

TEST(Box, EveryTapOnAWoodenOrMetalBoxPlaysThePaperSoundAndItsBurstButABlastOnlyTheSound) {
    for (const Struck& c : {Struck{"wood", spawner<WoodBox>(), "pickWood", "woodBoxSound"},
                            Struck{"metal", spawner<MetalBox>(), "pickMetal", "metalBoxSound"}}) {
        SCOPED_TRACE(c.name);
        BoxWorld b;
        auto box = c.spawn(b, 384);
        // Discards what the spawn may have left, so that each list below holds the bursts of one
        // tap.
        b.bursts();
        b.clearSounds();
        const std::uint32_t taps = box->numClips();
        for (std::uint32_t tap = 1; tap < taps; ++tap) {
            b.tapOn(*box);
            EXPECT_EQ(b.sounds("paperBoxSound"), static_cast<int>(tap));
            EXPECT_EQ(b.sounds(c.damageSound), static_cast<int>(tap));
            EXPECT_EQ(b.bursts(), std::vector<std::string>{c.burst});
        }
        // By now the box is on its last stage, where a tap would open it, but the frost takes the
        // next tap instead. The paper sound count still rises: for wood from 1 to 2, for metal
        // from 4 to 5.
        box->freeze();
        b.tapOn(*box);
        EXPECT_EQ(box->clipIndex(), taps - 1) << "a thaw does no damage";
        EXPECT_EQ(b.sounds("paperBoxSound"), static_cast<int>(taps)) << "but sounds";
        EXPECT_EQ(b.sounds("unfreezeSound"), 1);
        EXPECT_EQ(b.bursts(), (std::vector<std::string>{"unfreeze", c.burst}));
        // Counts the opening tap by itself. It gives two paper sounds and no damage sound.
        b.clearSounds();
        b.tapOn(*box);
        EXPECT_FALSE(box->isActive());
        EXPECT_EQ(b.sounds("paperBoxSound"), 2) << "opened by a tap: twice";
        EXPECT_EQ(b.sounds(c.damageSound), 0);
        EXPECT_EQ(b.bursts(), std::vector<std::string>{c.burst});

        // A blast opens a box whatever its stage: the metal one has had a single tap of its five.
        auto blown = c.spawn(b, 300);
        b.tapOn(*blown);  // damaged, then reached by a blast
        b.bursts();
        b.clearSounds();
        blown->blow();
        EXPECT_FALSE(blown->isActive());
        EXPECT_EQ(b.sounds("paperBoxSound"), 1) << "opened by a blast: once";
        EXPECT_TRUE(b.bursts().empty());
        // The box is already inactive, so neither call may add a sound to the count of 1.
        blown->blow();
        blown->pick();
        EXPECT_EQ(b.sounds("paperBoxSound"), 1) << "a box that is not falling opens no more";
    }
}

// What a kind is expected to do in the two tests below. hints lists the help indices its spawn
// asks for, in the order the bubbles are read; freezes is false for the shield boxes.
struct Kind {
    const char* name;
    Spawn spawn;
    Slot slot;
    std::vector<int> hints;
    bool freezes;
};

// Built on first use and shared. The slots are pointers to members, so the table is tied to no
// particular BoxWorld.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"red paper", spawner<RedPaperBox>(), &LevelFactory::paperBoxRandomizer, {0}, true},
        {"green paper", spawner<GreenPaperBox>(), &LevelFactory::paperBoxRandomizer, {0}, true},
        {"yellow paper", spawner<YellowPaperBox>(), &LevelFactory::paperBoxRandomizer, {0}, true},
        {"wood", spawner<WoodBox>(), &LevelFactory::woodBoxRandomizer, {2}, true},
        {"metal", spawner<MetalBox>(), &LevelFactory::metalBoxRandomizer, {3}, true},
        {"tnt", spawner<TNTBox>(), &LevelFactory::tntBoxRandomizer, {5}, true},
        {"energy", spawner<EnergyBox>(), &LevelFactory::energyBoxRandomizer, {6}, true},
        {"red shield", spawner<RedShieldBox>(), &LevelFactory::shieldBoxRandomizer, {7}, false},
        {"green shield", spawner<GreenShieldBox>(), &LevelFactory::shieldBoxRandomizer, {7}, false},
        {"yellow shield", spawner<YellowShieldBox>(), &LevelFactory::shieldBoxRandomizer, {7}, false},
        {"fade", spawner<FadeBox>(), &LevelFactory::fadeBoxRandomizer, {0, 8}, true},
    };
    return all;
}

// One play serves every kind, so uses are compared with the count before the spawn: the three
// paper boxes share a slot, and so do the three shield boxes.
TEST(Box, EveryKindFreezesThawsAndOpensWhenBlown) {
    BoxWorld b;
    for (const Kind& c : kinds()) {
        SCOPED_TRACE(c.name);
        auto box = c.spawn(b, 384);
        auto& kind = b.randomizer(c.slot);
        const auto uses = kind.currentCount;
        box->freeze();
        EXPECT_EQ(box->isFrozen(), c.freezes);
        // The TNT box is thawed by a touch that begins and is not ended, so its finger is still
        // down when the blast arrives. The other kinds that freeze are thawed by a whole tap.
        if (c.freezes && box->isKindOf(ItemClasses::TNT_BOX)) {
            b.touchOn(*box, platform::runtime::PointerPhase::Began);
            b.w.advance(b.w.frameMs());
        } else if (c.freezes) {
            b.tapOn(*box);
        }
        EXPECT_FALSE(box->isFrozen());
        EXPECT_TRUE(box->isActive()) << "the touch only thawed it";
        // Frozen again so that the blast meets a frozen box. Unlike a tap, which would be spent on
        // the thaw, the blast must open it at once.
        box->freeze();
        box->blow();
        b.touchOn(*box, platform::runtime::PointerPhase::Ended);  // the finger still on the TNT box
        b.w.advance(b.w.frameMs());
        EXPECT_FALSE(box->isActive());
        EXPECT_FALSE(box->isFrozen());
        EXPECT_EQ(kind.currentCount, uses + 1);
        // Empties the play so that nothing this kind left behind meets the next one.
        b.view().clear();
    }
}

TEST(Box, EachKindAsksForItsHintWhenSpawnedAndASplitBoxForNone) {
    BoxWorld b;
    for (const Kind& c : kinds()) {
        SCOPED_TRACE(c.name);
        b.allHintsDue();
        auto box = c.spawn(b, 384);  // falling for 1 s
        // Expects one overlay per hint, all on this box: the fade box, with two hints, must appear
        // twice.
        EXPECT_EQ(b.spotlit(), std::vector<platform::display::DisplayObject*>(c.hints.size(), box.get()));
        // The box has fallen for 1 s, so this makes 1.4 s, still too early for a bubble. The next
        // 150 ms make 1.55 s, just past the 1.5 s mark.
        b.w.advance(400);
        EXPECT_TRUE(b.bubbles().empty());
        b.w.advance(150);
        std::vector<int> shown;
        for (const auto* hint : b.bubbles()) shown.push_back(hint->index);
        EXPECT_EQ(shown, c.hints) << "after 1.5 s";
        b.view().clear();
    }

    b.allHintsDue();
    auto split = b.make<RedPaperBox>();
    // Enters the play through drop() instead of start(), which is why no hint is asked for
    // although all of them are due.
    split->drop(384, 500, 0);
    EXPECT_TRUE(b.spotlit().empty());
    // Turns off the wood box's hint alone; the others stay due, so an overlay for any of them
    // would still show up.
    b.w.model().showHelp[help::HelpView::WOOD_BOX] = false;
    b.spawn<WoodBox>(384);
    EXPECT_TRUE(b.spotlit().empty()) << "a hint already shown is not asked for";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
