// The toy drawings rendered at half scale: the parts fit their placeholder
// and each other, in any collection order, and the tractor's window shine is
// a luminance mask.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "artwork/textures/toys/ToyParts.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Symbol.h"

using platform::vector::Bitmap;
using platform::vector::SymbolInfo;
using textures::toys::Toy;

namespace {

constexpr double kScale = 0.5;
constexpr int kSide = 200;  // the 400-unit frame at kScale

// Premultiplied ARGB, row by row.
using Pixels = std::vector<uint32_t>;

// Draws one symbol into a fresh transparent frame of 200 by 200 pixels. The offset is given in the
// toy's 400-unit frame and scaled along with the drawing, so x = 100 lands at pixel 50. A failed
// draw is reported but still returns pixels, so the calling test goes on.
Pixels render(const SymbolInfo& symbol, double x = 0, double y = 0) {
    Bitmap bitmap({.width = kSide, .height = kSide});
    EXPECT_TRUE(platform::vector::drawSymbol(bitmap, symbol,
                                             {.matrix = {kScale, 0, 0, kScale, x * kScale, y * kScale}}))
        << symbol.qualifiedName;
    cairo_surface_t* surface = bitmap.cairoSurface();
    // Cairo requires a flush before the pixel memory is read directly, so that pending drawing has
    // reached it.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    Pixels out(kSide * kSide);
    // Copied row by row because the stride is in bytes and may be longer than the 800 bytes of
    // visible pixels.
    for (int row = 0; row < kSide; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(data + row * stride);
        std::copy(line, line + kSide, out.begin() + row * kSide);
    }
    return out;
}

int channel(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}
int alpha(uint32_t argb) {
    return channel(argb, 24);
}

// Source over destination, both premultiplied.
void over(Pixels& dst, const Pixels& src) {
    for (size_t i = 0; i < dst.size(); ++i) {
        int keep = 255 - alpha(src[i]);
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // Adding 127 rounds the division to nearest. Source alpha 128 over an opaque pixel
            // keeps 127 of it: 128 + (255 * 127 + 127) / 255 = 255, so it stays opaque. The clamp
            // below stops a sum above 255 from spilling into the next channel.
            int v = channel(src[i], shift) + (channel(dst[i], shift) * keep + 127) / 255;
            out |= static_cast<uint32_t>(std::min(v, 255)) << shift;
        }
        dst[i] = out;
    }
}

struct Difference {
    int max = 0;
    double mean = 0;  // per channel
};

// Walks all four channels, alpha included, so a missing shape counts even where its colour is
// black. Both images must have the same size.
Difference compare(const Pixels& a, const Pixels& b) {
    Difference d;
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            int diff = std::abs(channel(a[i], shift) - channel(b[i], shift));
            d.max = std::max(d.max, diff);
            sum += diff;
        }
    }
    // Averaged over every channel of the frame, 200 * 200 * 4 = 160000 values, so empty background
    // lowers the mean too.
    d.mean = static_cast<double>(sum) / (a.size() * 4);
    return d;
}

// Each part alone, at its place in the frame.
std::vector<Pixels> renderParts(const Toy& toy) {
    std::vector<Pixels> layers;
    for (const auto& part : toy.parts) layers.push_back(render(*part.symbol, part.x, part.y));
    return layers;
}

}  // namespace

