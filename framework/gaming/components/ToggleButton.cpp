/*
 * Turns a plain button into a two-state one by swapping the textures and text that the base shows.
 * A beginning touch and outside callers both go through setSelected, which reads the state's set
 * from the public fields. A field changed later is therefore shown only when the flag next changes
 * to its state.
 */
#include "framework/gaming/components/ToggleButton.h"

namespace corvath::gaming::components {

ToggleButton::ToggleButton(std::shared_ptr<Texture> upNormal, std::shared_ptr<Texture> upSelected,
                           std::string normalText, std::string selectedText,
                           std::shared_ptr<Texture> downNormal, std::shared_ptr<Texture> downSelected,
                           std::shared_ptr<IAudio> clickSound)
    : Button(upNormal, normalText, downNormal, std::move(clickSound)),
      upStateNormal(std::move(upNormal)),
      upStateSelected(std::move(upSelected)),
      downStateNormal(std::move(downNormal)),
      downStateSelected(std::move(downSelected)),
      textNormal(std::move(normalText)),
      textSelected(std::move(selectedText)) {
    // The order matters, because the last fallback reads upStateSelected after it has been
    // settled. With only the two up textures A and B given, the down textures become A and B; with
    // A alone, all four are A.
    if (!upStateSelected) upStateSelected = upStateNormal;
    if (!downStateNormal) downStateNormal = upStateNormal;
    if (!downStateSelected) downStateSelected = upStateSelected;
}

std::shared_ptr<ToggleButton> ToggleButton::simple(std::shared_ptr<Texture> upStateNormal,
                                                   std::shared_ptr<Texture> upStateSelected,
                                                   std::shared_ptr<IAudio> clickSound) {
    return std::make_shared<ToggleButton>(std::move(upStateNormal), std::move(upStateSelected), "", "",
                                          nullptr, nullptr, std::move(clickSound));
}

void ToggleButton::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    setUpState(selected ? upStateSelected : upStateNormal);
    setDownState(selected ? downStateSelected : downStateNormal);
    setText(selected ? textSelected : textNormal);
}

void ToggleButton::touchHandler(platform::display::TouchEvent& event) {
    // The base handles the event while selected_ still holds the old state. Only the Began phase
    // flips the flag, so moving or lifting the finger does not flip it back.
    Button::touchHandler(event);
    if (event.getTouch(this, platform::display::TouchPhase::Began)) setSelected(!selected_);
}

}  // namespace corvath::gaming::components
