/*
 * Takes texture bundles through registration, loading, lookup, unloading and reloading on a
 * headless runtime, and checks object identity, pixels, log lines and the number of live bitmaps.
 * A TextureTestWorld comes before the first use of a bundle, because its constructor drops the
 * shared instances and starts the runtime. The files a bundle reads are written before its load.
 * Most tests get their bundle from scripted(), with the registrations in a lambda; Recording,
 * Single and Noting serve where the class itself matters. Loads move on only as the world's loop
 * is advanced, so a test can stop in the middle of one.
 */
#include "framework/core/textures/TextureBundle.h"

#include <gtest/gtest.h>

#include "TextureTestWorld.h"
#include "framework/core/utils/SingletonLocator.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "support/LogCapture.h"

namespace emberlith::core::textures {
namespace {

using platform::display::GpuSurface;
using platform::vector::Bitmap;
using texture_test::Scripted;
using texture_test::scripted;
using texture_test::TestSymbol;
using texture_test::TextureTestWorld;

// The sizes are part of the expected values: Red and Blue match their regions in kRedBlueLayout,
// and Green and Tiny lie far apart for the progress test.
const TestSymbol kRed("test.bundles::Red", 80, 80, {"#ff0000"});
const TestSymbol kBlue("test.bundles::Blue", 40, 20, {"#0000ff"});
const TestSymbol kGreen("test.bundles::Green", 300, 200, {"#00ff00"});
const TestSymbol kTiny("test.bundles::Tiny", 2, 2, {"#000000"});

// The regions carry the short names of the symbols that are drawn into them. Side by side they
// span 80 + 40 = 120 units, the sheet width that the scale test expects at texture scale 1.
const char* kRedBlueLayout = R"(<TextureAtlas>
    <SubTexture name="Red" x="0" y="0" width="80" height="80"/>
    <SubTexture name="Blue" x="80" y="0" width="40" height="20"/>
</TextureAtlas>)";

// A catalogue that records its vector registrations in an override, as the
// per-level catalogues do.
struct Recording : TextureBundle {
    static constexpr std::string_view QUALIFIED_NAME = "test.bundles::Recording";
    // Shared by all instances and kept between tests, so a test that reads it sets it to 0 first.
    static inline int hookRuns = 0;
    // Held per instance, unlike hookRuns, so it shows which object ran the hook.
    std::vector<std::string> recorded;

