/*
 * Builds a platform button, enlarges its background by the content scale factor and listens to its
 * own touches to play the click sound. The listener calls touchHandler virtually, so an override
 * in a subclass receives the events too.
 */
#include "framework/gaming/components/Button.h"

#include "framework/gaming/core/GameGlobals.h"

namespace corvath::gaming::components {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState,
               std::shared_ptr<IAudio> clickSound)
    : LayoutComponent(platform::display::ButtonOptions{
          .upState = std::move(upState), .text = std::move(text), .downState = std::move(downState)}),
      clickSound_(std::move(clickSound)) {
    const double csf = core::GameGlobals::contentScaleFactor();
    background().setScaleX(csf);
    background().setScaleY(csf);
    // The parameter was moved into the base, so the label must be read back through this->text().
    if (csf != 1 && !this->text().empty()) setText(this->text());  // the label fills the scaled picture
    // The listener lives in this button's own dispatcher.
    (void)addEventListener(TouchEvent::kType,
                           [this](platform::display::Event& e) { touchHandler(e.as<TouchEvent>()); });
}

std::shared_ptr<Button> Button::simple(std::shared_ptr<Texture> upState, std::shared_ptr<IAudio> clickSound) {
    return std::make_shared<Button>(std::move(upState), "", nullptr, std::move(clickSound));
}

void Button::touchHandler(TouchEvent& event) {
    // The sound is tested first, so a silent button skips the touch lookup.
    if (clickSound_ && event.getTouch(this, TouchPhase::Began)) clickSound_->play();
}

}  // namespace corvath::gaming::components
