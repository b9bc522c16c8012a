/*
 * Checks how a button turns touches into looks and "triggered" events. The scene sends touches
 * through a headless GPU stage, and the tests then read the button's pressed flag, its background
 * texture and a count of triggers. The label test needs no stage and makes its buttons directly.
 */
#include "platform/display/Button.h"

#include <gtest/gtest.h>

#include "platform/display/TextField.h"
#include "support/GpuHarness.h"

using namespace platform::display;
using platform::vector::Bitmap;

namespace {
// The tests compare textures by pointer and rely only on their size, so nothing is drawn into the
// bitmap.
std::shared_ptr<Texture> texture(int w, int h) {
    return Texture::fromBitmap(Bitmap({.width = double(w), .height = double(h)}));
}

// The button is 40 by 20 at (10, 10), so it covers 10 to 50 across and 10 to 30 down on the stage.
// The harness is declared first and so destroyed last, after the textures and the button are
// released.
struct Scene {
    support::GpuHarness gpu{100, 100};
    std::shared_ptr<Texture> up, down;
    std::shared_ptr<Button> button;
    int triggered = 0;
    // With false the button gets a null down texture and has to show a press in another way. The
    // listener captures this, so a scene must stay where it was built.
    explicit Scene(bool withDown = true) {
        gpu.startAndCreate();
        up = texture(40, 20);
        down = texture(40, 20);
        button =
            std::make_shared<Button>(ButtonOptions{.upState = up, .downState = withDown ? down : nullptr});
        button->setX(10);
        button->setY(10);
        gpu.stage().addChild(button);
        (void)button->addEventListener("triggered", [this](Event&) { ++triggered; });
    }
    // The frame after each touch lets the expectations that follow see its effect.
    void touch(TouchPhase phase, double x, double y) {
        gpu.touch(0, phase, x, y);
        gpu.frame();
    }
};
}  // namespace

TEST(Button, TriggersWhenATouchThatBeganOnItEndsInside) {
    struct Case {
        const char* name;
        Point end;
        int triggered;
    };
    // (30, 20) lies within the button's area and (80, 80) beyond it on both axes. Either way the
    // release must bring back the up look; only the trigger differs.
    for (const Case& c : {Case{"inside", {30, 20}, 1}, Case{"outside", {80, 80}, 0}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.touch(TouchPhase::Began, 20, 15);
        EXPECT_TRUE(s.button->isPressed());
        EXPECT_EQ(s.button->background().texture(), s.down);
        s.touch(TouchPhase::Ended, c.end.x, c.end.y);
        EXPECT_EQ(s.triggered, c.triggered);
        EXPECT_FALSE(s.button->isPressed());
        EXPECT_EQ(s.button->background().texture(), s.up);
    }
}

// The touch still belongs to the button after it has left, so coming back to (25, 15) presses it
// again without a new Began.
TEST(Button, MovingOutShowsTheUpLookAndBackInThePressedLook) {
    Scene s;
    s.touch(TouchPhase::Began, 20, 15);
    s.touch(TouchPhase::Moved, 90, 90);
    EXPECT_FALSE(s.button->isPressed());
    s.touch(TouchPhase::Moved, 25, 15);
    EXPECT_TRUE(s.button->isPressed());
}

TEST(Button, SettersTakeEffectAtOnceAlsoWhilePressed) {
    Scene s;
    s.touch(TouchPhase::Began, 20, 15);
    auto otherDown = texture(40, 20), otherUp = texture(40, 20);
    s.button->setDownState(otherDown);
    EXPECT_EQ(s.button->background().texture(), otherDown);
    s.button->setUpState(otherUp);
    // A new up texture must not replace the look of a button that is held down; it appears only on
    // release.
    EXPECT_EQ(s.button->background().texture(), otherDown);
    s.touch(TouchPhase::Ended, 20, 15);
    EXPECT_EQ(s.button->background().texture(), otherUp);
}

TEST(Button, WithoutADownTextureTheContentShrinksAboutItsCentre) {
    Scene s(false);
    s.touch(TouchPhase::Began, 20, 15);
    // Measured in the button's own coordinates, so its position on the stage plays no part. The
    // content shrinks to 0.9 of its width, 40 to 36, while its centre stays at (20, 10).
    Rect b = s.button->contents()->getBounds(s.button.get());
    EXPECT_NEAR(b.width, 36, 1e-9);
    EXPECT_NEAR(b.x + b.width / 2, 20, 1e-9);
    EXPECT_NEAR(b.y + b.height / 2, 10, 1e-9);
    EXPECT_EQ(s.button->background().texture(), s.up);
    s.touch(TouchPhase::Ended, 20, 15);
    EXPECT_NEAR(s.button->width(), 40, 1e-9);
}

TEST(Button, ADisabledButtonIsHitButNeitherPressesNorTriggers) {
    Scene s;
    s.button->setEnabled(false);
    // Counts one event for each phase, Began and Ended: disabling stops the button's reaction, not
    // the delivery of touches.
    int touches = 0;
    (void)s.button->addEventListener("touch", [&](Event&) { ++touches; });
    s.touch(TouchPhase::Began, 20, 15);
    EXPECT_FALSE(s.button->isPressed());
    s.touch(TouchPhase::Ended, 20, 15);
    EXPECT_EQ(s.triggered, 0);
    EXPECT_EQ(touches, 2);
}

TEST(Button, TheLabelIsACentredFallbackTextFieldUnlessAFactoryIsRegistered) {
    Button plain({.upState = texture(40, 20), .text = "Play"});
    auto* field = dynamic_cast<TextField*>(plain.label().get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Play");
    EXPECT_EQ(field->fontName(), "Verdana") << "an unregistered name: drawn with the fallback font";
    EXPECT_EQ(field->fontSize(), 12);
    EXPECT_EQ(field->hAlign(), "center");
    EXPECT_EQ(field->vAlign(), "center");
    EXPECT_EQ(field->getBounds(plain.contents().get()), (Rect{0, 0, 40, 20}));
    // The factory is static and so shared by all buttons. This one packs its arguments into the
    // label's name, which shows that it receives the text and the button's 40 by 20 size.
    Button::setLabelFactory([](const std::string& text, double w, double h) {
        auto label = std::make_shared<Sprite>();
        label->setName(text + ":" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        return label;
    });
    Button labelled({.upState = texture(40, 20), .text = "Play"});
    ASSERT_NE(labelled.label(), nullptr);
    EXPECT_EQ(labelled.label()->name(), "Play:40x20");
    // Empty text removes the label altogether rather than leaving a blank one.
    labelled.setText("");
    EXPECT_EQ(labelled.label(), nullptr);
    // Without this the factory would stay in force for later tests in the same process.
    Button::setLabelFactory(nullptr);
    EXPECT_NE(dynamic_cast<TextField*>(Button({.upState = texture(40, 20), .text = "Go"}).label().get()),
              nullptr);
}
