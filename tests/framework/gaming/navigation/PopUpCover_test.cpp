/*
 * Follows the cover's alpha over time as pop-ups open, stack and close, stepping frames of 15.625
 * ms.
 */
#include "framework/gaming/navigation/PopUpCover.h"

#include <gtest/gtest.h>

#include "framework/gaming/navigation/NavigatorWorld.h"

namespace corvath::gaming::navigation::test {
namespace {

TEST(PopUpCover, FadesInFromZeroAtEveryShowingButNotWhenMovedUnderAnotherPopUp) {
    NavigatorWorld w;
    w.navigator->addView(w.view("a"), "a");
    w.navigator->addPopUpView(w.view("p"), "p");
    w.navigator->addPopUpView(w.view("q"), "q");
    auto& cover = *w.navigator->poPupCover;
    w.switchTo("a");
    w.open("p");
    EXPECT_EQ(cover.alpha(), 0);
    w.frames(8);  // 125 of 300 ms
    EXPECT_NEAR(cover.alpha(), 0.7 * 125 / 300, 1e-9);
    // 20 frames make 312.5 ms, past the 300 ms fade, so alpha rests at 0.7.
    w.frames(12);
    EXPECT_NEAR(cover.alpha(), 0.7, 1e-9);

    w.open("q");
    // A restarted fade would stand near 0.036 after one frame.
    w.frames(1);
    EXPECT_NEAR(cover.alpha(), 0.7, 1e-9);

    w.send("back");
    w.send("back");
    EXPECT_EQ(cover.parent(), nullptr);
    w.open("p");
    EXPECT_EQ(cover.alpha(), 0);
}

}  // namespace
}  // namespace corvath::gaming::navigation::test
