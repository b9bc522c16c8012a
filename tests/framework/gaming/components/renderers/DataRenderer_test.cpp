/*
 * Checks how a list becomes renderers in a container, and which of them survive when the list
 * changes. The source of renderers is either a function, which is offered the released ones, or a
 * class factory. A render releases the current renderers, picks one for each item, prepares it
 * with the item and shows it. The tests read this order from the journal that the cards share:
 * calls() takes and empties it, and shown() gives the children as they stand.
 */
#include "framework/gaming/components/renderers/DataRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gaming/components/renderers/Card.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/templates/Template.h"
#include "support/LogCapture.h"

namespace corvath::gaming::components::renderers::test {
namespace {

using binding::BindableArray;
using binding::List;
using Journal = std::vector<std::string>;

// A class that a factory can make but that is no item renderer.
struct Plain {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.cards::Plain";
};

class DataRendererTest : public ::testing::Test {
protected:
    // The journal and the card counter are static, so names would run on from the test before
    // without this.
    void SetUp() override { Card::resetCards(); }

    // The names of the container's children, in child order.
    Journal shown() const {
        // Casting to a reference throws if a child is no Card, so a foreign child fails the test
        // instead of being skipped.
        Journal names;
        for (const auto& child : container->childrenSnapshot())
            names.push_back(dynamic_cast<const Card&>(*child).name);
        return names;
    }
    // The journal since the last call.
    Journal calls() { return std::exchange(Card::journal, {}); }

    // A renderer function that makes a new card for every index.
    static DataRenderer::FunctionRef alwaysNew() {
        // Ignores the offered renderers, so a render reuses nothing and the card numbers tell the
        // renders apart.
        return DataRenderer::function(
            [](const Renderers&, std::uint32_t) { return std::make_shared<Card>(); });
    }

