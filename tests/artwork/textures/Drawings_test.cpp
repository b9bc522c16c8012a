// The drawings of the artwork symbols: their form, and the places inside them
// that the screens and game items rely on.
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Raster.h"
#include "artwork/textures/Symbols.h"

using artwork_test::Raster;
using artwork_test::render;
using platform::vector::SymbolClass;
using platform::vector::SymbolInfo;

namespace {

// Decided by the qualified name alone, so a symbol moved into or out of that namespace changes
// which checks it gets.
bool isToy(SymbolClass symbol) {
    return symbol->qualifiedName.starts_with("textures.toys.");
}

// Throws on an unknown name, so a misspelling fails the test with that name in the message instead
// of dereferencing null.
const SymbolInfo& named(std::string_view shortName) {
    SymbolClass symbol = textures::symbols().byShortName(shortName);
    if (symbol == nullptr) throw std::runtime_error("no symbol " + std::string(shortName));
    return *symbol;
}

// Weighs the channel values as stored, without linearising them, and ignores alpha. The weights
// add up to 1, so the result runs from 0 for black to 255 for white; pure green gives about 182.
double luminance(uint32_t argb) {
    return 0.2126 * ((argb >> 16) & 0xFF) + 0.7152 * ((argb >> 8) & 0xFF) + 0.0722 * (argb & 0xFF);
}

}  // namespace

TEST(Drawings, EverySymbolButTheToysHasAParsableDrawingOfItsDesignSize) {
    for (SymbolClass symbol : textures::symbols().all()) {
        if (isToy(symbol)) continue;  // drawn by the toys module
        SCOPED_TRACE(std::string(symbol->qualifiedName));
        ASSERT_FALSE(symbol->svg.empty());
        // Must start as null: librsvg fills it in only on failure, and the message below is read
        // only when it is set.
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(symbol->svg.data()),
                                                       symbol->svg.size(), &error);
        ASSERT_NE(handle, nullptr) << (error ? error->message : "");
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength width, height;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                             &viewBox);
        EXPECT_TRUE(hasWidth && hasHeight && hasViewBox);
        // librsvg keeps lengths in single precision; the generator checks the text.
        EXPECT_FLOAT_EQ(float(width.length), float(symbol->viewWidth));
        EXPECT_FLOAT_EQ(float(height.length), float(symbol->viewHeight));
        // The lengths compared above are bare numbers, so they match the design size only if their
        // unit is pixels.
        EXPECT_EQ(width.unit, RSVG_UNIT_PX);
        EXPECT_FLOAT_EQ(float(viewBox.width), float(symbol->viewWidth));
        EXPECT_FLOAT_EQ(float(viewBox.height), float(symbol->viewHeight));
        g_object_unref(handle);
        // Drawn the same on every machine: no text, pictures or filters.
        for (const char* banned : {"<text", "<image", "filter", "href=\"http", "<style"}) {
            // A plain substring search: "filter" is caught as an element or as an attribute, while
            // references inside the drawing, such as href="#id", pass.
            EXPECT_EQ(symbol->svg.find(banned), std::string_view::npos) << banned;
        }
    }
}

