/*
 * Runs a push button made of a background image and an optional label inside one content sprite.
 * Touches drive a small state: tracking says a press began here, and showingDown_ says which look
 * is displayed. Every change of look goes through showLook, and a release inside a tracked press
 * dispatches "triggered".
 */
#include "platform/display/Button.h"

#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

namespace {
// The default label: the fallback font at size 12, centred in the background.
std::shared_ptr<DisplayObject> textLabel(const std::string& text, double width, double height) {
    return std::make_shared<TextField>(TextFieldOptions{.width = width, .height = height, .text = text});
}

Button::LabelFactory& labelFactory() {
    static Button::LabelFactory factory = textLabel;
    return factory;
}
}  // namespace

void Button::setLabelFactory(LabelFactory factory) {
    // Affects labels built from now on; existing ones stay until their button rebuilds. Null
    // restores the default.
    labelFactory() = factory ? std::move(factory) : textLabel;
}

Button::Button(const ButtonOptions& options)
    : upState_(options.upState),
      downState_(options.downState),
      text_(options.text),
      contents_(std::make_shared<Sprite>()),
      background_(std::make_shared<Image>(options.upState)) {
    (void)addEventListener(TouchEvent::kType, [this](Event& e) { onTouch(e); });
    // The background goes in first, so the label is drawn above it, and rebuildLabel needs its
    // measurements.
    contents_->addChild(background_);
    addChild(contents_);
    rebuildLabel();
}

void Button::rebuildLabel() {
    if (label_) label_->removeFromParent();
    label_.reset();
    if (text_.empty() || !labelFactory()) return;
    label_ = labelFactory()(text_, background_->width(), background_->height());
    if (label_) contents_->addChild(label_);
}

void Button::setUpState(std::shared_ptr<Texture> texture) {
    upState_ = std::move(texture);
    // Reapplies the current look, so a texture changed in mid-press appears at once.
    showLook(showingDown_);
}

void Button::setDownState(std::shared_ptr<Texture> texture) {
    downState_ = std::move(texture);
    showLook(showingDown_);
}

void Button::setText(std::string text) {
    text_ = std::move(text);
    rebuildLabel();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) {
        // Drops a press in progress, so its release triggers nothing even if the button is enabled
        // again before then.
        tracking_ = false;
        showLook(false);
    }
}

void Button::showLook(bool down) {
    showingDown_ = down;
    // The content is unscaled while the background is measured.
    contents_->setScaleX(1);
    contents_->setScaleY(1);
    contents_->setX(0);
    contents_->setY(0);
    background_->setTexture(down && downState_ ? downState_ : upState_);
    if (down && !downState_) {
        Rect b = background_->getBounds(contents_.get());
        constexpr double kPressedScale = 0.9;
        contents_->setScaleX(kPressedScale);
        contents_->setScaleY(kPressedScale);
        // Shifts the shrunken content so that its centre stays put: a 100 by 40 background at the
        // origin moves by 5 and 2, and then spans 5 to 95 across.
        contents_->setX((1 - kPressedScale) * (b.x + b.width / 2));
        contents_->setY((1 - kPressedScale) * (b.y + b.height / 2));
    }
}

void Button::onTouch(Event& event) {
    auto touch = event.as<TouchEvent>().getTouch(this);
    if (!touch || !enabled_) return;
    auto inside = [&] { return getBounds(nullptr).contains(touch->globalX(), touch->globalY()); };
    switch (touch->phase()) {
        case TouchPhase::Began:
            tracking_ = true;
            showLook(true);
            break;
        case TouchPhase::Moved:
            // Only a press begun on this button follows the finger: leaving the bounds shows the
            // up look and coming back shows the down look again.
            if (tracking_ && inside() != showingDown_) showLook(!showingDown_);
            break;
        case TouchPhase::Ended: {
            // Decided before the look is reset, because resetting changes the scale and with it
            // the bounds being tested.
            bool trigger = tracking_ && inside();
            tracking_ = false;
            showLook(false);
            // Dispatched last, so listeners find the button already up and no longer tracking.
            if (trigger) dispatchEvent(Event("triggered", {.bubbles = true}));
            break;
        }
    }
}

}  // namespace platform::display
