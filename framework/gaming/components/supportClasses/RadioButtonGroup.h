#pragma once
// RadioButtonGroup: makes a set of toggle buttons mutually exclusive. It
// does not own its members (it holds them weakly and drops one that is
// gone); it listens to their touch events, after each member's own toggle
// handler, which was registered when the member was made.
//
// A touch that begins on a member deselects every other member and selects
// the touched one (a press on the selected member first toggles it off, then
// the group selects it again), and dispatches "change"
// (events::RadioButtonGroupEvent) with its position only when the selection
// moved. Writing selectedIndex selects that member and deselects the others
// without an event; a position that names no member deselects every member,
// leaves no selected button and is logged. Before either happens no member
// is the selected button and selectedIndex reads 0 (-1 after a position that
// named no member).
//   auto languages = std::make_shared<RadioButtonGroup>();
//   for (auto& b : {en, ru, ua}) languages->addButton(b);
//   languages->setSelectedIndex(1);
#include <memory>
#include <vector>

#include "framework/gaming/components/ToggleButton.h"
#include "platform/display/EventDispatcher.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::components::supportClasses {

class RadioButtonGroup : public platform::display::EventDispatcher {
public:
    RadioButtonGroup() = default;

    // A member already in the group is not added again.
    void addButton(const std::shared_ptr<ToggleButton>& button);
    // A button that is no member changes nothing.
    void removeButton(const std::shared_ptr<ToggleButton>& button);

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The selected member, or null.
    std::shared_ptr<ToggleButton> selectedButton() const { return selectedButton_.lock(); }
    // The members still alive, in the order they were added.
    std::vector<std::shared_ptr<ToggleButton>> buttons() const;

private:
    struct Member {
        std::weak_ptr<ToggleButton> button;
        platform::events::ScopedListener touch;
    };
    void touched(ToggleButton* button);
    // Drops the members that are gone and keeps the selected index on the selected one.
    void prune();

    int selectedIndex_ = 0;
    std::weak_ptr<ToggleButton> selectedButton_;
    std::vector<Member> members_;
};

}  // namespace corvath::gaming::components::supportClasses
