// A small screen graph driven through every kind of transition, checked by
// the pixels of the composed frame at each phase.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "framework/gaming/navigation/NavigatorWorld.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/transitions/BasicTransition.h"
#include "framework/gaming/transitions/LoadingTransition.h"
#include "framework/gaming/transitions/ParallelFadeTransition.h"
#include "framework/gaming/transitions/PopUpTransition.h"
#include "platform/display/GpuSurface.h"

namespace corvath::gaming::navigation::test {
namespace {

using namespace layouts;
using transitions::BasicTransition;
using transitions::LoadingTransition;
using transitions::ParallelFadeTransition;
using transitions::PopUpTransition;

constexpr std::uint32_t BLACK = 0x000000;

// Each channel within a small tolerance of the software renderer's rounding.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected) {
    for (int shift : {16, 8, 0}) {
        const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > 3)
            return ::testing::AssertionFailure()
                   << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

// A white pop-up of half the stage, centred.
class Dialog : public TestView {
public:
    explicit Dialog(Journal& journal) : TestView("p", WHITE, journal) {
        addLayout({$width(50)->pct(), $height(50)->pct(), $hCenter(0), $vCenter(0)});
    }
};

TEST(ViewNavigator, ASmallGraphSwitchesThroughEveryTransitionKind) {
    NavigatorWorld w;
    auto& n = *w.navigator;
    n.addView(w.view("a", RED), "a", w.state("stateA", {"Common", "A"}));
    n.addView(w.view("b", GREEN), "b", w.state("stateB", {"Common", "B"}));
    n.addView(w.view("c", BLUE), "c", w.state("stateC", {"Common", "C"}));
    n.addPopUpView([&] { return std::make_shared<Dialog>(w.journal); }, "p");
    n.lostContextView = std::make_shared<LostView>();
    auto black = std::make_shared<ViewState>(w.view("black", BLACK));

    auto fade = std::make_shared<ParallelFadeTransition>("switchToState", "a", "b");
    fade->duration = 250;  // 16 frames
    auto loading = std::make_shared<LoadingTransition>("switchToState", "b", "c", black);
    loading->duration = 250;
    n.addTransition(fade);
    n.addTransition(loading);
    n.addTransition(std::make_shared<BasicTransition>("switchToState", "c", "a"));
    n.addTransition(std::make_shared<PopUpTransition>("openPoPup", "*", "p", 250));
    n.addTransition(std::make_shared<BasicTransition>("back", "c", "a"));

    const int cx = 32, cy = 48, edge = 2;

    // The first screen: the default, instant.
    w.switchTo("a");
    EXPECT_EQ(w.pixel(cx, cy), RED);
    w.finish("Common");
    w.finish("A");

    // Cross-fade: half-way each view is at alpha 0.5, the incoming one on top.
    w.switchTo("b");
    EXPECT_EQ(w.log("A").unloads, 1) << "the switch is asked for at the start";
    w.frames(8);
    EXPECT_TRUE(near(w.pixel(cx, cy), 0x408000));
    w.frames(8);
    EXPECT_EQ(w.pixel(cx, cy), GREEN);
    EXPECT_EQ(w.children(), Names{"b"});
    EXPECT_EQ(w.viewOf("a")->alpha(), 1);
    w.finish("B");

    // Loading: fade to black, wait for the assets however long, fade in.
    w.switchTo("c");
    w.frames(16);
    EXPECT_EQ(w.pixel(cx, cy), BLACK);
    EXPECT_EQ(w.log("B").unloads, 1);
    w.frames(40);
    EXPECT_EQ(w.pixel(cx, cy), BLACK);
    EXPECT_TRUE(loading->isPlaying());
    w.finish("C");
    w.frames(8);
    EXPECT_TRUE(near(w.pixel(cx, cy), 0x000080));
    w.frames(8);
    EXPECT_EQ(w.pixel(cx, cy), BLUE);
    EXPECT_FALSE(loading->isPlaying());
    EXPECT_EQ(w.children(), Names{"c"});

    // Pop-up: it waits small and nearly transparent for its turn on the
    // deferred-call queue, then zooms in over the dimmed screen.
    w.open("p");
    EXPECT_EQ(w.viewOf("p")->scaleX(), 0.1);
    EXPECT_EQ(w.pixel(cx, cy), BLUE);
    w.frames(20);
    EXPECT_EQ(w.pixel(cx, cy), WHITE);
    EXPECT_TRUE(near(w.pixel(edge, edge), 0x00004C));  // blue under the cover at 0.7
    EXPECT_EQ(w.viewOf("p")->x(), 16);
    EXPECT_EQ(w.viewOf("p")->pivotX(), 0);
    w.send("back");
    EXPECT_EQ(w.pixel(cx, cy), BLUE);

    // Instant.
    w.switchTo("a");
    EXPECT_EQ(w.pixel(cx, cy), RED);
    EXPECT_EQ(w.log("C").unloads, 1);
    w.finish("A");

    // A lost GPU context: the classic overlay covers the screen until the
    // state has loaded again into the new context.
    auto& surface = platform::display::GpuSurface::instance();
    surface.simulateContextLoss();
    EXPECT_EQ(w.pixel(cx, cy), MAGENTA);
    w.frames(1);  // the context comes back; the state reloads
    EXPECT_EQ(w.pixel(cx, cy), MAGENTA);
    w.finish("Common");
    w.finish("A");
    EXPECT_EQ(w.pixel(cx, cy), RED);
}

}  // namespace
}  // namespace corvath::gaming::navigation::test