    // The base call returns normally for a key it ignores, so the name is recorded whether or not
    // the registration took effect.
    void regVectartTexture(SymbolClass source, const DrawingOptions& options = {}) override {
        TextureBundle::regVectartTexture(source, options);
        recorded.emplace_back(source->shortName);
    }

protected:
    // Two keys are used twice on purpose: Red as the same symbol, and "x" first as a bitmap and
    // then as an atlas. Keys are unique across kinds, so the atlas is the one dropped.
    void regTextures() override {
        ++hookRuns;
        regVectartTexture(kRed);
        regVectartTexture(kBlue);
        regVectartTexture(kRed);
        regBitmapTexture("x", "../textures/x.png");
        regVectartTextureAtlas("x", {kRed, kBlue}, "../textures/x.xml");
    }
};

// Red as a texture and in the atlas "atlas" beside Blue.
std::shared_ptr<Scripted> redAndAnAtlas(TextureTestWorld& world) {
    // The layout has to be on disk before the bundle's load reads it; registering alone needs only
    // the path.
    world.write("textures/atlas.xml", kRedBlueLayout);
    return scripted([](Scripted& b) {
        b.regVectartTexture(kRed);
        b.regVectartTextureAtlas("atlas", {kRed, kBlue}, "../textures/atlas.xml");
    });
}

TEST(TextureBundle, InstancesOfOneClassShareOneRegistrationAndOneSetOfTextures) {
    TextureTestWorld world;
    world.writePng("textures/x.png", 4, 4, {0xFF00FF00});
    Recording::hookRuns = 0;
    // Three instances of one class follow: the shared one, one owned by another pointer and one on
    // the stack. The last two must act as handles to the first.
    auto shared = TextureBundle::get<Recording>();
    auto second = std::make_shared<Recording>();
    Recording onStack;
    EXPECT_EQ(second->getTexture(kRed), nullptr);  // nothing built before the load
    ASSERT_TRUE(world.waitFor(second->load()));    // loads the shared instance

    auto red = shared->getTexture(kRed);
    ASSERT_TRUE(red);
    EXPECT_EQ(second->getTexture(kRed), red);
    EXPECT_EQ(onStack.getTexture(kRed), red);
    EXPECT_EQ(TextureBundle::get<Recording>(), shared);
    EXPECT_EQ(onStack.name(), "test.bundles::Recording");
    // Using all three instances ran the hook once. A second run would also have doubled the list
    // checked next.
    EXPECT_EQ(Recording::hookRuns, 1);
    // The override saw every registration of the hook, the ignored one too.
    EXPECT_EQ(shared->recorded, (std::vector<std::string>{"Red", "Blue", "Red"}));
    EXPECT_TRUE(second->recorded.empty());

    // An unload through any instance frees the storage of the shared textures, but the Texture
    // objects stay registered, so pointers taken earlier remain the right ones.
    onStack.unload();
    EXPECT_FALSE(red->hasStorage());
    EXPECT_EQ(shared->getTexture(kRed), red);
}

TEST(TextureBundle, AnInstanceOwnedByASharedPointerUsedFirstBecomesTheSharedOne) {
    TextureTestWorld world;
    Recording::hookRuns = 0;
    auto first = std::make_shared<Recording>();
    EXPECT_EQ(Recording::hookRuns, 0);  // made, not used yet
    // Asking for the name counts as a use: it registers the textures and makes this object the
    // shared one, which the next two checks show.
    EXPECT_EQ(first->name(), "test.bundles::Recording");
    EXPECT_EQ(Recording::hookRuns, 1);
    EXPECT_EQ(TextureBundle::get<Recording>(), first);
    // Three and not five, since only the vector textures pass through the overridden method; the
    // bitmap and the atlas do not.
    EXPECT_EQ(first->recorded.size(), 3u);
}

TEST(TextureBundle, ASecondRegistrationOfAKeyIsIgnoredWithAWarning) {
    TextureTestWorld world;
    world.writePng("textures/x.png", 4, 4, {0xFF00FF00});
    world.write("textures/x.xml", kRedBlueLayout);
    // Capturing starts before the bundle is first used, because the warnings are written while its
    // hook registers the textures.
    support::LogCapture log;
    auto bundle = TextureBundle::get<Recording>();
    ASSERT_TRUE(world.waitFor(bundle->load()));
    // Only the start of the line is matched. One warning for two registrations of Red means that
    // the first passes in silence.
    EXPECT_EQ(log.count("[Emberlith]  WARN:  \"Texture test.bundles::Red is registered already"), 1u)
        << log.text();
    EXPECT_EQ(log.count("[Emberlith]  WARN:  \"Texture x is registered already"), 1u);
    EXPECT_EQ(bundle->getTextureAtlas("x"), nullptr);  // the bitmap came first
    auto x = bundle->getTexture("x");
    ASSERT_TRUE(x);
    // The 4-pixel width and the green centre can come only from the PNG, as the atlas layout
    // describes regions 80 and 40 wide.
    EXPECT_EQ(x->nativeWidth(), 4);
    EXPECT_EQ(world.centre(*x), 0xFF00FF00u);
}

struct Single : TextureBundle {
    static constexpr std::string_view QUALIFIED_NAME = "test.bundles::Single";
    void regTextures() override { regVectartTexture(kRed); }
};

TEST(TextureBundle, LookupsFindOnlyTheirOwnKindAndOneSymbolInTwoBundlesGivesTwoTextures) {
    TextureTestWorld world;
    world.write("textures/atlas.xml", kRedBlueLayout);
    auto atlasBundle = scripted([](Scripted& b) {
        b.regVectartTextureAtlas("atlas", {kRed, kBlue}, "../textures/atlas.xml");
    });
    auto single = TextureBundle::get<Single>();
    ASSERT_TRUE(world.waitFor(atlasBundle->load()));
    ASSERT_TRUE(world.waitFor(single->load()));

    auto atlas = atlasBundle->getTextureAtlas("atlas");
    ASSERT_TRUE(atlas);
    // A key of the wrong kind gives null and not a converted object. The symbols inside an atlas
    // are not keys of the bundle either, so Red is found only through the atlas.
    EXPECT_EQ(atlasBundle->getTexture("atlas"), nullptr);
    EXPECT_EQ(atlasBundle->getTextureList("atlas"), nullptr);
    EXPECT_EQ(atlasBundle->getTexture(kRed), nullptr);
    EXPECT_EQ(atlasBundle->getTextureAtlas("Red"), nullptr);
    EXPECT_EQ(single->getTextureAtlas("atlas"), nullptr);

    auto region = atlas->getTexture("Red");
    auto texture = single->getTexture(kRed);
    ASSERT_TRUE(region && texture);
    // Different roots show that Red was drawn twice, once into the sheet and once as a texture of
    // its own, so the two bundles can be unloaded separately.
    EXPECT_NE(region->root(), texture->root());
    EXPECT_EQ(world.centre(*region), 0xFFFF0000u);
    EXPECT_EQ(world.centre(*texture), 0xFFFF0000u);
}

TEST(TextureBundle, LoadingAfterAnUnloadOrAContextLossRefillsTheSameObjects) {
    TextureTestWorld world;
    auto bundle = redAndAnAtlas(world);
    bundle->unload();  // before any load: nothing to do
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto red = bundle->getTexture(kRed);
    auto atlas = bundle->getTextureAtlas("atlas");
    auto blue = atlas->getTexture("Blue");

    struct Case {
        const char* name;
        std::function<void()> lose;
    };
    // The cases run one after another on the same bundle, each starting from the loaded state that
    // the one before it left.
    const Case cases[] = {
        {"unload", [&] { bundle->unload(); }},
        {"unload twice", [&] { bundle->unload(), bundle->unload(); }},
        {"context loss",
         [&] {
             GpuSurface::instance().simulateContextLoss();
             world.loop().runFrames(1);  // a new context
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.lose();
        EXPECT_FALSE(red->hasStorage());
        EXPECT_FALSE(blue->hasStorage());
        // The lookup still answers while nothing is loaded, with the same object, which has no
        // storage for now.
        EXPECT_EQ(bundle->getTexture(kRed), red);
        ASSERT_TRUE(world.waitFor(bundle->load()));
        // Identity is checked for the texture, the atlas and the region, since code holding any of
        // them must not have to look it up again after a reload.
        EXPECT_EQ(bundle->getTexture(kRed), red);
        EXPECT_EQ(bundle->getTextureAtlas("atlas"), atlas);
        EXPECT_EQ(atlas->getTexture("Blue"), blue);
        // Storage alone would not prove a refill, so the pixels are read back as well.
        EXPECT_EQ(world.centre(*red), 0xFFFF0000u);
        EXPECT_EQ(world.centre(*blue), 0xFF0000FFu);
    }
}

// Notes what it has built each time a full load has built everything.
struct Noting : TextureBundle {
    static constexpr std::string_view QUALIFIED_NAME = "test.bundles::Noting";
    std::vector<bool> built;  // whether Red had storage, per call
    void regTextures() override { regVectartTexture(kRed); }
    void onLoaded() override {
        auto red = getTexture(kRed);
        // A failed lookup counts as false, so the list tells a missing texture from a built one
        // without crashing.
        built.push_back(red && red->hasStorage());
    }
};

TEST(TextureBundle, OnLoadedRunsOnTheSharedInstanceOncePerFullLoadBeforeItsWaitersComplete) {
    TextureTestWorld world;
    auto shared = TextureBundle::get<Noting>();
    Noting later;
    size_t callsWhenDone = 0;
    // Notes how many onLoaded() calls there had been when this waiter ran. Were waiters completed
    // first, it would note 0.
    later.load()->then([&] { callsWhenDone = shared->built.size(); });
    ASSERT_TRUE(world.waitFor(shared->load()));
    EXPECT_EQ(callsWhenDone, 1u);
    ASSERT_TRUE(world.waitFor(shared->load()));  // loaded already: nothing built
    shared->unload();
    ASSERT_TRUE(world.waitFor(later.load()));
    // Two entries for three waits: the first load and the one after the unload each built
    // everything, while the load in between found it all there and did not call the hook.
    EXPECT_EQ(shared->built, (std::vector<bool>{true, true}));
    EXPECT_TRUE(later.built.empty());
}

TEST(TextureBundle, ALoadedOrEmptyBundleCompletesOnTheNextFrame) {
    TextureTestWorld world;
    struct Case {
        const char* name;
        std::function<void(Scripted&)> registrations;
    };
    const Case cases[] = {
        {"empty", [](Scripted&) {}},
        {"loaded", [](Scripted& b) { b.regVectartTexture(kRed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the class Scripted, so the shared instance must go in between. Otherwise
        // the second case would get the first one's bundle, with no registrations.
        emberlith::core::utils::SingletonLocator::resetForTests();
        auto bundle = scripted(c.registrations);
        ASSERT_TRUE(world.waitFor(bundle->load()));
        // The first load has finished by now, so the frames counted from here belong to the
        // repeated load alone.
        const auto frames = world.loop().frameCount();
        bool done = false;
        bundle->load()->then([&] { done = true; });
        world.loop().advanceToNextFrame();
        EXPECT_TRUE(done);
        // The load must neither complete in a later frame nor make the loop skip ahead.
        EXPECT_EQ(world.loop().frameCount(), frames + 1);
    }
}

TEST(TextureBundle, ProgressCountsEachLoaderOnceWhateverItsSize) {
    TextureTestWorld world;
    auto bundle = scripted([](Scripted& b) {
        // Green comes first to make the sizes tell. Weighted by area, it alone would report 60000
        // / 67204, about 0.89, where a plain count of four loaders reports 0.25.
        for (SymbolClass s : {&kGreen, &kTiny, &kRed, &kBlue}) b.regVectartTexture(s);
    });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_EQ(world.progress(), (std::vector<double>{0.25, 0.5, 0.75, 1}));
}

TEST(TextureBundle, SymbolsAreDrawnOnePerTickAndUploadedOnTheNextFrame) {
    TextureTestWorld world;
    auto bundle = scripted([](Scripted& b) {
        for (SymbolClass s : {&kRed, &kBlue, &kGreen}) b.regVectartTexture(s);
    });
    // Starts from a frame boundary, so that the three ticks below fall between two frames and no
    // upload gets in among them.
    world.loop().advanceToNextFrame();
    const int bitmaps = Bitmap::liveCount();
    bool done = false;
    bundle->load()->then([&] { done = true; });
    for (int tick = 1; tick <= 3; ++tick) {
        world.loop().advance(1);
        // Each tick adds one bitmap: with three symbols the count goes to 1, 2 and then 3 above
        // the start, and none is freed before the frame.
        EXPECT_EQ(Bitmap::liveCount(), bitmaps + tick) << tick;  // drawn, waiting for the frame
    }
    // Red is drawn already, but a texture cannot be looked up before its upload.
    EXPECT_EQ(bundle->getTexture(kRed), nullptr);
    world.loop().advanceToNextFrame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(bundle->getTexture(kGreen));
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);  // freed once uploaded
}

TEST(TextureBundle, TexturesCarryTheContentScale) {
    TextureTestWorld world({.width = 1536, .height = 2048});  // texture scale 1, content scale 0.5
    auto bundle = scripted([](Scripted& b) { b.regVectartTexture(kRed); });
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto red = bundle->getTexture(kRed);
    EXPECT_EQ(red->nativeWidth(), 80);
    EXPECT_EQ(red->scale(), 0.5);
    // The width in layout units is the pixel width divided by the content scale: 80 / 0.5 = 160.
    EXPECT_EQ(red->width(), 160);
    EXPECT_FALSE(red->mipmaps());
}

TEST(TextureBundle, ALoadDuringALoadCompletesWithItOnceEverythingIsBuilt) {
    TextureTestWorld world;
    auto bundle = scripted([](Scripted& b) {
        b.regVectartTexture(kRed);
        b.regVectartTexture(kBlue);
        b.regVectartTexture(kGreen);
    });
    auto first = bundle->load();
    // One tick draws at most one of the three symbols, so the second load() surely meets a load
    // under way.
    world.loop().advance(1);
    auto second = bundle->load();
    bool secondSawTextures = false;
    // Green is registered last, so finding it means that the second future did not complete early.
    second->then([&] { secondSawTextures = bundle->getTexture(kGreen) != nullptr; });
    ASSERT_TRUE(world.waitFor(first));
    // Lets a callback that is due run without moving time on, as the second future may complete
    // just after the first.
    world.loop().advance(0);
    EXPECT_TRUE(secondSawTextures);
}

TEST(TextureBundle, AnUnloadDuringALoadDropsItsWorkAndBuildsNothing) {
    TextureTestWorld world;
    world.writePng("textures/p.png", 8, 8, {0xFF00FF00});
    world.write("textures/atlas.xml", kRedBlueLayout);
    auto bundle = scripted([](Scripted& b) {
        b.regVectartTexture(kRed);
        b.regBitmapTexture("p", "../textures/p.png");
        b.regVectartTextureAtlas("atlas", {kRed, kBlue}, "../textures/atlas.xml");
        b.regVectartTexture(kGreen);
    });
    const int bitmaps = Bitmap::liveCount();
    // With 50 ms per read, the image and the layout are still pending when the unload comes after
    // 4 ms. It is set before the load so that its reads are subject to it.
    platform::runtime::Files::setIoLatency(50);
    auto interrupted = bundle->load();
    world.loop().advance(4);  // every task started; the files are still being read
    EXPECT_EQ(bundle->getTexture("p"), nullptr);
    bundle->unload();
    ASSERT_TRUE(world.waitFor(interrupted));  // its waiter is not left hanging
    // Goes well past the 50 ms, so the reads that were under way come back to a bundle that no
    // longer wants them. They must build nothing and leave no bitmap behind.
    world.loop().advance(100);
    for (const TextureKey& key : {TextureKey(kRed), TextureKey("p"), TextureKey(kGreen)})
        EXPECT_EQ(bundle->getTexture(key), nullptr) << key.text();
    EXPECT_EQ(bundle->getTextureAtlas("atlas"), nullptr);
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);  // the intermediate data was freed

    // The dropped load must not block a new one, which builds all four entries from the start.
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_TRUE(bundle->getTexture(kGreen) && bundle->getTexture("p") && bundle->getTextureAtlas("atlas"));
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);
}

TEST(TextureBundle, ABundleDroppedInTheMiddleOfALoadIsFreedWithWhatItsLoadHeld) {
    TextureTestWorld world;
    world.write("textures/atlas.xml", kRedBlueLayout);
    const int bitmaps = Bitmap::liveCount();
    // Watches the bundle without keeping it alive.
    std::weak_ptr<Scripted> weak;
    {
        auto bundle = scripted([](Scripted& b) {
            b.regVectartTextureAtlas("atlas", {kRed, kBlue}, "../textures/atlas.xml");
            b.regVectartTexture(kGreen);
        });
        weak = bundle;
        // The returned future is not kept; the load goes on without anyone holding it.
        bundle->load();
        world.loop().advance(2);  // the layout is read, the sheet made, its symbols not yet drawn
        // These two checks make sure that the load really is half done: no atlas to look up, yet a
        // bitmap held. Without them the test could pass on a load that had ended or not begun.
        ASSERT_EQ(bundle->getTextureAtlas("atlas"), nullptr);
        ASSERT_GT(Bitmap::liveCount(), bitmaps);
    }
    // The process-wide instance and the texture thread go, as at the end of a run.
    utils::SingletonLocator::resetForTests();
    // The shared instance is let go first, then what the class itself keeps, and the loop runs on
    // so that leftover tasks can let go of the bundle too.
    TextureBundle::resetForTests();
    world.loop().advance(100);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);
}

TEST(TextureBundle, AFullLoadDuringALoadTakesOverItsWaiters) {
    TextureTestWorld world;
    world.writePng("textures/p.png", 8, 8, {0xFF00FF00});
    auto bundle = scripted([](Scripted& b) {
        b.regVectartTexture(kRed);
        b.regBitmapTexture("p", "../textures/p.png");
    });
    platform::runtime::Files::setIoLatency(50);
    auto interrupted = bundle->load();
    // Both tasks have started after 2 ms, but the PNG takes 50, so the context is lost in the
    // middle of the load.
    world.loop().advance(2);
    GpuSurface::instance().simulateContextLoss();
    world.loop().runFrames(1);
    auto restarted = bundle->load();
    bool interruptedDone = false;
    // The first future must complete with the restarted load. Noting whether "p" exists, and not
    // just that the callback ran, shows that it waited for the new textures.
    interrupted->then([&] { interruptedDone = bundle->getTexture("p") != nullptr; });
    ASSERT_TRUE(world.waitFor(restarted));
    world.loop().advance(0);
    EXPECT_TRUE(interruptedDone);
    EXPECT_TRUE(bundle->getTexture(kRed)->hasStorage());
}

TEST(TextureBundle, AScaleChangeBetweenFullLoadsRecreatesStorageAtTheNewSize) {
    TextureTestWorld world;
    auto bundle = redAndAnAtlas(world);
    ASSERT_TRUE(world.waitFor(bundle->load()));
    auto red = bundle->getTexture(kRed);
    auto blue = bundle->getTextureAtlas("atlas")->getTexture("Blue");
    EXPECT_EQ(bundle->getTextureAtlas("atlas")->texture()->nativeWidth(), 120);

    bundle->unload();
    // Half of 768 x 1024 in both directions. Red goes from 80 to 40 pixels and the sheet from 120
    // to 60, while the objects stay the same.
    world.framework().rt.runtime().resizeStage(384, 512);  // texture scale 0.5
    // The loop runs between the resize and the load, which has to draw at the new scale.
    world.loop().advance(1);
    ASSERT_TRUE(world.waitFor(bundle->load()));
    EXPECT_EQ(bundle->getTexture(kRed), red);
    EXPECT_EQ(red->nativeWidth(), 40);
    EXPECT_EQ(red->width(), 40);
    EXPECT_EQ(world.centre(*red), 0xFFFF0000u);
    EXPECT_EQ(bundle->getTextureAtlas("atlas")->texture()->nativeWidth(), 60);
    EXPECT_EQ(world.centre(*blue), 0xFF0000FFu);  // the region shows the same drawing
    EXPECT_EQ(blue->width(), 20);                 // and has the drawing's new size
    EXPECT_EQ(blue->nativeWidth(), 20);

    bundle->unload();
    world.framework().rt.runtime().resizeStage(1024, 1024);  // texture scale 1, content scale 0.75
    world.loop().advance(1);
    ASSERT_TRUE(world.waitFor(bundle->load()));
    // The region object has now outlived two changes of scale; only its size and its place in the
    // sheet were updated.
    EXPECT_EQ(bundle->getTextureAtlas("atlas")->getTexture("Blue"), blue);
    for (const auto& texture : {red, blue}) {
        EXPECT_EQ(texture->scale(), 0.75);
        // The pixel widths are back to 80 and 40, but the layout widths are now 80 / 0.75, about
        // 106.67, and 40 / 0.75, about 53.33.
        EXPECT_DOUBLE_EQ(texture->width(), texture->nativeWidth() / 0.75);
    }
    EXPECT_EQ(blue->nativeWidth(), 40);
    EXPECT_EQ(world.centre(*blue), 0xFF0000FFu);
}

TEST(TextureBundle, AFileThatCannotBeReadLogsItsLineAndTheLoadCompletesWithoutIt) {
    struct Case {
        const char* name;
        std::function<void(Scripted&)> registration;
        const char* file;  // written to textures/bad.* when given
        // Text that the log must contain. It may be just the start of a line, as for the broken
        // layout, where the parser's own message follows.
        const char* line;
    };
    // Each case registers one loader under the key "k", so the checks at the end fit them all.
    const Case cases[] = {
        {"missing image", [](Scripted& b) { b.regBitmapTexture("k", "../textures/none.png"); }, nullptr,
         "[Emberlith] ERROR: \"Loading texture IO error: File not found: ../textures/none.png\""},
        {"undecodable image", [](Scripted& b) { b.regBitmapTexture("k", "../textures/bad.png"); },
         "not a png", "[Emberlith] ERROR: \"Loading texture IO error: Decode error: ../textures/bad.png\""},
        {"missing layout",
         [](Scripted& b) {
             b.regVectartTextureAtlas("k", {kRed, kBlue}, "../textures/none.xml");
         },
         nullptr, "[Emberlith] ERROR: \"Loading xml IO error: File not found: ../textures/none.xml\""},
        {"layout that is not XML",
         [](Scripted& b) {
             b.regVectartTextureAtlas("k", {kRed, kBlue}, "../textures/bad.xml");
         },
         "<TextureAtlas>", "[Emberlith] ERROR: \"Loading xml IO error: "},
        {"missing compressed texture", [](Scripted& b) { b.regGputexTexture("k", "../textures/none.ktx"); },
         nullptr,
         "[Emberlith] ERROR: \"Loading gputex texture IO error: File not found: ../textures/none.ktx\""},
        {"compressed texture that is not KTX",
         [](Scripted& b) { b.regGputexTexture("k", "../textures/bad.ktx"); }, "DDS ",
         "[Emberlith] ERROR: \"Loading gputex texture decode error: Not a KTX file: k\""},
        {"missing movie", [](Scripted& b) { b.regReelTexture("k", "../textures/none.gif"); }, nullptr,
         "[Emberlith] ERROR: \"Loading texture IO error: File not found: ../textures/none.gif\""},
        {"undecodable movie", [](Scripted& b) { b.regReelTexture("k", "../textures/bad.gif"); }, "GIF89a",
         "[Emberlith] ERROR: \"Loading texture IO error: Decode error: ../textures/bad.gif\""},
        {"missing skeleton", [](Scripted& b) { b.regArmatureFactory("k", "../textures/none.skel"); }, nullptr,
         "[Emberlith] ERROR: \"Loading rigging texture IO error: File not found: ../textures/none.skel\""},
        {"empty skeleton", [](Scripted& b) { b.regArmatureFactory("k", "../textures/bad.skel"); }, "",
         "[Emberlith] ERROR: \"Loading rigging texture decode error: Empty file: ../textures/bad.skel\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case gives an empty asset folder and a new shared bundle, so neither
        // files nor registrations carry over.
        TextureTestWorld world;
        if (c.file) {
            // The same bytes go under every extension, so a case need not say which file it reads.
            for (const char* ext : {"png", "xml", "ktx", "gif", "skel"})
                world.write(std::string("textures/bad.") + ext, std::string_view(c.file));
        }
        // Made after the world, so that lines logged while it starts are not counted.
        support::LogCapture log;
        auto bundle = scripted(c.registration);
        ASSERT_TRUE(world.waitFor(bundle->load()));
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        // One failure gives one error line, not a second one from a later step that misses the
        // data.
        EXPECT_EQ(log.count("ERROR"), 1u) << log.text();
        EXPECT_FALSE(bundle->getTexture("k") || bundle->getTextureList("k") || bundle->getTextureAtlas("k") ||
                     bundle->getArmatureFactory("k"));
    }
}

}  // namespace
}  // namespace emberlith::core::textures
