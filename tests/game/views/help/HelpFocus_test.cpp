/*
 * Tests the dark overlay behind a hint, which has a clear spotlight on the hint's target. The
 * first test composes small pixel buffers directly with a mask and compares their alphas. The
 * second takes the overlay from a shown hint and uses the pause to tell its two clocks apart: the
 * fade goes on while the spotlight stands with the game clock. It ends by releasing the overlay
 * and checking that its surface, pixels, juggler entry and parent are gone.
 */
#include "game/views/help/HelpFocus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "HintWorld.h"
#include "platform/display/Texture.h"

namespace corvath::games::brambletap::views::help {
namespace {

using platform::display::Point;
using test::HintWorld;

// The alphas of a 4 x 3 overlay composed with the mask, row by row.
std::vector<std::uint32_t> alphas(double shadeAlpha, const std::optional<Point>& place,
                                  const HelpFocus::Mask& mask) {
    // The buffer starts with a non-black colour, so a pixel that composeOverlay leaves unwritten
    // fails the check for black.
    std::vector<std::uint32_t> pixels(12, 0x12345678);
    HelpFocus::composeOverlay(pixels, 4, shadeAlpha, place, mask);
    for (auto& p : pixels) {
        EXPECT_EQ(p & 0xFFFFFF, 0u) << "black";
        p >>= 24;
    }
    return pixels;
}

TEST(HelpFocus, TheOverlayIsTheShadeWithTheMasksAlphaTakenOutWhereItLies) {
    // A 3 x 2 mask: opaque, half and clear in each row.
    const HelpFocus::Mask mask{
        3, 2, {0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF, 0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF}};
    struct Case {
        const char* name;
        std::optional<Point> place;
        std::vector<std::uint32_t> expected;  // alphas of the 4 x 3 overlay, row by row
    };
    // The shade alone is 0.7 * 255 = 178.5, rounded to 179. An opaque mask pixel leaves 0, a clear
    // one leaves 179, and the half one (0x80 = 128) leaves 179 * 127 / 255, about 89. At {-1, -1}
    // only the mask's second row, from its second column on, is inside, so the half pixel lands on
    // the first overlay pixel.
    const std::vector<Case> cases = {
        {"inside", Point{1, 1}, {179, 179, 179, 179, 179, 0, 89, 179, 179, 0, 89, 179}},
        {"rounded to whole pixels", Point{0.6, 0.5}, {179, 179, 179, 179, 179, 0, 89, 179, 179, 0, 89, 179}},
        {"cut at the top left", Point{-1, -1}, {89, 179, 179, 179, 179, 179, 179, 179, 179, 179, 179, 179}},
        {"cut at the bottom right", Point{3, 2}, {179, 179, 179, 179, 179, 179, 179, 179, 179, 179, 179, 0}},
        {"outside", Point{10, -10}, std::vector<std::uint32_t>(12, 179)},
        {"not placed", std::nullopt, std::vector<std::uint32_t>(12, 179)},
        {"not a number", Point{NAN, 1}, std::vector<std::uint32_t>(12, 179)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(alphas(0.7, c.place, mask), c.expected);
    }
    // The first pixel lies outside a mask placed at {1, 1}, so it shows the bare shade: 0.35 * 255
    // = 89.25 gives 89.
    EXPECT_EQ(alphas(0.35, Point{1, 1}, mask)[0], 89u);
    EXPECT_EQ(alphas(0, Point{1, 1}, mask)[0], 0u);
}

TEST(HelpFocus, ItFadesInOnTheMainClockAndFollowsItsTargetOnTheGameClock) {
    HintWorld h;
    h.play();
    auto box = h.box();
    box->drop(300, 500, 0);  // well inside the screen
    auto hint = HelpView::show(h.view(), HelpView::PAPER_BOX, box);
    auto& focus = *hint->focus;
    EXPECT_EQ(h.view().helpContainer->getChildAt(0).get(), &focus);
    EXPECT_FALSE(focus.visible()) << "until the game clock's next advance";
    ASSERT_FALSE(focus.mask().empty());

    // The spotlight's point is the mask's top left corner, so half the mask's size is added to
    // compare it with the target's position.
    auto spotlightCentre = [&] {
        return Point{focus.spotlight()->x + focus.mask().width / 2.0,
                     focus.spotlight()->y + focus.mask().height / 2.0};
    };
    h.w.advance(100);
    EXPECT_TRUE(focus.visible());
    ASSERT_TRUE(focus.spotlight().has_value());
    const Point first = spotlightCentre();
    EXPECT_DOUBLE_EQ(first.x, box->x());
    EXPECT_DOUBLE_EQ(first.y, box->y());

    h.w.model().pause->setValue(true);  // the clock stands, the fade goes on
    // With the 100 ms before the pause this makes 250 ms of fading, where half of the final 0.7 is
    // expected. A fade on the game clock would have stopped at 100 ms.
    h.w.advance(150);
    EXPECT_NEAR(focus.shadeAlpha(), 0.35, 0.02) << "at 250 ms";
    EXPECT_NEAR(double(focus.pixel(5, 5) >> 24), 0.35 * 255, 5);
    EXPECT_EQ(focus.pixel(int(first.x), int(first.y)) >> 24, 0u) << "the spotlight's centre is clear";
    EXPECT_DOUBLE_EQ(spotlightCentre().y, first.y) << "the target stands with the clock";

    // By 550 ms the fade has ended and must hold exactly 0.7, although the game is still paused.
    h.w.advance(300);
    EXPECT_DOUBLE_EQ(focus.shadeAlpha(), 0.7);
    EXPECT_EQ(focus.pixel(5, 5) >> 24, 179u);
    EXPECT_EQ(focus.pixel(int(first.x), int(first.y)) >> 24, 0u);

    h.w.model().pause->setValue(false);
    h.w.advance(500);
    EXPECT_GT(spotlightCentre().y, first.y + 50) << "it follows the falling box";
    EXPECT_NEAR(spotlightCentre().y, box->y(), 10) << "at most a frame behind it";
    EXPECT_DOUBLE_EQ(spotlightCentre().x, box->x());

    focus.release();
    EXPECT_FALSE(focus.canvas()->hasStorage());
    EXPECT_TRUE(focus.pixels().empty());
    EXPECT_FALSE(h.view().juggler->contains(&focus));
    EXPECT_EQ(focus.parent(), nullptr);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::help