    // Must stay above the renderer, which takes it in its initializer; members are initialized in
    // the order of their declaration.
    std::shared_ptr<Sprite> container = std::make_shared<Sprite>();
    DataRenderer renderer{container};
    std::shared_ptr<BindableArray> list = std::make_shared<BindableArray>(List{"a", "b", "c"});
};

TEST_F(DataRendererTest, SettingTheListRendersAtOnceAndEveryChangeRendersTheWholeListAgain) {
    renderer.setItemRendererFunction(alwaysNew());
    EXPECT_TRUE(calls().empty());  // no list yet: nothing to show

    renderer.setDataProvider(list);
    EXPECT_EQ(calls(), (Journal{"prepare card1 a", "prepare card2 b", "prepare card3 c"}));
    EXPECT_EQ(shown(), (Journal{"card1", "card2", "card3"}));

    // One insertion at the front releases all three cards before the first new one is prepared,
    // and the old items a, b and c get new cards too.
    list->addAt("z", 0);
    EXPECT_EQ(calls(), (Journal{"release card1", "release card2", "release card3", "prepare card4 z",
                                "prepare card5 a", "prepare card6 b", "prepare card7 c"}));
    EXPECT_EQ(shown(), (Journal{"card4", "card5", "card6", "card7"}));
    ASSERT_EQ(renderer.renderers.size(), 4u);
    EXPECT_EQ(dynamic_cast<Card&>(*renderer.renderers[0]).item, binding::Value("z"));

    // An emptied list still goes through a render: releases without any prepare, and the container
    // ends up empty.
    list->setLength(0);
    EXPECT_EQ(calls(), (Journal{"release card4", "release card5", "release card6", "release card7"}));
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(renderer.renderers.empty());
}

TEST_F(DataRendererTest, AFunctionChoosesWhichRenderersAreReusedAndTheRestAreReleased) {
    // Reuses the first offered renderer for every index while there is one.
    renderer.setItemRendererFunction(DataRenderer::function([](const Renderers& offered, std::uint32_t) {
        // Taking the front each time gives different cards because a chosen one is no longer
        // offered for the next index.
        return offered.empty() ? std::static_pointer_cast<IItemRenderer>(std::make_shared<Card>())
                               : offered.front();
    }));
    renderer.setDataProvider(list);
    calls();

    list->remove("b");
    // card1 and card2 are taken again (each released, then prepared anew);
    // card3 was not chosen and stays released and out.
    EXPECT_EQ(calls(), (Journal{"release card1", "release card2", "release card3", "prepare card1 a",
                                "prepare card2 c"}));
    EXPECT_EQ(shown(), (Journal{"card1", "card2"}));
}

TEST_F(DataRendererTest, AFactoryReusesRenderersByPositionAndMakesOnlyTheMissingOnes) {
    // No function decides here: the renderer at position i is kept for item i, whichever item that
    // has become.
    renderer.setItemRenderer(std::make_shared<utils::ClassFactory>(emberlith::core::utils::classOf<Card>()));
    renderer.setDataProvider(list);
    EXPECT_EQ(shown(), (Journal{"card1", "card2", "card3"}));
    calls();

    // With a gone, b moves to position 0 and so to card1, which showed a before.
    list->remove("a");  // 3 -> 2: card3 is surplus
    EXPECT_EQ(calls(), (Journal{"release card1", "release card2", "release card3", "prepare card1 b",
                                "prepare card2 c"}));
    EXPECT_EQ(shown(), (Journal{"card1", "card2"}));

    // Both items arrive in one render. The new cards are card4 and card5 since card3 was dropped
    // in the step before and does not come back.
    list->add("d", "e");  // 2 -> 4: two new ones
    EXPECT_EQ(calls(), (Journal{"release card1", "release card2", "prepare card1 b", "prepare card2 c",
                                "prepare card4 d", "prepare card5 e"}));
    EXPECT_EQ(shown(), (Journal{"card1", "card2", "card4", "card5"}));
}

TEST_F(DataRendererTest, OnlyAChangeOfSourceRendersWhileTheSameListRendersAgainAndNoneJustStopsListening) {
    // Kept in a variable because the check is for the same function object; a second alwaysNew()
    // does the same work but counts as another function.
    auto function = alwaysNew();
    renderer.setItemRendererFunction(function);
    renderer.setDataProvider(list);
    calls();

    renderer.setItemRendererFunction(function);
    EXPECT_TRUE(calls().empty()) << "the function already set";
    renderer.setItemRendererFunction(alwaysNew());
    EXPECT_EQ(calls().size(), 6u) << "another function: three released, three prepared";

    renderer.setDataProvider(list);
    EXPECT_EQ(calls().size(), 6u) << "the same list again renders again";

    // Setting no list renders nothing and releases nothing, and the old list is no longer
    // followed, so the d added next has no effect.
    renderer.setDataProvider(nullptr);
    list->add("d");
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(shown().size(), 3u) << "what was shown stays";

    auto other = std::make_shared<BindableArray>(List{"x"});
    renderer.setDataProvider(other);
    // Discards what the switch to the other list wrote, so the next check sees the old list's
    // change alone.
    calls();
    list->add("e");
    EXPECT_TRUE(calls().empty()) << "the replaced list is no longer heard";
}

TEST_F(DataRendererTest, ThroughATemplateEachRendererTakesTheRulesOfItsSlot) {
    auto row = std::make_shared<layouts::templates::Template>(container);
    // Three slots for three items, told apart by x. The first render fills them all, so the second
    // can place its cards at 10 and 20 if they are given back.
    for (double x : {10, 20, 30}) row->addPlaceHolder({layouts::$x(x), layouts::$y(5)});
    DataRenderer cards(row);
    cards.setItemRendererFunction(alwaysNew());
    cards.setDataProvider(list);
    list->remove("c");  // a second render finds the same slots free again

    ASSERT_EQ(cards.renderers.size(), 2u);
    EXPECT_EQ(cards.renderers[0]->x(), 10);
    EXPECT_EQ(cards.renderers[1]->x(), 20);
    EXPECT_EQ(cards.renderers[1]->y(), 5);
}

TEST_F(DataRendererTest, AnItemWithoutARendererIsLoggedAndLeftOutWhileTheOthersShow) {
    support::LogCapture log;
    // Leaves a gap at index 1. No card is made for it, so c gets card2, and the items after the
    // gap still render.
    renderer.setItemRendererFunction(DataRenderer::function(
        [](const Renderers&, std::uint32_t i) { return i == 1 ? nullptr : std::make_shared<Card>(); }));
    renderer.setDataProvider(list);
    EXPECT_TRUE(log.contains("no item renderer for item 1")) << log.text();
    EXPECT_EQ(calls(), (Journal{"prepare card1 a", "prepare card2 c"}));

    // Starts the log afresh, so the count of 3 is that of the factory below: one entry for each
    // item.
    log.clear();
    // The factory makes an object for each item, but a Plain is no item renderer, so it is treated
    // like a missing one.
    DataRenderer plain(container,
                       std::make_shared<utils::ClassFactory>(emberlith::core::utils::classOf<Plain>()));
    plain.setDataProvider(list);
    EXPECT_EQ(log.count("no item renderer for item"), 3u) << log.text();
    EXPECT_TRUE(plain.renderers.empty());
}

}  // namespace
}  // namespace corvath::gaming::components::renderers::test