TEST(ToyDrawings, EachToyIsItsPlaceholderWithAllItsPartsLaidOnItInAnyOrder) {
    for (const Toy& toy : textures::toys::all()) {
        SCOPED_TRACE(std::string(toy.name));
        Pixels placeholder = render(*toy.placeholder);
        Pixels finished = render(*toy.picture);
        std::vector<Pixels> layers = renderParts(toy);
        std::vector<size_t> inOrder(layers.size());
        for (size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
        std::vector<size_t> reversed(inOrder.rbegin(), inOrder.rend());
        // Forward and reverse order put each pair of parts both ways round, so either one of a
        // touching pair is once on top.
        for (const auto& order : {inOrder, reversed}) {
            // Starts from a new copy each time, since blending changes it and the second order
            // needs the bare placeholder.
            Pixels laid = placeholder;
            for (size_t i : order) over(laid, layers[i]);
            Difference d = compare(laid, finished);
            // Only the anti-aliased seams between neighbouring parts depend on
            // the order; a part out of place differs along all its edges.
            EXPECT_LE(d.max, 96) << "first part laid: " << order.front() + 1;
            // The peak limit tolerates a strong error in single seam pixels, while this one
            // catches a weaker error spread over many.
            EXPECT_LE(d.mean, 0.8) << "first part laid: " << order.front() + 1;
        }
    }
}

TEST(ToyDrawings, ThePartsTogetherCoverTheWholePlaceholder) {
    for (const Toy& toy : textures::toys::all()) {
        SCOPED_TRACE(std::string(toy.name));
        Pixels placeholder = render(*toy.placeholder);
        // Laid on a fully transparent frame, without the placeholder, so any alpha here comes from
        // the parts alone.
        Pixels parts(placeholder.size(), 0);
        for (const Pixels& layer : renderParts(toy)) over(parts, layer);
        int painted = 0;
        int uncovered = 0;
        for (size_t i = 0; i < placeholder.size(); ++i) {
            // Half coverage decides what counts as painted, which leaves out the faint outer edge
            // of the placeholder.
            if (alpha(placeholder[i]) < 128) continue;
            ++painted;
            if (alpha(parts[i]) < 128) ++uncovered;
        }
        // More than 5000 of the 40000 pixels must be painted; a blank placeholder would otherwise
        // have nothing uncovered and pass.
        EXPECT_GT(painted, kSide * kSide / 8);
        EXPECT_LE(uncovered, 2);
    }
}

TEST(ToyDrawings, PartsHardlyPaintOverEachOther) {
    for (const Toy& toy : textures::toys::all()) {
        std::vector<Pixels> layers = renderParts(toy);
        std::vector<double> area(layers.size(), 0);
        for (size_t i = 0; i < layers.size(); ++i) {
            // Area in whole pixels, with a half-covered edge pixel counting as about a half.
            for (uint32_t p : layers[i]) area[i] += alpha(p) / 255.0;
        }
        for (size_t i = 0; i < layers.size(); ++i) {
            for (size_t j = i + 1; j < layers.size(); ++j) {
                // coverage beyond what one pixel holds: paint of both parts on the same spot
                double both = 0;
                for (size_t k = 0; k < layers[i].size(); ++k) {
                    // Two parts that share an edge pixel with alphas 128 and 127 add up to 255 and
                    // count as nothing, while 255 and 128 leave 128 / 255, about half a pixel.
                    both += std::max(0, alpha(layers[i][k]) + alpha(layers[j][k]) - 255) / 255.0;
                }
                // Measured against the smaller part, so a small part hidden under a large one
                // fails: with areas of 1000 and 9000 pixels, at most 10 may overlap.
                EXPECT_LE(both, 0.01 * std::min(area[i], area[j]))
                    << toy.parts[i].symbol->shortName << " and " << toy.parts[j].symbol->shortName;
            }
        }
    }
}

TEST(ToyDrawings, TheTractorWindowShineIsALuminanceMaskAndTheOnlyMaskOfTheToys) {
    const SymbolInfo& traktor = textures::toys::traktor::Traktor;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(traktor.svg.data(), traktor.svg.size()));
    pugi::xml_node maskee = doc.find_node(
        [](pugi::xml_node n) { return std::string(n.attribute("id").value()) == "Traktor_Maskee_0"; });
    ASSERT_TRUE(maskee);
    EXPECT_STREQ(maskee.attribute("mask").value(), "url(#Traktor_Mask_0)");
    // The mask has to be the first child of the element that also holds the masked sheet.
    pugi::xml_node mask = maskee.parent().first_child();
    EXPECT_STREQ(mask.name(), "mask");
    EXPECT_STREQ(mask.attribute("id").value(), "Traktor_Mask_0");

    // The masked sheet alone: the mask's white band shows it fully, the grey
    // band at half, the black band and the glass outside the bands not at all.
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(traktor.svg.data()),
                                                   traktor.svg.size(), &error);
    ASSERT_NE(handle, nullptr);
    // Surface and viewport are both 400 by 400, the size of the drawing's frame, so the probe
    // coordinates below are drawing units and pixels at once.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, 400, 400};
    // Renders only the element with this id, so the rest of the tractor does not cover the probed
    // points.
    EXPECT_TRUE(rsvg_handle_render_layer(handle, cr, "#Traktor_Maskee_0", &viewport, &error));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    auto alphaAt = [&](int x, int y) {
        return alpha(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    };
    struct Probe {
        const char* where;
        int x, y;
        int alpha;
    };
    const Probe probes[] = {
        {"white band", 95, 127, 255},     {"grey band", 121, 127, 128},
        {"black band", 146, 127, 0},      {"glass left of the bands", 60, 127, 0},
        {"outside the glass", 30, 30, 0},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.where);
        // The black band tells the kind of mask: read by alpha, opaque black would show the sheet
        // fully, but by luminance it hides it. The tolerance of 2 lets the grey band lie between
        // 126 and 130.
        EXPECT_NEAR(alphaAt(p.x, p.y), p.alpha, 2);
    }
    // The probes read the surface's own memory, so it can be released only after the last of them.
    cairo_surface_destroy(surface);
    g_object_unref(handle);

    for (const Toy& toy : textures::toys::all()) {
        std::vector<const SymbolInfo*> symbols = {toy.picture, toy.placeholder};
        for (const auto& part : toy.parts) symbols.push_back(part.symbol);
        for (const SymbolInfo* symbol : symbols) {
            // Skips this one drawing by its address; the tractor's placeholder and parts are still
            // searched.
            if (symbol == &traktor) continue;
            EXPECT_EQ(symbol->svg.find("<mask"), std::string_view::npos) << symbol->shortName;
            EXPECT_EQ(symbol->svg.find("mix-blend-mode"), std::string_view::npos) << symbol->shortName;
        }
    }
}
