#include "platform/vector/Symbol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/LogCapture.h"

using platform::vector::Symbol;
using platform::vector::SymbolInfo;

namespace {

constinit const SymbolInfo square{
    "textures.test::Square", "Square", 4, 2,
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" viewBox="0 0 4 2">)"
    R"(<rect width="2" height="2" fill="#FF0000"/></svg>)"};
constinit const SymbolInfo broken{"textures.test::Broken", "Broken", 4, 2, "<svg><rect"};
constinit const SymbolInfo undrawn{"textures.test::Undrawn", "Undrawn", 4, 2, ""};

// Renders into a 4 x 2 premultiplied ARGB32 surface, transparent at first.
struct Canvas {
    Canvas() : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2)), cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    uint32_t at(int x, int y) {
        cairo_surface_flush(surface);
        uint32_t value;
        std::memcpy(
            &value,
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
        return value;
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

}  // namespace

TEST(Symbol, DrawsItsViewBoxOntoTheDesignRectangleOfTheContext) {
    Symbol symbol(square);
    ASSERT_TRUE(symbol.valid());
    EXPECT_EQ(symbol.viewWidth(), 4);
    Canvas canvas;
    EXPECT_TRUE(symbol.render(canvas.cr));
    EXPECT_EQ(canvas.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(canvas.at(2, 0), 0u);
}

TEST(Symbol, AMissingOrUnparsableDrawingIsLoggedAndDrawsNothing) {
    struct Case {
        const char* name;
        const SymbolInfo& info;
        const char* logged;
    };
    const Case cases[] = {
        {"unparsable", broken, "[platform] cannot draw symbol textures.test::Broken"},
        {"empty", undrawn, "[platform] cannot draw symbol textures.test::Undrawn: no drawing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture log;
        Symbol symbol(c.info);
        EXPECT_FALSE(symbol.valid());
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        Canvas canvas;
        EXPECT_FALSE(symbol.render(canvas.cr));
        EXPECT_EQ(canvas.at(0, 0), 0u);
    }
}
