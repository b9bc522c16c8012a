#pragma once
// ToggleButton: a button with a selected flag and a texture pair and a text
// per state. A touch that begins on it flips the flag (after the click
// sound), so while the finger is down it shows the down texture of the state
// it has just entered; the screens read `selected` when the button triggers,
// on release. Writing `selected` with a new value swaps the up texture, the
// down texture and the text to that state's; the same value changes nothing.
//
// Missing textures are filled in at construction: the selected up texture
// defaults to the normal up texture, the normal down texture to the normal
// up texture, and the selected down texture to the selected up texture as
// just settled; the four are never empty afterwards. A new button shows the
// normal set.
//   auto music = ToggleButton::simple(musicOn, musicOff, click);
//   music->setSelected(model.muteMusic);
#include <memory>
#include <string>

#include "framework/gaming/components/Button.h"

namespace corvath::gaming::components {

class ToggleButton : public Button {
public:
    explicit ToggleButton(std::shared_ptr<Texture> upStateNormal,
                          std::shared_ptr<Texture> upStateSelected = nullptr, std::string textNormal = "",
                          std::string textSelected = "", std::shared_ptr<Texture> downStateNormal = nullptr,
                          std::shared_ptr<Texture> downStateSelected = nullptr,
                          std::shared_ptr<IAudio> clickSound = nullptr);

    // A toggle button with empty texts and default down textures.
    static std::shared_ptr<ToggleButton> simple(std::shared_ptr<Texture> upStateNormal,
                                                std::shared_ptr<Texture> upStateSelected = nullptr,
                                                std::shared_ptr<IAudio> clickSound = nullptr);

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    std::shared_ptr<Texture> upStateNormal;
    std::shared_ptr<Texture> upStateSelected;
    std::shared_ptr<Texture> downStateNormal;
    std::shared_ptr<Texture> downStateSelected;
    std::string textNormal;
    std::string textSelected;

protected:
    void touchHandler(platform::display::TouchEvent& event) override;

private:
    bool selected_ = false;
};

}  // namespace corvath::gaming::components