// Renders with spare pixels around the view box and counts those that received any paint, however
// faint. Half scale is checked as well, because edges then fall on different pixel positions.
TEST(Drawings, NothingPaintsOutsideItsViewBox) {
    const int margin = 6;
    for (double scale : {1.0, 0.5}) {
        for (SymbolClass symbol : textures::symbols().all()) {
            // Symbols without a drawing have nothing to render here; the test above decides which
            // of them may be empty.
            if (symbol->svg.empty()) continue;
            SCOPED_TRACE(std::string(symbol->qualifiedName) + " at " + std::to_string(scale));
            Raster r = render(*symbol, scale, margin);
            int outside = 0;
            for (int y = 0; y < r.height; ++y) {
                for (int x = 0; x < r.width; ++x) outside += !r.insideBox(x, y) && r.alpha(x, y) != 0;
            }
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(Drawings, SkiesAndTheSplashBackgroundCoverTheCanvasOpaquely) {
    for (const char* name : {"MenuBackground2013", "MenuBackground2014", "SplashScreenBackground"}) {
        SCOPED_TRACE(name);
        Raster r = render(named(name), 0.5);
        int seeThrough = 0;
        // Every pixel counts, the last row and column included, so a background that ends partway
        // through a pixel fails.
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) seeThrough += r.alpha(x, y) != 255;
        }
        EXPECT_EQ(seeThrough, 0);
    }
}

TEST(Drawings, CityLayersAreOpaqueAlongTheirBottomAndDarkerTheNearerTheyAre) {
    for (const char* theme : {"2013", "2014"}) {
        // Reset for each theme, so layer 4 has nothing to be compared with and the themes are not
        // measured against each other.
        double previous = -1;
        for (int layer = 4; layer >= 1; --layer) {
            std::string name = std::string("MenuBackground") + theme + "City" + std::to_string(layer);
            SCOPED_TRACE(name);
            Raster r = render(named(name), 1.0);
            // The last row wholly inside the drawing. A height of 300.5 gives row 299; row 300
            // would be half covered and never fully opaque.
            int bottom = static_cast<int>(std::floor(named(name).viewHeight)) - 1;
            int full = static_cast<int>(std::floor(named(name).viewWidth));
            int gaps = 0, openTop = 0;
            double shade = 0;
            for (int x = 0; x < full; ++x) {
                gaps += r.alpha(x, bottom) != 255;
                openTop += r.alpha(x, 0) == 0;
                // Sampled one row above the bottom, across the full columns, and averaged below.
                // Going from layer 4 down to 1, each average must be strictly lower than the one
                // before.
                shade += luminance(r.at(x, bottom - 1));
            }
            EXPECT_EQ(gaps, 0);
            EXPECT_GT(openTop, full / 4);  // sky shows between the roofs
            shade /= full;
            if (previous >= 0) {
                EXPECT_LT(shade, previous);
            }
            previous = shade;
        }
    }
}

// Compares each damaged frame with the intact frame of the same number, pixel by pixel. The two
// rasters are read with the same coordinates, so both symbols need the same view size.
TEST(Drawings, DamageStagesOfABoxChangeOnlyTheBoxAtEveryFrame) {
    struct Case {
        const char* intact;
        std::vector<const char*> damaged;
    };
    const Case cases[] = {
        {"box_brown_state_", {"BoxWoodDamaged"}},
        {"box_metal_grey_state_",
         {"BoxMetalDamagedA", "BoxMetalDamagedB", "BoxMetalDamagedC", "BoxMetalDamagedD"}},
        {"PaperBoxRed", {"PaperBoxGreen", "PaperBoxYellow"}},  // one motion, three colours
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 13; ++n) {
            Raster intact = render(named(c.intact + std::to_string(n)), 1.0);
            for (const char* stage : c.damaged) {
                SCOPED_TRACE(std::string(stage) + std::to_string(n));
                Raster damaged = render(named(stage + std::to_string(n)), 1.0);
                int strayChanges = 0, silhouetteChanges = 0;
                for (int y = 0; y < intact.height; ++y) {
                    for (int x = 0; x < intact.width; ++x) {
                        bool differs = intact.at(x, y) != damaged.at(x, y);
                        // Counts paint that appears where the intact frame is fully transparent;
                        // not one such pixel is allowed.
                        strayChanges += differs && intact.alpha(x, y) == 0;
                        // The threshold lets edge antialiasing differ: alpha going from 255 to 200
                        // is ignored, while 255 to 100 counts as a changed outline.
                        silhouetteChanges += std::abs(intact.alpha(x, y) - damaged.alpha(x, y)) > 96;
                    }
                }
                EXPECT_EQ(strayChanges, 0);
                EXPECT_LT(silhouetteChanges, 40);  // the pose is the same; a bent corner at most
            }
        }
    }
}

TEST(Drawings, ButtonPairsShareOneSilhouette) {
    int pairs = 0;
    for (SymbolClass up : textures::symbols().all()) {
        std::string name(up->shortName);
        std::string other;
        // The cut length is that of the suffix, 8 for "UpButton" and 12 for "NormalButton":
        // "BackUpButton" becomes "Back" and then "BackDownButton". A missing partner makes named()
        // throw.
        if (name.ends_with("UpButton")) other = name.substr(0, name.size() - 8) + "DownButton";
        if (name.ends_with("NormalButton")) other = name.substr(0, name.size() - 12) + "SelectedButton";
        if (other.empty()) continue;
        SCOPED_TRACE(name);
        Raster a = render(*up, 1.0);
        Raster b = render(named(other), 1.0);
        ASSERT_EQ(a.width, b.width);
        int differ = 0;
        for (int y = 0; y < a.height; ++y) {
            // Only alpha is compared, so colours may differ between the two states; alpha
            // differences up to 8 are tolerated.
            for (int x = 0; x < a.width; ++x) differ += std::abs(a.alpha(x, y) - b.alpha(x, y)) > 8;
        }
        EXPECT_EQ(differ, 0);
        ++pairs;
    }
    // Guards the loop itself: without a count, renamed buttons would be skipped and the test would
    // still pass. Adding or removing a pair means changing this number.
    EXPECT_EQ(pairs, 20);
}

TEST(Drawings, TheTntRingLiesAtTheBlastRadiusAroundTheCentre) {
    Raster r = render(named("TNTCircle"), 1.0);
    double outermost = 0;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            // Distances run from pixel centres, hence the 0.5, to the point (201, 201). Pixel
            // (400, 201) lies about 199.5 away, within the tolerance. Alpha of 32 or less is taken
            // as the faint outer edge and left out.
            if (r.alpha(x, y) > 32) outermost = std::max(outermost, std::hypot(x + 0.5 - 201, y + 0.5 - 201));
        }
    }
    EXPECT_NEAR(outermost, 200, 1.0);
}

