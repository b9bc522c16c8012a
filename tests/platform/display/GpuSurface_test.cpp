/*
 * Checks what happens to the context, the textures and the drawn objects when the GPU context is
 * lost and made again. The tests drive the loss through the one GpuSurface instance: they simulate
 * it, sometimes hold back the new context, then let it come and refill the textures. Pixels lost
 * with the context do not return by themselves, so a test keeps its bitmaps or repaints. The
 * display objects stay the same throughout, and the screen is read before, during and after the
 * loss.
 */
#include "platform/display/GpuSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestFont.h"
#include "platform/display/Button.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/GpuList.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/vector/classic/Sprite.h"
#include "platform/vector/classic/SymbolView.h"
#include "support/GpuHarness.h"
#include "support/HeadlessRuntime.h"

using namespace platform::display;
using platform::vector::Bitmap;
using platform::vector::SymbolInfo;

namespace {
std::shared_ptr<Texture> redTexture() {
    Bitmap b({.width = 4, .height = 4, .fill = 0xFFFF0000});
    return Texture::fromBitmap(b);
}
}  // namespace

TEST(GpuSurface, ALossDisposesTheContextAndTheNextFrameMakesANewOne) {
    support::GpuHarness gpu(8, 8);
    int created = 0, lost = 0;
    (void)gpu.surface().addEventListener("contextCreated", [&](Event&) { ++created; });
    (void)gpu.surface().addEventListener("contextLost", [&](Event&) { ++lost; });
    gpu.startAndCreate();
    // Kept so that the old context can still be asked about its state, and compared with the new
    // one, after the loss.
    auto first = gpu.surface().context();
    ASSERT_TRUE(gpu.surface().hasContext());
    GpuSurface::instance().simulateContextLoss();
    EXPECT_EQ(first->driverInfo(), "Disposed");
    // The loss itself makes no replacement: that waits for the next frame.
    EXPECT_FALSE(gpu.surface().hasContext());
    EXPECT_EQ(lost, 1);
    gpu.frame();
    EXPECT_TRUE(gpu.surface().hasContext());
    EXPECT_NE(gpu.surface().context(), first);
    EXPECT_EQ(created, 2);
    gpu.frame(3);
    // One loss leads to one new context, however many frames follow.
    EXPECT_EQ(created, 2);
}

TEST(GpuSurface, TexturesDrawNothingAfterALossAndShowAReloadIntoTheSameObjects) {
    support::GpuHarness gpu(8, 8);
    gpu.startAndCreate();
    auto tex = redTexture();
    auto img = std::make_shared<Image>(tex);
    static_cast<Sprite&>(*gpu.list().root()).addChild(img);
    auto overlay = RenderTexture::create({.width = 4, .height = 4});
    overlay->clear(0x00FF00, 1);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFFFF0000u);

    // Without the hold the next frame would make a new context at once, and there would be no time
    // without one to look at.
    GpuSurface::instance().holdContextRecreation(true);
    GpuSurface::instance().simulateContextLoss();
    EXPECT_FALSE(tex->hasStorage());
    EXPECT_FALSE(overlay->hasStorage());
    // White is not a colour this scene draws, so anything drawn while the context is held would
    // show.
    gpu.screen().clear(0xFFFFFFFF);
    gpu.frame(2);  // held: no context, the GPU layer is not drawn
    EXPECT_FALSE(gpu.surface().hasContext());
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFFFFFFFFu);
    tex->recreateStorage();  // no context: still nothing
    EXPECT_FALSE(tex->hasStorage());

    GpuSurface::instance().simulateContextCreate();
    // The context is there right after the call, with no frame in between.
    EXPECT_TRUE(gpu.surface().hasContext());
    // Blue instead of the first red shows that the new pixels arrived, while the image still holds
    // the same texture object.
    tex->upload(Bitmap({.width = 4, .height = 4, .fill = 0xFF0000FF}));
    gpu.frame();
    EXPECT_EQ(img->texture(), tex);
    EXPECT_EQ(gpu.screen().pixel(1, 1), 0xFF0000FFu);

    // The render texture comes back empty when next used.
    auto shown = std::make_shared<Image>(overlay);
    shown->setX(4);
    static_cast<Sprite&>(*gpu.list().root()).addChild(shown);
    // This is the first use since the loss and brings the storage back. The green from before must
    // not reappear.
    overlay->clear(0, 0);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(5, 1), 0xFF000000u);  // transparent over the black stage
}

