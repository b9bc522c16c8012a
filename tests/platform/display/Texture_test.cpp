/*
 * Checks the life of a Texture: its size in points, its GPU storage, the regions cut from it and
 * the pixels it accepts. The object and its storage live apart, so storage can be freed, resized
 * or lost with its device while the object and its regions stay valid and show the content of the
 * next upload. Most tests paint onto a small headless screen and read pixels back, as that shows
 * what a texture really holds. The screen has to exist before storage can be made.
 */
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "platform/display/Painter.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using platform::display::Painter;
using platform::display::Rect;
using platform::display::Texture;
using platform::vector::Bitmap;

namespace {
// Builds a bitmap filled with one color, so a single pixel read back tells which upload is on the
// screen.
std::shared_ptr<Bitmap> solid(int w, int h, uint32_t argb) {
    auto b =
        std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = double(w), .height = double(h)});
    b->fillRect({0, 0, double(w), double(h)}, argb);
    return b;
}
// Uses a painter of its own for each call, destroyed on return, so callers can read the screen
// right after. It doesn't clear the screen; a test that wants to see that nothing was drawn has to
// clear it first.
void draw(support::HeadlessDisplay& screen, const Texture& t, const Rect& dest) {
    Painter p(screen.device());
    p.drawTexture(t, dest, 0xFFFFFF, 1, false);
}
}  // namespace

TEST(Texture, SizesAreInPointsAtItsScale) {
    support::HeadlessDisplay screen;
    struct Case {
        double scale, points;
    };
    // Points are pixels divided by scale: 80 / 0.5 = 160 and 80 / 2 = 40. The native width stays
    // 80 in each case.
    for (Case c : {Case{1, 80}, Case{0.5, 160}, Case{2, 40}}) {
        SCOPED_TRACE(c.scale);
        auto t = Texture::fromBitmap(*solid(80, 40, 0xFF000000), {.scale = c.scale});
        EXPECT_EQ(t->nativeWidth(), 80);
        EXPECT_DOUBLE_EQ(t->width(), c.points);
        EXPECT_DOUBLE_EQ(t->height(), c.points / 2);
        EXPECT_TRUE(t->hasStorage());
        EXPECT_EQ(t->root(), t.get());
    }
}

TEST(Texture, StorageIsFreedAndRefilledInTheSameObjectAndSubTexturesShowTheRefill) {
    support::HeadlessDisplay screen(8, 8);
    auto sheet = Texture::fromBitmap(*solid(8, 8, 0xFFFF0000));
    // The region takes the right half of the sheet and has no pixels of its own, so what it shows
    // depends on the sheet's storage.
    auto region = Texture::fromTexture(sheet, {.region = {4, 0, 4, 8}});
    screen.clear(0xFFFFFFFF);
    draw(screen, *region, {0, 0, 4, 8});
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFF0000u);

    sheet->disposeStorage();
    // A region answers for its parent's storage, and the sheet's size in points outlives that
    // storage.
    EXPECT_FALSE(region->hasStorage());
    EXPECT_DOUBLE_EQ(sheet->width(), 8);
    screen.clear(0xFFFFFFFF);
    draw(screen, *region, {0, 0, 4, 8});
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFFFFFFu);  // no storage: nothing drawn

    // Recreated storage is filled again by the upload after it. The region was never touched in
    // between, yet draws the new blue.
    sheet->recreateStorage();
    sheet->upload(*solid(8, 8, 0xFF0000FF));
    draw(screen, *region, {0, 0, 4, 8});
    EXPECT_EQ(screen.pixel(1, 1), 0xFF0000FFu);

    // Straight pixels, without a bitmap; storage comes back for them too.
    sheet->disposeStorage();
    // One value for each of the sheet's 8 x 8 pixels; the upload takes exactly that many.
    std::vector<uint32_t> green(64, 0xFF00FF00);
    sheet->upload(std::span<const uint32_t>(green));
    draw(screen, *region, {0, 0, 4, 8});
    EXPECT_EQ(screen.pixel(1, 1), 0xFF00FF00u);

    region->dispose();  // never frees the sheet
    EXPECT_TRUE(sheet->hasStorage());
    // Both uploads hold 32 pixels for a sheet of 64. The size must match in full, and a smaller
    // upload is refused, not written to a part of the texture.
    for (const auto& upload : std::vector<std::function<void()>>{
             [&] { sheet->upload(*solid(4, 8, 0)); },
             [&] { sheet->upload(std::span<const uint32_t>(green).first(32)); }}) {
        try {
            upload();
            // Reached only if the upload was accepted, which fails the test.
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Texture upload size");
        }
    }
}

