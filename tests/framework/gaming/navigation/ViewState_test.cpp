/*
 * Checks a ViewState on its own, without a navigator: when its factory runs, which layout rules
 * its view gets and which uses throw. A counting factory shows when views are built, and a plain
 * Sprite acts as the container that shows and hides them. Each test creates its runtime first, so
 * it outlives the sprites.
 */
#include "framework/gaming/navigation/ViewState.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::navigation {
namespace {

using components::Sprite;
using consts::CreationPolicy;

// The factory captures `this`, so a Built must outlive the states that use it.
struct Built {
    int count = 0;
    ViewState::ViewClass plain() {
        return [this] {
            ++count;
            return std::make_shared<Sprite>();
        };
    }
};

// INIT builds in the constructor, the other two at the first showing. After a removal NOCACHE
// builds a second view, but only when the next showing asks for it, so getView() still gives the
// hidden one until then.
TEST(ViewState, EachCreationPolicyBuildsItsViewWhenItSays) {
    gaming::test::GamingRuntime rt;
    auto holder = std::make_shared<Sprite>();
    struct Case {
        const char* policy;
        int builtAtConstruction;
        bool sameViewAfterASecondShowing;
    };
    for (const Case c : {Case{CreationPolicy::ONDEMAND, 0, true}, Case{CreationPolicy::INIT, 1, true},
                         Case{CreationPolicy::NOCACHE, 0, false}}) {
        SCOPED_TRACE(c.policy);
        Built built;
        ViewState state(built.plain(), false, "s", nullptr, c.policy);
        EXPECT_EQ(built.count, c.builtAtConstruction);

        auto first = state.viewForShowing();
        holder->addElement(first);
        EXPECT_EQ(state.getView(), first) << "one view from its showing until it is hidden";
        holder->removeElement(first);
        EXPECT_EQ(state.getView(), first) << "the hidden view still hears its removal events";

        auto second = state.viewForShowing();
        EXPECT_EQ(second == first, c.sameViewAfterASecondShowing);
        EXPECT_EQ(built.count, c.sameViewAfterASecondShowing ? 1 : 2);
    }
}

TEST(ViewState, AViewWithoutRulesIsGivenFullSizeRulesWithoutALayoutPass) {
    gaming::test::GamingRuntime rt;
    using namespace layouts;
    ViewState bare([] { return std::make_shared<Sprite>(); });
    auto rules = bare.getView()->getLayouts();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0]->getGlobalFunc(), &$width);
    EXPECT_EQ(rules[1]->getGlobalFunc(), &$height);
    for (const auto& rule : rules) {
        EXPECT_EQ(rule->value(), 100);
        EXPECT_EQ(rule->getUnits(), "pct");
    }
    EXPECT_EQ(bare.getView()->width(), 0) << "not laid out yet";

    // One rule of its own is enough: the view keeps just its width of 30 and gets no default
    // height.
    ViewState own([] {
        auto view = std::make_shared<Sprite>();
        view->addLayout({$width(30)});
        return view;
    });
    EXPECT_EQ(own.getView()->getLayouts().size(), 1u);
}

// A missing factory or a null view is found only by getView(), an unknown policy already by the
// constructor.
TEST(ViewState, MisuseIsAProgrammingError) {
    gaming::test::GamingRuntime rt;
    EXPECT_THROW(ViewState().getView(), std::logic_error);
    EXPECT_THROW(ViewState([] { return std::shared_ptr<Sprite>(); }).getView(), std::logic_error);
    EXPECT_THROW(ViewState([] { return std::make_shared<Sprite>(); }, false, "s", nullptr, "eager"),
                 std::logic_error);
}

}  // namespace
}  // namespace corvath::gaming::navigation
