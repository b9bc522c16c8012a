/*
 * Checks where a layout context gets its alignment and design size, and how it finds the part of a
 * texture that has the stage's shape. Empty alignments are filled in from the root, so each test
 * builds a started root before it reads a context. The rectangles are in the texture's own units,
 * with offsets of zero or below.
 */
#include "framework/core/layouts/LayoutContext.h"

#include <gtest/gtest.h>

#include "support/FrameworkRoot.h"

namespace emberlith::core::layouts {
namespace {

// The design canvas is fixed at 768 x 1024; tests vary the stage size and the root's alignment.
struct StartedRoot : support::FrameworkRoot {
    StartedRoot(int stageWidth, int stageHeight, const char* vAlign = "center", const char* hAlign = "center")
        : FrameworkRoot({.width = stageWidth, .height = stageHeight}) {
        root.setLayoutContext(768, 1024, vAlign, hAlign);
        root.start();
        rt.advance(1000);
    }
};

TEST(LayoutContext, UnsetValuesAreCopiedFromTheRootOnceAndKept) {
    StartedRoot r(576, 768, "top", "right");
    LayoutContext context("", "");
    EXPECT_EQ(context.vAlign(), "top");
    EXPECT_EQ(context.hAlign(), "right");
    EXPECT_EQ(context.designWidth(), 768);
    // Each value is fixed by its own first read. Both alignments and the width were read before
    // this change and keep their old values, while the height is first read after it and gives
    // 200.
    r.root.setLayoutContext(100, 200, "bottom", "left");
    EXPECT_EQ(context.vAlign(), "top");
    EXPECT_EQ(context.hAlign(), "right");
    EXPECT_EQ(context.designWidth(), 768);
    EXPECT_EQ(context.designHeight(), 200);  // first read after the change

    // A context made with its own design size does not take the root's: the width is 10, not 100.
    auto own = LayoutContext::withDesignSize(10, 20, "center", "left");
    EXPECT_EQ(own->designWidth(), 10);
    EXPECT_EQ(own->hAlign(), "left");
}

TEST(LayoutContext, TextureRectIsTheLargestStageShapedRectanglePlacedByTheAlignment) {
    struct Case {
        const char* name;
        int stageW, stageH;
        double width, height;
        const char* vAlign;
        const char* hAlign;
        platform::display::Rect expected;
    };
    // One side of the texture is kept whole and the other is fitted to the stage's shape. For a
    // 480 x 800 stage and a 768 x 1024 texture the width is 1024 * 480 / 800 = 614.4. Centring
    // gives x = (614.4 - 768) / 2 = -76.8 and right alignment the full difference, -153.6. An
    // unknown horizontal word acts like left.
    const Case cases[] = {
        {"centred", 480, 800, 600, 800, "", "", {-60, 0, 480, 800}},
        {"design canvas centred", 480, 800, 768, 1024, "", "", {-76.8, 0, 614.4, 1024}},
        {"right", 480, 800, 768, 1024, "", "right", {-153.6, 0, 614.4, 1024}},
        {"left", 480, 800, 768, 1024, "", "left", {0, 0, 614.4, 1024}},
        {"unknown word", 480, 800, 768, 1024, "", "middle", {0, 0, 614.4, 1024}},
        {"wide stage, centred", 800, 480, 600, 800, "", "", {0, -220, 600, 360}},
        {"wide stage, bottom", 800, 480, 600, 800, "bottom", "", {0, -440, 600, 360}},
        {"wide stage, top", 800, 480, 600, 800, "top", "", {0, 0, 600, 360}},
        {"content scale counts", 1536, 2048, 600, 800, "", "", {0, 0, 600, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedRoot r(c.stageW, c.stageH);
        LayoutContext context("", "");  // takes the root's "center" for an empty argument
        const auto rect = context.getTextureRect(c.width, c.height, c.vAlign, c.hAlign);
        EXPECT_NEAR(rect.x, c.expected.x, 1e-9);
        EXPECT_NEAR(rect.y, c.expected.y, 1e-9);
        EXPECT_NEAR(rect.width, c.expected.width, 1e-9);
        EXPECT_NEAR(rect.height, c.expected.height, 1e-9);
    }
}

TEST(LayoutContext, AnEmptyArgumentUsesTheContextsOwnAlignment) {
    StartedRoot r(576, 768);
    LayoutContext rightAligned("center", "right");
    EXPECT_NEAR(rightAligned.getTextureRect(600, 800).x, 0, 1e-9);  // 576 x 768 stage: w = 600
    // Height 800 on a 3:4 stage gives width 600, so right alignment shifts an 800 wide texture by
    // the 200 left over. The explicit "left" below overrides the context's own "right".
    EXPECT_NEAR(rightAligned.getTextureRect(800, 800).x, -(800 - 600), 1e-9);
    EXPECT_NEAR(rightAligned.getTextureRect(800, 800, "", "left").x, 0, 1e-9);
}

}  // namespace
}  // namespace emberlith::core::layouts