TEST(Texture, AResizedRootTakesItsNewSizeAndItsRegionsShowTheSamePartOfIt) {
    support::HeadlessDisplay screen(8, 8);
    auto halves = std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = 8, .height = 4});
    halves->fillRect({0, 0, 4, 4}, 0xFFFF0000);
    halves->fillRect({4, 0, 4, 4}, 0xFF0000FF);
    auto sheet = Texture::fromBitmap(*halves);
    auto right = Texture::fromTexture(sheet, {.region = {4, 0, 4, 4}});

    // Resizing drops the storage at once, so the texture draws nothing until the next upload.
    sheet->resizeStorage(4, 2, 0.5);
    EXPECT_FALSE(sheet->hasStorage());
    EXPECT_EQ(sheet->nativeWidth(), 4);
    EXPECT_DOUBLE_EQ(sheet->width(), 8);  // points at the new scale
    auto smaller = std::make_shared<Bitmap>(platform::vector::BitmapOptions{.width = 4, .height = 2});
    smaller->fillRect({0, 0, 2, 2}, 0xFFFF0000);
    smaller->fillRect({2, 0, 2, 2}, 0xFF0000FF);
    sheet->upload(*smaller);
    screen.clear(0xFFFFFFFF);
    // The region still covers points 4 to 8. At scale 0.5 these are pixels 2 to 4 of the smaller
    // sheet, again the blue half.
    draw(screen, *right, {0, 0, 4, 4});
    EXPECT_EQ(screen.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(3, 3), 0xFF0000FFu);
    // Size belongs to the root, so a region refuses to be resized.
    EXPECT_THROW(right->resizeStorage(2, 2, 1), std::logic_error);
}

TEST(Texture, UploadTurnsPremultipliedPixelsStraightWithTransparentWhite) {
    support::HeadlessDisplay screen(4, 1);
    Bitmap bmp({.width = 4, .height = 1, .fill = 0});
    // The color is given straight, half transparent with full red. The other three pixels keep the
    // transparent fill.
    bmp.setPixel(0, 0, 0x80FF0000);
    auto t = Texture::fromBitmap(bmp);
    // Copy the texture onto a transparent screen to see what it holds.
    screen.clear(0x00000000);
    {
        Painter p(screen.device());
        // Without blending the texture's pixels replace the screen's, alpha included. Normal
        // blending would mix them and hide what is stored.
        p.setBlendMode(platform::display::BlendMode::None);
        p.drawTexture(*t, {0, 0, 4, 1}, 0xFFFFFF, 1, false);
    }
    // Red is back at FF and not darkened to about 80, so the upload has divided the alpha out
    // again.
    EXPECT_EQ(screen.pixel(0, 0), 0x80FF0000u);
    uint32_t px[4];
    // Reads the raw row, 4 pixels of 4 bytes, hence the pitch of 16. Pixel 1 was never set and
    // must come out as white with alpha 0, since a black one could darken edges when neighboring
    // pixels are blended.
    SDL_RenderReadPixels(screen.device().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px, 16);
    EXPECT_EQ(px[1], 0x00FFFFFFu);
}

