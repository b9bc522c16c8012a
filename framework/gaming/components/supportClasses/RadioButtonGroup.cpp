/*
 * Keeps one selection over a set of weakly held toggle buttons, as an index and a weak pointer.
 * User input arrives through touched() and program input through setSelectedIndex(); both write
 * the two fields together. Expired members would shift positions, so each function that changes
 * the members or the selection calls prune() first.
 */
#include "framework/gaming/components/supportClasses/RadioButtonGroup.h"

#include <algorithm>

#include "framework/core/utils/Log.h"
#include "framework/gaming/events/RadioButtonGroupEvent.h"
#include "platform/display/TouchEvent.h"

namespace corvath::gaming::components::supportClasses {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

std::vector<std::shared_ptr<ToggleButton>> RadioButtonGroup::buttons() const {
    std::vector<std::shared_ptr<ToggleButton>> alive;
    for (const auto& m : members_)
        if (auto b = m.button.lock()) alive.push_back(std::move(b));
    return alive;
}

void RadioButtonGroup::prune() {
    const auto selected = selectedButton();
    std::erase_if(members_, [](const Member& m) { return m.button.expired(); });
    if (!selected) return;
    const auto at = std::find_if(members_.begin(), members_.end(),
                                 [&](const Member& m) { return m.button.lock() == selected; });
    // The index follows the button: with the third of three members selected, the loss of the
    // first moves it from 2 to 1.
    if (at != members_.end()) selectedIndex_ = static_cast<int>(at - members_.begin());
}

void RadioButtonGroup::addButton(const std::shared_ptr<ToggleButton>& button) {
    if (!button) return;
    prune();
    for (const auto& m : members_)
        if (m.button.lock() == button) return;
    // The handler captures a raw pointer, because a shared one would keep the button alive through
    // its own listener.
    ToggleButton* raw = button.get();
    // Removed with the member entry (or with the button); `this` outlives it.
    auto id = button->addEventListener(TouchEvent::kType, [this, raw](platform::display::Event& e) {
        if (e.as<TouchEvent>().getTouch(raw, TouchPhase::Began)) touched(raw);
    });
    members_.push_back({button, platform::events::ScopedListener(*button, id)});
}

void RadioButtonGroup::removeButton(const std::shared_ptr<ToggleButton>& button) {
    prune();
    std::erase_if(members_, [&](const Member& m) { return m.button.lock() == button; });
}

void RadioButtonGroup::touched(ToggleButton* button) {
    prune();
    const auto at = std::find_if(members_.begin(), members_.end(),
                                 [&](const Member& m) { return m.button.lock().get() == button; });
    if (at == members_.end()) return;
    const auto touchedButton = at->button.lock();
    for (const auto& other : buttons())
        if (other != touchedButton) other->setSelected(false);
    // Compared by button, before selectedButton_ is overwritten. The index would not do: it reads
    // 0 before a first selection, and a first touch on member 0 must still count as a change.
    const bool changed = touchedButton != selectedButton();
    selectedIndex_ = static_cast<int>(at - members_.begin());
    selectedButton_ = touchedButton;
    touchedButton->setSelected(true);
    if (changed) {
        // Sent last, so a listener that reads the index or the selected button gets the new
        // selection.
        events::RadioButtonGroupEvent event(events::RadioButtonGroupEvent::CHANGE, selectedIndex_);
        dispatchEvent(event);
    }
}

void RadioButtonGroup::setSelectedIndex(int index) {
    prune();
    // After prune() the positions in this list are the same as in members_.
    const auto members = buttons();
    const bool valid = index >= 0 && index < static_cast<int>(members.size());
    if (!valid)
        emberlith::core::utils::Log::error("Radio button group has no member {0} (it has {1})", index,
                                           members.size());
    selectedIndex_ = valid ? index : -1;
    selectedButton_ = valid ? members[index] : nullptr;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) members[i]->setSelected(i == index);
}

}  // namespace corvath::gaming::components::supportClasses
