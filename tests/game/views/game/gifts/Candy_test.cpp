/*
 * Tests what a tap on a candy does and how large its touch area is. The first test drops each
 * kind, taps it and checks the counter, the sound and the order of the bursts. The second loads
 * the real textures, because the candy's touch area is its picture, and compares it with a toy
 * part, which answers on a smaller square. In both, the random draw set beforehand decides which
 * kind of candy the pool hands out.
 */
#include "game/views/game/gifts/Candy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/Image.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/game/boxes/BoxWorld.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::game::gifts {
namespace {

using boxes::test::BoxWorld;
using platform::runtime::setRandomSequence;
using views::test::PlayWorld;

TEST(Candy, EachKindCountsOneThenSoundsThenBurstsWhereItWas) {
    struct Case {
        double colourDraw;
        std::string_view className;
        const char* burst;
    };
    BoxWorld b;
    // The counter belongs to the play and runs on over the three kinds, so the expected value
    // grows with each tap.
    unsigned count = 0;
    for (const Case& c : {Case{0.1, ItemClasses::CANDY_HORN, "pickCandyHorn"},
                          Case{0.5, ItemClasses::CANDY_LOLLIPOP, "pickLollipop"},
                          Case{0.9, ItemClasses::CANDY_BOY, "pickCandyBoy"}}) {
        SCOPED_TRACE(c.burst);
        setRandomSequence({c.colourDraw});
        auto candy = b.view().factory->getCandy();
        EXPECT_EQ(candy->classRef()->qualifiedName(), c.className);
        candy->drop(300, 500, 0);
        b.w.advance(400);
        // Drops the bursts seen so far, because the check after the tap compares the whole list,
        // order included.
        b.bursts();
        b.clearSounds();
        b.tapOn(*candy);
        EXPECT_EQ(b.view().candiesCount(), ++count);
        EXPECT_EQ(candy->parent(), nullptr);
        EXPECT_EQ(b.sounds("candySound"), 1);
        EXPECT_EQ(b.bursts(), (std::vector<std::string>{"pickCandyJar", c.burst}))
            << "the counter's, then its own";
    }
}

// At 1536 x 2048 and 160 dpi a candy's picture is 152 x 160 px and the hit
// square 80 px: a touch 60 px right of the centre is on the picture only.
TEST(Candy, ACandyIsCollectedAnywhereOnItsPictureAToyPartOnlyOnItsHitSquare) {
    PlayWorld w({.gameItems = true, .width = 1536, .height = 2048});
    auto items = emberlith::core::textures::TextureBundle::get<textures::GameItemTextures>();
    // The pictures must be loaded before items are taken from the pool and measured, so a load
    // that does not finish in time ends the test here.
    ASSERT_TRUE(w.complete(items->load(), 60000));
    w.startPlay(w.addLevel(600000, 3, PlayWorld::generator({})));
    auto& pool = *w.view().factory;
    struct Case {
        const char* name;
        std::shared_ptr<GameItem> item;
        bool collected;
    };
    // One draw for each candy. A braced list is evaluated from left to right, so the three calls
    // below take 0.1, 0.5 and 0.9 in that order.
    setRandomSequence({0.1, 0.5, 0.9});
    for (const Case& c : {Case{"horn", pool.getCandy(), true}, Case{"lollipop", pool.getCandy(), true},
                          Case{"boy", pool.getCandy(), true}, Case{"toy part", pool.getGiftPart(), false}}) {
        SCOPED_TRACE(c.name);
        c.item->drop(768, 1000, 0);
        w.advance(500);
        for (int i = 0; i < c.item->numChildren(); ++i)
            if (auto picture = std::dynamic_pointer_cast<gaming::components::Image>(c.item->getChildAt(i))) {
                EXPECT_DOUBLE_EQ(picture->width(), 152);
                EXPECT_DOUBLE_EQ(picture->height(), 160);
            }
        // 60 lies between half the hit square, 40, and half the picture's width, 76, so the tap
        // tells the two areas apart.
        w.tap(c.item->x() + 60, c.item->y());
        EXPECT_EQ(c.item->parent() == nullptr, c.collected);
        c.item->release();
    }
    // The three candies count one each; the toy part was missed by its tap, and releasing it adds
    // nothing.
    EXPECT_EQ(w.view().candiesCount(), 3u);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::gifts
