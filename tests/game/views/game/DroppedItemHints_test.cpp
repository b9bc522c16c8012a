/*
 * Drops one item of each kind from the game's factory and checks which hint bubble follows and
 * when. The cases share one BoxWorld whose hints are made due beforehand, and the test clears up
 * after each case so that the next begins without a bubble.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/factories/GameFactory.h"
#include "game/views/GameView.h"
#include "game/views/game/boxes/BoxWorld.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game {
namespace {

using boxes::test::BoxWorld;
using factories::GameFactory;
using help::HelpView;

// What falls out of a box points its own hint at itself, 0.5 s of game time
// after the drop, while that hint is still due; a candy has none.
TEST(DroppedItems, EachAsksForItsOwnHintHalfASecondAfterItsDrop) {
    struct Case {
        const char* name;
        // A pointer to the factory's getter, so that each item is made the way the play makes it.
        GameFactory::ItemPtr (GameFactory::*getter)();
        int hint;  // -1: none
    };
    const Case cases[] = {
        {"toy part", &GameFactory::getGiftPart, HelpView::GIFT_PART},
        {"time plus", &GameFactory::getTimePlus, HelpView::TIME_PLUS},
        {"time minus", &GameFactory::getTimeMinus, HelpView::TIME_MINUS},
        {"slow time", &GameFactory::getSlowTime, HelpView::SLOW_TIME},
        {"red laser", &GameFactory::getRedLaser, HelpView::RED_LASER},
        {"blue laser", &GameFactory::getBlueLaser, HelpView::BLUE_LASER},
        {"candy", &GameFactory::getCandy, -1},
    };
    BoxWorld b(true);
    b.allHintsDue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = (*b.view().factory.*c.getter)();
        item->drop(300, 500, 0);
        // The candy comes last, so leaving the loop body early, without releasing it, disturbs no
        // other case.
        if (c.hint < 0) {
            EXPECT_TRUE(b.spotlit().empty());
            continue;
        }
        // The item is marked at the moment of the drop; only the bubble waits.
        EXPECT_EQ(b.spotlit(), std::vector<platform::display::DisplayObject*>{item.get()});
        // Stops one frame short of 500 ms, where no bubble may show; the single frame after it
        // must bring exactly one.
        b.w.advance(500 - b.w.frameMs());
        EXPECT_TRUE(b.bubbles().empty());
        b.w.advance(b.w.frameMs());
        ASSERT_EQ(b.bubbles().size(), 1u);
        EXPECT_EQ(b.bubbles()[0]->index, c.hint);
        // The bubble goes before the next drop, or the next case would count two.
        b.bubbles()[0]->release();
        item->release();
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game
