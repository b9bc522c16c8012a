#pragma once
// A push button: a content sprite holding background() (an Image of the up
// texture, which a component may scale) and an optional text label above it.
// Its natural size is the background's bounds.
//
// Pressed look: the down texture, or without one the content scaled to 0.9
// about its centre. "triggered" (bubbles) is dispatched when a touch that
// began on the button ends inside its bounds; a touch moved outside shows the
// up look, back inside the pressed look. Disabled, a button shows no pressed
// look and triggers nothing, but is still hit. Its own touch listener is
// registered at construction, before any caller's.
//
// The label is made by the label factory: by default a TextField of the
// fallback font at size 12, centred over the background.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform::display {

struct ButtonOptions {
    std::shared_ptr<Texture> upState;
    std::string text = "";
    std::shared_ptr<Texture> downState = nullptr;
};

class Button : public Sprite {
public:
    // Makes a label for a text within a box of width x height points; null
    // restores the default.
    using LabelFactory =
        std::function<std::shared_ptr<DisplayObject>(const std::string& text, double width, double height)>;
    static void setLabelFactory(LabelFactory factory);

    explicit Button(const ButtonOptions& options);

    const std::shared_ptr<Texture>& upState() const { return upState_; }
    const std::shared_ptr<Texture>& downState() const { return downState_; }
    const std::string& text() const { return text_; }
    void setUpState(std::shared_ptr<Texture> texture);
    void setDownState(std::shared_ptr<Texture> texture);
    void setText(std::string text);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return showingDown_; }

    Image& background() { return *background_; }
    const std::shared_ptr<Sprite>& contents() const { return contents_; }
    // The label, or null without text.
    const std::shared_ptr<DisplayObject>& label() const { return label_; }

private:
    void onTouch(Event& event);
    void showLook(bool down);
    void rebuildLabel();

    std::shared_ptr<Texture> upState_;
    std::shared_ptr<Texture> downState_;
    std::string text_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<DisplayObject> label_;
    bool enabled_ = true;
    bool tracking_ = false;  // a touch began on the button and has not ended
    bool showingDown_ = false;
};

}  // namespace platform::display
