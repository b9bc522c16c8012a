/*
 * Button and ToggleButton are pressed through the real touch path: a test adds a button to the
 * stage root, queues a touch and runs one frame to have it delivered. The click sound belongs to
 * the start of a touch and "triggered" to its end. A toggle changes state at the start, so its
 * listeners already see the new state when it triggers. Textures are told apart by pointer, since
 * a, b, c and d look the same.
 */
#include "framework/gaming/components/Button.h"

#include <gtest/gtest.h>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/ComponentFixtures.h"
#include "framework/gaming/components/ToggleButton.h"

namespace corvath::gaming::components {
namespace {

using core::GameGlobals;
using platform::display::TouchPhase;

// Buttons on a started GPU list, pressed by queued touches.
class ButtonTest : public ::testing::Test {
protected:
    // Templated to hand back the button's own class, so callers can go on using ToggleButton's
    // methods.
    template <class B>
    std::shared_ptr<B> placed(std::shared_ptr<B> button) {
        std::dynamic_pointer_cast<platform::display::Sprite>(rt.gpu().root())->addChild(button);
        return button;
    }
    // The default point lies inside a 20 x 20 button at the origin. The frame is run here, so
    // expectations can follow the call directly.
    void touch(TouchPhase phase, double x = 5, double y = 5) {
        rt.gpu().queuePointer({.id = 0, .phase = phase, .x = x, .y = y});
        rt.rt().runFrames(1);
    }
    void press() {
        touch(TouchPhase::Began);
        touch(TouchPhase::Ended);
    }

    // Must stay above the textures: members are built in this order, so the device exists when
    // they are made, and destroyed in reverse, so they go before it.
    test::GamingRuntime rt{{.withGpu = true}};
    std::shared_ptr<platform::display::Texture> a = test::solid(20, 20), b = test::solid(20, 20),
                                                c = test::solid(20, 20), d = test::solid(20, 20);
};

TEST_F(ButtonTest, TheClickSoundPlaysWhenATouchBeginsAndTheButtonTriggersWhenItEnds) {
    auto click = std::make_shared<test::RecordedSound>();
    auto button = placed(Button::simple(a, click));
    int triggered = 0;
    (void)button->addEventListener("triggered", [&](platform::display::Event&) { ++triggered; });

    touch(TouchPhase::Began);
    ASSERT_EQ(click->plays.size(), 1u);
    EXPECT_EQ(click->plays[0].loop, 0);
    EXPECT_EQ(click->plays[0].volume, 1);
    EXPECT_EQ(triggered, 0);
    touch(TouchPhase::Moved, 6, 6);
    // The finger moved from 5, 5 to 6, 6, still on the button, so the touch counts as a press.
    touch(TouchPhase::Ended, 6, 6);
    EXPECT_EQ(click->plays.size(), 1u);
    EXPECT_EQ(triggered, 1);

    touch(TouchPhase::Began, 40, 40);  // not on the button
    EXPECT_EQ(click->plays.size(), 1u);
    touch(TouchPhase::Ended, 40, 40);

    auto silent = placed(Button::simple(a));
    // Now covers 30 to 50 both ways, so the touch at 35, 35 hits this button and not the first
    // one, which ends at 20.
    silent->setActualPosition(30, 30);
    touch(TouchPhase::Began, 35, 35);  // no sound: nothing to play, no error
    touch(TouchPhase::Ended, 35, 35);
}

TEST_F(ButtonTest, ItsNaturalSizeIsItsPictureAtTheContentScale) {
    // Set before the button is made, as the natural size is worked out from it: 20 x 10 times 1.5
    // is 30 x 15.
    GameGlobals::gp_internal::setContentScaleFactor(1.5);
    Button button(test::solid(20, 10), "Go");
    EXPECT_EQ(button.width(), 30);
    EXPECT_EQ(button.height(), 15);
    EXPECT_EQ(button.text(), "Go");
}

TEST_F(ButtonTest, AToggleButtonFillsInItsMissingTexturesFromTheUpTextures) {
    struct Case {
        const char* name;
        std::shared_ptr<ToggleButton> button;
        std::shared_ptr<platform::display::Texture> upSelected, downNormal, downSelected;
    };
    // A missing down texture comes from the up texture of the same state: with a and b given, the
    // normal down look is a and the selected one b.
    const Case cases[] = {
        {"only a normal up texture", ToggleButton::simple(a), a, a, a},
        {"a selected up texture", ToggleButton::simple(a, b), b, a, b},
        {"every texture", std::make_shared<ToggleButton>(a, b, "", "", c, d), b, c, d},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->upStateNormal, a);
        EXPECT_EQ(c.button->upStateSelected, c.upSelected);
        EXPECT_EQ(c.button->downStateNormal, c.downNormal);
        EXPECT_EQ(c.button->downStateSelected, c.downSelected);
        EXPECT_EQ(c.button->upState(), a);  // a new button shows the normal set
    }
}

TEST_F(ButtonTest, SelectingSwapsTexturesAndTextOnlyOnAChange) {
    ToggleButton toggle(a, b, "off", "on", c);
    toggle.setSelected(true);
    EXPECT_EQ(toggle.upState(), b);
    EXPECT_EQ(toggle.downState(), b);  // no selected down texture: the selected up one
    EXPECT_EQ(toggle.text(), "on");
    toggle.setUpState(d);  // shown only until the next change of state
    // Already selected, so nothing is applied and d stays; a version that reapplied the textures
    // would bring back b.
    toggle.setSelected(true);
    EXPECT_EQ(toggle.upState(), d);
    toggle.setSelected(false);
    EXPECT_EQ(toggle.upState(), a);
    EXPECT_EQ(toggle.downState(), c);
    EXPECT_EQ(toggle.text(), "off");
}

TEST_F(ButtonTest, ATouchFlipsAToggleWhenItBeginsAfterItsClickSound) {
    auto click = std::make_shared<test::RecordedSound>();
    auto toggle = placed(std::make_shared<ToggleButton>(a, b, "", "", c, nullptr, click));
    std::vector<bool> seenAtTrigger;
    (void)toggle->addEventListener(
        "triggered", [&](platform::display::Event&) { seenAtTrigger.push_back(toggle->selected()); });

    touch(TouchPhase::Began);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(click->plays.size(), 1u);
    EXPECT_TRUE(toggle->isPressed());
    // The normal down texture is c, so seeing b shows that the state flipped before the pressed
    // look was chosen.
    EXPECT_EQ(toggle->background().texture(), b);  // the down look of the state just entered
    touch(TouchPhase::Ended);
    EXPECT_EQ(toggle->background().texture(), b);

    press();  // a selected toggle in no group turns off
    EXPECT_FALSE(toggle->selected());
    // One entry for each press, written when the touch ended: selected after the first, not
    // selected after the second.
    EXPECT_EQ(seenAtTrigger, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace corvath::gaming::components
