/*
 * Checks that a group keeps at most one of its toggle buttons selected and announces a change only
 * when a press moves the selection to another position. Presses travel as pointer events through
 * the stage to the buttons, while the remaining calls go straight to the group. The fixture
 * records the announced positions and keeps its own list of the buttons, so the state of a button
 * can be read even after it has left the group.
 */
#include "framework/gaming/components/supportClasses/RadioButtonGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/ComponentFixtures.h"
#include "framework/gaming/events/RadioButtonGroupEvent.h"
#include "support/LogCapture.h"

namespace corvath::gaming::components::supportClasses {
namespace {

using events::RadioButtonGroupEvent;
using platform::display::TouchPhase;

// Three toggles side by side (A at x 0, B at 20, C at 40) in one group.
class RadioButtonGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::dynamic_pointer_cast<platform::display::Sprite>(rt.gpu().root());
        for (int i = 0; i < 3; ++i) {
            auto button = ToggleButton::simple(test::solid(20, 20));
            button->setActualPosition(20 * i, 0);
            root->addChild(button);
            members.push_back(button);
            // The group does not keep its members alive; the stage and the fixture's list do.
            group->addButton(button);
        }
        (void)group->addEventListener(RadioButtonGroupEvent::CHANGE, [this](platform::display::Event& e) {
            changes.push_back(e.as<RadioButtonGroupEvent>().index);
        });
    }
    // Takes the button's original place on the stage, not its position in the group: member 2 is
    // pressed at x = 45, inside C. Press and release run in separate frames.
    void press(int member) {
        for (auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
            rt.gpu().queuePointer({.id = 0, .phase = phase, .x = 20.0 * member + 5, .y = 5});
            rt.rt().runFrames(1);
        }
    }
    std::vector<bool> selected() const {
        std::vector<bool> out;
        for (const auto& m : members) out.push_back(m->selected());
        return out;
    }

    test::GamingRuntime rt{{.withGpu = true}};
    std::shared_ptr<RadioButtonGroup> group = std::make_shared<RadioButtonGroup>();
    std::vector<std::shared_ptr<ToggleButton>> members;
    std::vector<int> changes;
};

TEST_F(RadioButtonGroupTest, APressSelectsOnlyThePressedMemberAndTellsOnlyOfAMove) {
    // The position starts at 0 although no button is selected yet, so the index alone does not
    // tell whether there is a selection.
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(group->selectedButton(), nullptr);

    group->setSelectedIndex(0);
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(group->selectedButton(), members[0]);
    // Selecting from code emits no change event; only presses do.
    EXPECT_TRUE(changes.empty());

    press(0);  // the member toggles itself off, then the group selects it again
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(changes.empty());

    press(2);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(group->selectedIndex(), 2);
    EXPECT_EQ(group->selectedButton(), members[2]);
}

TEST_F(RadioButtonGroupTest, AddingAMemberTwiceOrRemovingAStrangerChangesNothing) {
    group->addButton(members[1]);
    group->removeButton(ToggleButton::simple(test::solid(20, 20)));
    EXPECT_EQ(group->buttons(), members);
    press(1);
    // A second registration of the same button would make the group answer one press twice.
    EXPECT_EQ(changes, (std::vector<int>{1}));  // told once, not twice

    group->removeButton(members[2]);
    press(2);  // no longer a member: it toggles on its own
    // B stays selected because the group no longer hears C, so two toggles are on at the same
    // time.
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(RadioButtonGroupTest, APositionThatNamesNoMemberSelectsNothingAndIsLogged) {
    support::LogCapture log;
    // Starts from a real selection, so the first bad position has something to clear. Position 3
    // is one past the last member, and -1 lies below the first.
    group->setSelectedIndex(1);
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        group->setSelectedIndex(index);
        EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(group->selectedButton(), nullptr);
        EXPECT_EQ(group->selectedIndex(), -1);
        EXPECT_TRUE(log.contains("Radio button group has no member " + std::to_string(index))) << log.text();
    }
}

TEST_F(RadioButtonGroupTest, AMemberThatIsGoneIsDroppedAndThePositionsFollow) {
    group->setSelectedIndex(2);
    // Both owners have to let go: the stage here and the fixture's list on the next line.
    std::dynamic_pointer_cast<platform::display::Sprite>(rt.gpu().root())->removeChild(members[0].get());
    members.erase(members.begin());  // the last owner lets A go
    EXPECT_EQ(group->buttons(), members);
    // With A gone the members are B and C, so position 1 now names C.
    group->setSelectedIndex(1);
    EXPECT_EQ(group->selectedButton(), members[1]);
    // B still stands at x 20, so pressing place 1 at x = 25 hits it, and the group reports its new
    // position 0.
    press(1);  // B, now at position 0
    EXPECT_EQ(changes, (std::vector<int>{0}));
}

}  // namespace
}  // namespace corvath::gaming::components::supportClasses