TEST(GpuSurface, ATargetsResetClearsRenderTexturesAndKeepsTheContext) {
    support::GpuHarness gpu(8, 8);
    gpu.startAndCreate();
    auto context = gpu.surface().context();
    auto overlay = RenderTexture::create({.width = 2, .height = 2});
    overlay->clear(0xFFFFFF, 1);
    // A reset of the targets is milder than a loss: context and storage stay, but the painted
    // pixels are gone, so the white from above must not show.
    GpuSurface::instance().handleTargetsReset();
    EXPECT_EQ(gpu.surface().context(), context);
    EXPECT_TRUE(overlay->hasStorage());
    auto img = std::make_shared<Image>(overlay);
    static_cast<Sprite&>(*gpu.list().root()).addChild(img);
    gpu.frame();
    EXPECT_EQ(gpu.screen().pixel(0, 0), 0xFF000000u);
}

namespace {
// The symbol is 20 by 10 and all blue, so any point inside it can serve as a probe.
constinit const SymbolInfo blueBlock{
    "textures.test::BlueBlock", "BlueBlock", 20, 10,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
    "<rect width=\"20\" height=\"10\" fill=\"#0000FF\"/></svg>"};

// A texture whose pixels the test can upload again after a loss.
struct Reloadable {
    // The pixels stay here because the texture loses its own copy with the context. This member
    // must come before texture, whose initialiser reads it.
    Bitmap bitmap;
    std::shared_ptr<Texture> texture;
    explicit Reloadable(uint32_t argb, double w = 10, double h = 10)
        : bitmap({.width = w, .height = h, .fill = argb}), texture(Texture::fromBitmap(bitmap)) {}
    void reload() {
        // The same Texture object is filled again, so the objects that already use it need no
        // change.
        texture->recreateStorage();
        texture->upload(bitmap);
    }
};
}  // namespace