TEST(Texture, SubTexturesMapRegionsAndFramesAndClipWhatLiesOutsideTheirParent) {
    support::HeadlessDisplay screen(16, 16);
    auto sheet = Texture::fromBitmap(*solid(16, 16, 0xFF00FF00), {.scale = 2});  // 8 x 8 points
    struct Case {
        const char* name;
        Texture::SubOptions options;
        double width, height;
        Rect local, source;
    };
    // The local rect is where the visible part lies in the texture's own points, the source rect
    // is where it is read in sheet pixels, at twice the points. In "trimmed" the frame origin -1,
    // -2 moves the content to 1, 2 in a 5 x 6 texture. In "past the right edge" points 6 to 10
    // meet a sheet that ends at 8, so 2 of the 4 points are drawn while the width stays 4.
    const Case cases[] = {
        {"inside", {.region = {1, 2, 3, 4}}, 3, 4, {0, 0, 3, 4}, {2, 4, 6, 8}},
        {"trimmed", {.region = {0, 0, 2, 2}, .frame = Rect{-1, -2, 5, 6}}, 5, 6, {1, 2, 2, 2}, {0, 0, 4, 4}},
        {"past the right edge", {.region = {6, 0, 4, 2}}, 4, 2, {0, 0, 2, 2}, {12, 0, 4, 4}},
        {"fractional", {.region = {0.25, 0, 2, 1}}, 2, 1, {0, 0, 2, 1}, {0.5, 0, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sub = Texture::fromTexture(sheet, c.options);
        EXPECT_DOUBLE_EQ(sub->width(), c.width);
        EXPECT_DOUBLE_EQ(sub->height(), c.height);
        EXPECT_EQ(sub->patch().local, c.local);
        EXPECT_EQ(sub->patch().source, c.source);
        EXPECT_EQ(sub->scale(), 2);
    }
    auto outside = Texture::fromTexture(sheet, {.region = {9, 9, 2, 2}});
    EXPECT_TRUE(outside->patch().local.isEmpty());
    // A region of a region reaching past its parent draws transparent there.
    auto half = Texture::fromTexture(sheet, {.region = {0, 0, 4, 8}});
    // The nested region covers points 2 to 6 of the sheet, but its parent ends at 4. Drawn at
    // twice its size, its first 4 screen pixels are green and the rest stay white, although the
    // sheet itself has green there.
    auto nested = Texture::fromTexture(half, {.region = {2, 0, 4, 8}});
    EXPECT_EQ(nested->patch().local, (Rect{0, 0, 2, 8}));
    screen.clear(0xFFFFFFFF);
    draw(screen, *nested, {0, 0, 8, 16});
    EXPECT_EQ(screen.pixel(3, 3), 0xFF00FF00u);
    EXPECT_EQ(screen.pixel(5, 3), 0xFFFFFFFFu);
}

TEST(Texture, WithoutADeviceOrBeyondItsLimitATextureHasNoStorage) {
    support::LogCapture log;
    // No display exists yet. The texture is still created, just without storage, and the reason is
    // logged.
    auto orphan = Texture::fromBitmap(*solid(2, 2, 0xFFFFFFFF));
    EXPECT_FALSE(orphan->hasStorage());
    EXPECT_TRUE(log.contains("no GPU context"));
    support::HeadlessDisplay screen(4, 4);
    // A lost device counts as none for new textures.
    screen.device().setLost(true);
    EXPECT_FALSE(Texture::fromBitmap(*solid(2, 2, 0xFFFFFFFF))->hasStorage());
    screen.device().setLost(false);
    // The texture made before there was any device gets its storage now, so an early creation can
    // be made good later.
    orphan->recreateStorage();
    EXPECT_TRUE(orphan->hasStorage());
}

TEST(Texture, ReleasingAllStorageKeepsTheObjectsAndTheDeviceGoingFirstIsSafe) {
    std::shared_ptr<Texture> t;
    {
        support::HeadlessDisplay screen(4, 4);
        t = Texture::fromBitmap(*solid(2, 2, 0xFFFFFFFF));
        Texture::releaseAllStorage();
        EXPECT_FALSE(t->hasStorage());
        // Storage is made again on purpose, so that there is some left when the screen is
        // destroyed at the end of the block.
        t->recreateStorage();
    }
    // The texture has outlived its device: it reports no storage and still knows its size.
    EXPECT_FALSE(t->hasStorage());
    EXPECT_DOUBLE_EQ(t->width(), 2);
}

TEST(Texture, OurRawContainerIsTheOnlyCompressedFormat) {
    support::HeadlessDisplay screen(2, 1);
    support::LogCapture log;
    // The last four bytes, 0, 0, 255, 128, are read back below as 0x800000FF, so the alpha comes
    // last and the color is taken as straight.
    std::vector<uint8_t> raw = {'R', 'G', 'B', 'A', 2, 0, 0, 0, 1, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 128};
    auto t = Texture::fromCompressed(raw);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nativeWidth(), 2);
    screen.clear(0x00000000);
    {
        Painter p(screen.device());
        p.setBlendMode(platform::display::BlendMode::None);
        p.drawTexture(*t, {0, 0, 2, 1}, 0xFFFFFF, 1, false);
    }
    EXPECT_EQ(screen.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(screen.pixel(1, 0), 0x800000FFu);
    std::vector<uint8_t> dds = {'D', 'D', 'S', ' ', 0, 0};
    EXPECT_EQ(Texture::fromCompressed(dds), nullptr);
    // A refused upload returns false and leaves the texture usable; the valid data is accepted
    // afterwards.
    EXPECT_FALSE(t->uploadCompressed(dds));
    EXPECT_TRUE(log.contains("unsupported compressed texture data"));
    EXPECT_TRUE(t->uploadCompressed(raw));
}
