#include "game/factories/GameFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/ItemFixtures.h"
#include "platform/runtime/Random.h"
#include "support/LogCapture.h"

namespace corvath::games::brambletap::factories {
namespace {

using platform::runtime::setRandomSequence;
using views::game::GameItem;
using views::game::test::BoxStandIn;
using views::game::test::Named;
using views::test::PlayWorld;
using Getter = GameFactory::Getter;

using Red = Named<"com.corvath.games.brambletap.views.game.boxes::RedPaperBox", BoxStandIn>;
using Green = Named<"com.corvath.games.brambletap.views.game.boxes::GreenPaperBox", BoxStandIn>;
using Yellow = Named<"com.corvath.games.brambletap.views.game.boxes::YellowPaperBox", BoxStandIn>;
using Fade = Named<"com.corvath.games.brambletap.views.game.boxes::FadeBox", Green>;

// The play screen's pool, on its own, with the paper colours and the fading
// box (a green paper box by descent) registered.
class GameFactoryTest : public ::testing::Test {
protected:
    GameFactoryTest() {
        // The order matters: the random number picks by position, so red, green and yellow take
        // the lower, middle and upper part of the range.
        pool.regGameItem<Red>(Getter::PaperBox);
        pool.regGameItem<Green>(Getter::PaperBox);
        pool.regGameItem<Yellow>(Getter::PaperBox);
        pool.regGameItem<Fade>(Getter::FadeBox);
    }
    // An item that falls and ends its fall, so that it goes back to the pool.
    static void fallAndRelease(const std::shared_ptr<GameItem>& item) {
        item->start();
        item->release();
    }

    // Must stay above the pool, which is a reference into this world's view and is bound while the
    // members are built.
    PlayWorld w{{.fixtures = false}};
    GameFactory& pool = *w.view().factory;
};

TEST_F(GameFactoryTest, AThreeColourGetterPicksItsColourByOneRandomNumber) {
    struct Case {
        double draw;
        std::string_view className;
    };
    // The values sit on both sides of each limit: 0.3299 is still the first colour and 0.33
    // already the second, so a limit belongs to the colour above it.
    for (const Case& c : {Case{0.3299, Red::QUALIFIED_NAME}, Case{0.33, Green::QUALIFIED_NAME},
                          Case{0.6599, Green::QUALIFIED_NAME}, Case{0.66, Yellow::QUALIFIED_NAME}}) {
        SCOPED_TRACE(c.draw);
        // The 0.5 is a marker. If the getter drew twice it would be used up, and the check after
        // the call would not see it.
        setRandomSequence({c.draw, 0.5});
        auto item = pool.getPaperBox();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->classRef()->qualifiedName(), c.className);
        EXPECT_EQ(platform::runtime::random(), 0.5) << "one number per call";
    }
}

TEST_F(GameFactoryTest, EachClassComesBackLastInFirstOutAndOnlyFromItsOwnGetter) {
    auto first = pool.getFadeBox();
    auto second = pool.getFadeBox();
    ASSERT_NE(first, second) << "an empty stack makes a new item";
    fallAndRelease(first);
    fallAndRelease(second);
    // The second box was released last, so it lies on top of the stack and comes out first.
    EXPECT_EQ(pool.getFadeBox(), second);
    EXPECT_EQ(pool.getFadeBox(), first);

    auto fade = pool.getFadeBox();
    fallAndRelease(fade);
    // One draw for each colour. The 0.5 matters most: it asks for green, the class that the fading
    // box descends from, and a lookup by base class would hand that box out.
    for (double draw : {0.1, 0.5, 0.9}) {
        setRandomSequence({draw});
        EXPECT_NE(pool.getPaperBox(), fade) << "a fading box is no paper box for the pool";
    }
    // Getting the same box back shows that the three paper box calls left it on its stack.
    EXPECT_EQ(pool.getFadeBox(), fade);
}

TEST_F(GameFactoryTest, AGetterWithoutAClassHandsOutNothingAndSaysSoOnce) {
    ::support::LogCapture log;
    EXPECT_EQ(pool.getTNTBox(), nullptr);
    // The second call must give null again but add no second log line, so the count below stays at
    // 1.
    EXPECT_EQ(pool.getTNTBox(), nullptr);
    EXPECT_EQ(log.count("no item class is registered for getTNTBox"), 1u) << log.text();
}

}  // namespace
}  // namespace corvath::games::brambletap::factories
