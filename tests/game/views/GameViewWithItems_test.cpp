// Whole plays with the game's own items: the generator drops them out of
// boxes by the chances a test gives it, the test taps them, and the lasers
// fire their 10 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/model/Level.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/game/Laser.h"
#include "game/views/help/HelpView.h"
#include "platform/runtime/RecordingAudio.h"

namespace corvath::games::brambletap::views {
namespace {

using game::GameItem;
using game::ItemClasses;
using test::PlayWorld;
using Chance = PlayWorld::Chance;

constexpr Chance ONE_AT_A_TIME{1, 1, 1, 0, PlayWorld::UNLIMITED, 1};
constexpr Chance ONCE{1, 1, 1, 0, 1, 1};

class GameViewWithItems : public ::testing::Test {
protected:
    GameViewWithItems() {
        using emberlith::core::textures::TextureBundle;
        EXPECT_TRUE(w.complete(TextureBundle::get<textures::GameItemTextures>()->load(), 60000));
        EXPECT_TRUE(w.complete(TextureBundle::get<textures::GameTextures>()->load()));  // the hints'
    }

    std::vector<std::shared_ptr<GameItem>> items() {
        std::vector<std::shared_ptr<GameItem>> found;
        for (const auto& child : w.view().gameContainer->childrenSnapshot())
            if (auto item = std::dynamic_pointer_cast<GameItem>(child)) found.push_back(item);
        return found;
    }
    // One frame: notes the classes in the item layer, then dismisses a hint
    // as soon as it can be, or else taps the first item well inside the
    // screen that `wanted` accepts, if any.
    void step(const std::function<bool(GameItem&)>& wanted) {
        for (const auto& item : items()) seen.insert(item->classRef()->qualifiedName());
        for (const auto& child : w.view().helpContainer->childrenSnapshot())
            if (auto hint = std::dynamic_pointer_cast<help::HelpView>(child); hint && hint->armed()) {
                w.tap(5, 5);
                return;
            }
        for (const auto& item : items()) {
            if (item->y() < 150 || item->y() > 850 || !wanted(*item)) continue;
            w.tap(item->x(), item->y() - 8);
            return;
        }
        w.advance(w.frameMs());
    }
    bool saw(std::string_view className) const { return seen.count(std::string(className)) > 0; }
    int channels() {
        return static_cast<platform::runtime::RecordingAudio&>(w.f.rt.runtime().audio()).activeChannels();
    }

    PlayWorld w{{.loadSounds = true, .gameItems = true}};
    std::set<std::string> seen;
};

TEST_F(GameViewWithItems, APlayDropsEveryKindOfGiftAndPowerUpAndIsCompletedByItsParts) {
    auto level = w.addLevel(120000, 3,
                            PlayWorld::generator({{"paperBoxRandomizer", ONE_AT_A_TIME},
                                                  {"giftPartRandomizer", {1, 1, 1, 0, 3, 1}},
                                                  {"redLaserRandomizer", ONCE},
                                                  {"blueLaserRandomizer", ONCE},
                                                  {"timerMinusRandomizer", ONCE},
                                                  {"timerPlusRandomizer", ONCE},
                                                  {"slowTimeRandomizer", ONCE}}));
    w.startPlay(level);
    const std::string_view kinds[] = {
        ItemClasses::GIFT_PART, ItemClasses::CANDY_HORN, ItemClasses::CANDY_LOLLIPOP,
        ItemClasses::CANDY_BOY, ItemClasses::TIME_PLUS,  ItemClasses::TIME_MINUS,
        ItemClasses::SLOW_TIME, ItemClasses::RED_LASER,  ItemClasses::BLUE_LASER};
    auto allSeen = [&] {
        for (auto kind : kinds)
            if (!saw(kind)) return false;
        return true;
    };
    // Everything is tapped but the time minus, and the parts only once every
    // kind has dropped (one part out holds the other kinds back).
    for (int frames = 0; frames < 64 * 100 && w.view().playState() != GameView::PlayState::Completed;
         ++frames)
        step([&](GameItem& item) {
            if (item.isKindOf(ItemClasses::TIME_MINUS)) return false;
            if (item.isKindOf(ItemClasses::GIFT_PART)) return allSeen();
            if (auto laser = dynamic_cast<game::Laser*>(&item)) return !laser->isLaserState();
            return true;
        });
    for (auto kind : kinds) EXPECT_TRUE(saw(kind)) << kind;
    ASSERT_EQ(w.view().playState(), GameView::PlayState::Completed);
    EXPECT_TRUE(level->completed->value());
    EXPECT_EQ(level->openedParts.size(), 3u);
    EXPECT_EQ(level->score, w.view().candiesCount());
    EXPECT_GT(level->score, 0u);
    w.advance(3000);
    EXPECT_EQ(w.requests, (std::vector<std::string>{"closePoPup pause", "switchToState score"}));
}

TEST_F(GameViewWithItems, BothLasersFireTheirTenSecondsOpeningAndCollectingWithoutTaps) {
    w.startPlay(w.addLevel(120000, 1,
                           PlayWorld::generator({{"paperBoxRandomizer", ONE_AT_A_TIME},
                                                 {"redLaserRandomizer", ONCE},
                                                 {"blueLaserRandomizer", ONCE}})));
    auto& generator = *w.view().levelFactory;
    // The first box holds the red laser, the next the blue one: both tapped.
    std::vector<game::Laser*> fired;
    for (int frames = 0; frames < 64 * 20 && fired.size() < 2; ++frames) {
        step([](GameItem& item) {
            auto laser = dynamic_cast<game::Laser*>(&item);
            return item.isKindOf(ItemClasses::BOX) || (laser && !laser->isLaserState());
        });
        for (const auto& item : items())
            if (auto laser = dynamic_cast<game::Laser*>(item.get());
                laser && laser->isFiring() && std::find(fired.begin(), fired.end(), laser) == fired.end())
                fired.push_back(laser);
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(channels(), 3) << "the music and two hums";
    const auto opened = generator.paperBoxRandomizer->currentCount;
    const auto candies = w.view().candiesCount();

    // From now on nothing is tapped: the red beam opens the boxes that fall
    // through it, the blue one collects what they drop.
    w.advance(11000);
    EXPECT_FALSE(fired[0]->isActive());
    EXPECT_FALSE(fired[1]->isActive());
    EXPECT_EQ(generator.redLaserRandomizer->currentCount, 1u);
    EXPECT_EQ(generator.blueLaserRandomizer->currentCount, 1u);
    EXPECT_GT(generator.paperBoxRandomizer->currentCount, opened);
    EXPECT_GT(w.view().candiesCount(), candies);
    EXPECT_EQ(channels(), 1) << "the hum has stopped";
}

}  // namespace
}  // namespace corvath::games::brambletap::views