TEST(GpuSurface, EveryKindOfDisplayObjectDrawsAcrossALossAndARecovery) {
    // Under AddressSanitizer a texture freed with the context and used again
    // would fail here: each object is drawn before, during and after the loss.
    support::HeadlessRuntime rt{{.width = 160, .height = 60}};
    // Declared after the runtime, so it is destroyed first.
    GpuList gpu{[] { return std::make_shared<Sprite>(); }, {0, 0, 160, 60}};
    gpu.stage().setColor(0xFFFFFF);
    gpu.start();
    rt.runFrames(1);
    auto& root = static_cast<Sprite&>(*gpu.root());
    auto place = [&root](std::shared_ptr<DisplayObject> o, double x, double y) {
        o->setX(x);
        o->setY(y);
        root.addChild(std::move(o));
    };
    Reloadable green(0xFF00FF00), blue(0xFF0000FF), yellow(0xFFFFFF00, 20, 10), red(0xFFFF0000, 8, 8);
    auto fontPage = testfont::page();
    auto font = std::make_shared<BitmapFont>(fontPage, testfont::kDescriptor, "fixture.xml");
    // The registration outlives the objects of this test and is undone by name at the end.
    TextField::registerBitmapFont(font);

    place(std::make_shared<Quad>(QuadOptions{.width = 10, .height = 10, .color = 0xFF0000}), 0, 0);
    place(std::make_shared<Image>(green.texture), 12, 0);
    place(std::make_shared<TextField>(
              TextFieldOptions{.width = 30, .height = 16, .text = "Hi", .fontSize = 12}),
          24, 0);
    place(std::make_shared<TextField>(TextFieldOptions{.width = 30,
                                                       .height = 14,
                                                       .text = "AB",
                                                       .fontName = "Fixture",
                                                       .fontSize = 10,
                                                       .color = 0x0000FF}),
          56, 0);
    // Both frames are the same texture, so the probe finds blue whichever one is showing.
    auto clip = std::make_shared<FrameAnimation>(std::vector{blue.texture, blue.texture});
    gpu.juggler().add(clip);
    clip->play();
    place(clip, 0, 20);
    place(std::make_shared<Button>(ButtonOptions{.upState = yellow.texture, .text = "OK"}), 12, 20);
    // Start and end size are equal, so a particle does not shrink during its life and the amount
    // of ink does not hang on the exact moment.
    platform::particles::ParticleConfig still;
    still.maxParticles = 8;
    still.lifespan = 1;
    still.startSize = 10;
    still.endSize = 10;
    auto particles = std::make_shared<platform::particles::ParticleSystem>(still, red.texture);
    gpu.juggler().add(particles);
    particles->start();
    place(particles, 45, 45);
    auto overlay = RenderTexture::create({.width = 10, .height = 10});
    // A function, because the painting is lost with the context and has to be done again after the
    // recovery.
    auto paintOverlay = [&] { overlay->clear(0xFF00FF, 1); };
    paintOverlay();
    place(std::make_shared<Image>(overlay), 60, 20);
    auto symbol = std::make_shared<platform::vector::classic::SymbolView>(blueBlock);
    symbol->setX(100);
    // The symbol goes into the classic overlay, not under the GPU root, and at x = 100 it is clear
    // of the GPU objects.
    gpu.classicOverlay()->addChild(symbol);

    // The colour at one point of each object, and how much ink a text or the
    // particles leave in their area.
    struct Probe {
        const char* what;
        int x, y;
        uint32_t argb;
    };
    // Each point lies inside its object and away from the others. The button starts at (12, 20),
    // and (14, 22) stays near its corner, away from the text.
    const Probe probes[] = {
        {"quad", 5, 5, 0xFFFF0000},
        {"image", 17, 5, 0xFF00FF00},
        {"frame animation", 5, 25, 0xFF0000FF},
        {"button", 14, 22, 0xFFFFFF00},
        {"render texture", 65, 25, 0xFFFF00FF},
        {"symbol view", 110, 5, 0xFF0000FF},
    };
    // Counts the pixels that are not white, which works only because the stage is white. Texts and
    // particles have no single point whose colour is certain, so they are judged by this count.
    auto ink = [&](int x, int y, int w, int h) {
        auto shot = rt.display().readPixels({double(x), double(y), double(w), double(h)});
        int n = 0;
        for (int j = 0; j < shot->height(); ++j)
            for (int i = 0; i < shot->width(); ++i) n += shot->pixel(i, j) != 0xFFFFFFFFu;
        return n;
    };
    auto expectAllShown = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.what);
            // Reads a single pixel, as a rectangle of one by one.
            EXPECT_EQ(rt.display().readPixels({double(p.x), double(p.y), 1, 1})->pixel(0, 0), p.argb);
        }
        // The area is the text field's own place and size, so ink from its neighbours does not
        // count.
        EXPECT_GT(ink(24, 0, 30, 16), 10) << "TrueType text";
        EXPECT_GT(ink(56, 0, 30, 14), 10) << "bitmap-font text";
        EXPECT_GT(ink(35, 35, 20, 20), 10) << "particles";
    };
    rt.runFrames(12);  // the first particle is born after 1/8 s
    expectAllShown("before the loss");

    GpuSurface::instance().holdContextRecreation(true);
    GpuSurface::instance().simulateContextLoss();
    rt.runFrames(2);  // nothing of the GPU layer is drawn, and nothing breaks
    // The area ends at x = 90 to leave out the classic symbol, which does not belong to the GPU
    // layer.
    EXPECT_EQ(ink(0, 0, 90, 60), 0) << "the GPU layer is not drawn without a context";

    // This has to come before the reloads, since storage cannot be made again without a context.
    GpuSurface::instance().simulateContextCreate();
    // Only textures made from the test's own bitmaps are refilled here and below. The TrueType
    // text gets no help and must come back by itself.
    for (Reloadable* r : {&green, &blue, &yellow, &red}) r->reload();
    fontPage->recreateStorage();
    fontPage->upload(*testfont::pageBitmap());
    // The render texture has no bitmap behind it, so it is painted again instead of uploaded.
    paintOverlay();
    rt.runFrames(2);
    expectAllShown("after the recovery");
    // Takes the font out again so that later tests in the same process do not find it.
    TextField::unregisterBitmapFont("Fixture");
}
