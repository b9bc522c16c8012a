#pragma once
// Button: a push button as a layout element. Its natural size is its
// background picture scaled by GameGlobals::contentScaleFactor() (read at
// construction). Pressing, the pressed look and "triggered" (dispatched when
// a touch that began on the button ends on it) are the platform button's;
// the component adds the click sound, played with its default arguments as
// soon as a touch begins on the button (when the finger goes down, not when
// the button triggers; the enabled flag is not consulted). Without a sound
// it is silent. The text is shown as given (no locale lookup).
//
// touchHandler is the component's listener of its own touch events,
// registered at construction after the platform button's; subclasses extend
// it (ToggleButton flips there).
//   auto play = Button::simple(playTexture, audio.clickSound());
//   play->addEventListener("triggered", [](Event&) { ... });
#include <memory>
#include <string>

#include "framework/core/audio/IAudio.h"
#include "framework/gaming/components/LayoutComponent.h"
#include "platform/display/Button.h"
#include "platform/display/TouchEvent.h"

namespace corvath::gaming::components {

class Button : public LayoutComponent<platform::display::Button> {
public:
    using Texture = platform::display::Texture;
    using IAudio = emberlith::core::audio::IAudio;

    explicit Button(std::shared_ptr<Texture> upState, std::string text = "",
                    std::shared_ptr<Texture> downState = nullptr,
                    std::shared_ptr<IAudio> clickSound = nullptr);

    // A button without text and down texture.
    static std::shared_ptr<Button> simple(std::shared_ptr<Texture> upState,
                                          std::shared_ptr<IAudio> clickSound = nullptr);

    const std::shared_ptr<IAudio>& clickSound() const { return clickSound_; }

protected:
    virtual void touchHandler(platform::display::TouchEvent& event);

private:
    std::shared_ptr<IAudio> clickSound_;
};

}  // namespace corvath::gaming::components