TEST(Drawings, LaserBeamsAndCapsCentreOnTheirMiddleLine) {
    for (const char* name :
         {"LaserEffectRedStringState1", "LaserEffectRedStringState4", "LaserEffectBlueStringState2",
          "LaserEffectRedLeft", "LaserEffectRedRight", "LaserEffectBlueLeft", "LaserEffectBlueRight"}) {
        SCOPED_TRACE(name);
        const SymbolInfo& symbol = named(name);
        Raster r = render(symbol, 1.0);
        double weight = 0, sum = 0;
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                // Sums for an average row weighted by alpha, so soft edges count in proportion to
                // their opacity. For a view height of 40 the result must lie between 19.25 and
                // 20.75. A drawing without paint gives 0 / 0, which is NaN and fails the check.
                weight += r.alpha(x, y);
                sum += r.alpha(x, y) * (y + 0.5);
            }
        }
        EXPECT_NEAR(sum / weight, symbol.viewHeight / 2, 0.75);
    }
}

TEST(Drawings, TheHelpHandPointsFromItsTopEdgeAndTheSpotlightIsOpaqueInItsMiddle) {
    Raster hand = render(named("HelpHand"), 1.0);
    int first = -1;
    for (int x = 0; x < hand.width; ++x) {
        // Keeps the leftmost painted pixel of the top row. If none is painted, first stays -1,
        // which lies outside the accepted 10 to 18.
        if (hand.alpha(x, 0) > 0 && first < 0) first = x;
    }
    EXPECT_NEAR(first, 14, 4);  // the fingertip touches the top edge around x = 15
    Raster focus = render(named("HelpFocus"), 1.0);
    EXPECT_EQ(focus.alpha(100, 100), 255);
    // This point is 65 pixels below the one tested above, close to the rim of the opaque disc.
    EXPECT_EQ(focus.alpha(100, 165), 255);  // opaque out to radius 70
    EXPECT_EQ(focus.alpha(2, 2), 0);
}

TEST(Drawings, TheMenuScoreBadgeHoldsItsFiftyOneColourDodgeLayers) {
    std::string_view svg = named("MenuScoreLabel").svg;
    for (int k = 0; k <= 50; ++k) {
        // The match is on exact text, so the id must be directly followed by the style attribute,
        // written just this way, even though another order would draw the same.
        std::string id =
            "id=\"MenuScoreLabel_" + std::to_string(k) + "\" style=\"mix-blend-mode:color-dodge\"";
        EXPECT_NE(svg.find(id), std::string_view::npos) << k;
    }
    // Layers 0 to 50 make fifty-one; this catches an extra one at the end.
    EXPECT_EQ(svg.find("id=\"MenuScoreLabel_51\""), std::string_view::npos);
    // Isolation confines the dodge blending to the layers within the group, so the badge does not
    // blend with whatever lies beneath it.
    EXPECT_NE(svg.find("isolation:isolate"), std::string_view::npos);
}

// Stacks sixteen pieces on one frame and judges each pixel by two measures: total adds up alpha,
// which reveals overlaps, and clear multiplies what each piece lets through, which reveals gaps.
// Pixels are matched by index, so every piece must render at the same size as the first.
TEST(Drawings, PuzzlePiecesTileTheirFrameWithoutOverlapping) {
    const double scale = 0.5;
    Raster first = render(named("PuzzlePart1"), scale);
    std::vector<int> total(first.pixels.size(), 0);
    std::vector<double> clear(first.pixels.size(), 1.0);  // how much of the frame still shows through
    for (int k = 1; k <= 16; ++k) {
        Raster piece = render(named("PuzzlePart" + std::to_string(k)), scale);
        int own = 0;
        for (size_t i = 0; i < piece.pixels.size(); ++i) {
            int a = static_cast<int>(piece.pixels[i] >> 24);
            total[i] += a;
            clear[i] *= 1 - a / 255.0;
            own += a == 255;
        }
        // An even share would be a sixteenth of the frame; a fortieth in fully opaque pixels
        // allows for uneven shapes and soft edges.
        EXPECT_GT(own, first.width * first.height / 40) << k;  // each piece holds its share
    }
    // Pixels wholly inside the frame (its last row and column are partial).
    const int inside = static_cast<int>(std::floor(named("PuzzlePart1").viewWidth * scale));
    size_t seams = 0, holes = 0, overlaps = 0;
    for (int y = 0; y < inside; ++y) {
        for (int x = 0; x < inside; ++x) {
            // Rows are as long as the raster is wide, which can be one more than inside, so the
            // stride is first.width.
            size_t i = static_cast<size_t>(y) * first.width + x;
            // On a cut line two pieces of alpha 128 leave about 0.25 clear and total 256: a seam,
            // but neither a hole nor an overlap. Two opaque pieces total 510, which is above 395
            // and counts as an overlap.
            seams += clear[i] > 0.01;
            holes += clear[i] > 0.45;
            overlaps += total[i] > 255 + 140;
        }
    }
    EXPECT_EQ(holes, 0u);
    EXPECT_LT(seams, total.size() / 25);       // only the antialiased cut lines
    EXPECT_LT(overlaps, total.size() / 5000);  // a few where flattened curves meet
}
