// Loading a texture bundle of 100 artwork symbols of mixed sizes at texture
// scale 1 (drawn one per green-thread task, uploaded on the next frame), on
// the virtual clock so the 1 ms ticks and frame waits cost nothing, against
// the same SVG documents parsed and drawn straight by librsvg in one loop.
// The ratio of the two times, on the last line, is the cost of the bundle,
// its loaders and the uploads; items per second are symbols per second.
#include <benchmark/benchmark.h>
#include <librsvg/rsvg.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "framework/core/Emberlith.h"
#include "framework/core/textures/TextureBundle.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/RenderHost.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/VirtualLoop.h"
#include "platform/vector/classic/Sprite.h"
#include "support/Ratios.h"

namespace {

using emberlith::core::textures::TextureBundle;
using platform::vector::SymbolClass;

constexpr size_t kSymbols = 100;

// Every fifth symbol of the manifest: backdrops, buttons, box frames, toys.
const std::vector<SymbolClass>& benchSymbols() {
    static const std::vector<SymbolClass> chosen = [] {
        std::vector<SymbolClass> out;
        const auto all = textures::symbols().all();
        for (size_t i = 0; i < all.size() && out.size() < kSymbols; i += 5)
            if (!all[i]->svg.empty()) out.push_back(all[i]);
        return out;
    }();
    return chosen;
}

struct BenchBundle : TextureBundle {
    static constexpr std::string_view QUALIFIED_NAME = "bench.textures::BenchBundle";
    void regTextures() override {
        for (SymbolClass symbol : benchSymbols()) regVectartTexture(symbol);
    }
};

// A headless runtime with a started framework root at 768 x 1024 (texture
// scale 1) and a GPU context.
struct World {
    World() {
        auto loop = std::make_unique<platform::runtime::VirtualLoop>();
        loopPtr = loop.get();
        runtime = std::make_unique<platform::runtime::Runtime>(
            std::make_unique<platform::runtime::HeadlessBackend>(
                platform::runtime::HeadlessOptions{.width = 768, .height = 1024}),
            std::move(loop));
        platform::display::GpuSurface::instance().resetForTests();
        host = std::make_unique<platform::display::RenderHost>(*runtime);
        runtime->start([this] { return app = std::make_shared<platform::vector::classic::Sprite>(); });
        root = std::make_unique<emberlith::core::Emberlith>(*app);
        root->setLayoutContext(768, 1024);
        root->start();
        loopPtr->advance(1000);
        platform::display::GpuSurface::instance().requestContext();
        platform::display::GpuSurface::instance().processPending();
    }
    ~World() {
        root.reset();
        host.reset();
        platform::display::GpuSurface::instance().resetForTests();
    }

    platform::runtime::VirtualLoop* loopPtr;
    std::unique_ptr<platform::runtime::Runtime> runtime;
    std::unique_ptr<platform::display::RenderHost> host;
    std::shared_ptr<platform::vector::classic::Sprite> app;
    std::unique_ptr<emberlith::core::Emberlith> root;
};

// The raw side: each document parsed and drawn by librsvg into a surface of
// its raised size, as the bundle does at texture scale 1. With `keep`, the
// surfaces live until all are drawn, as a load's textures do (their memory is
// then first touched like the texture storage is); else each is freed at once.
void drawStraight(bool keep) {
    std::vector<cairo_surface_t*> kept;
    for (SymbolClass symbol : benchSymbols()) {
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, int(std::ceil(symbol->viewWidth)), int(std::ceil(symbol->viewHeight)));
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(symbol->svg.data()),
                                                       symbol->svg.size(), nullptr);
        RsvgRectangle viewport{0, 0, symbol->viewWidth, symbol->viewHeight};
        cairo_t* cr = cairo_create(surface);
        benchmark::DoNotOptimize(rsvg_handle_render_document(handle, cr, &viewport, nullptr));
        cairo_destroy(cr);
        g_object_unref(handle);
        kept.push_back(surface);
        if (!keep) cairo_surface_destroy(std::exchange(kept.back(), nullptr));
    }
    for (cairo_surface_t* surface : kept)
        if (surface) cairo_surface_destroy(surface);
}

// One full load of the bundle (its textures then unloaded, untimed).
void loadOnce(World& world, TextureBundle& bundle) {
    bool done = false;
    bundle.load()->then([&done] { done = true; });
    while (!done) world.loopPtr->advance(16);
}

void BM_LoadBundleOf100Symbols(benchmark::State& state) {
    World world;
    auto bundle = TextureBundle::get<BenchBundle>();
    for (auto _ : state) {
        loadOnce(world, *bundle);
        state.PauseTiming();
        bundle->unload();
        state.ResumeTiming();
    }
    if (!bundle->getTexture(benchSymbols().back())) state.SkipWithError("symbols not loaded");
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(benchSymbols().size()));
}
BENCHMARK(BM_LoadBundleOf100Symbols)->ComputeStatistics("min", bench::fastest)->Unit(benchmark::kMillisecond);

void BM_LibrsvgAloneOn100Symbols(benchmark::State& state) {
    for (auto _ : state) drawStraight(state.range(0) != 0);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(benchSymbols().size()));
}
BENCHMARK(BM_LibrsvgAloneOn100Symbols)
    ->ArgName("keep")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMillisecond);

// The sides in turn within each iteration, so a busy machine slows them
// alike: "ratio" is the bundle's time over librsvg's with the surfaces kept,
// "ratio_freed" over librsvg's freeing each surface at once.
void BM_BundleOverLibrsvgRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    World world;
    auto bundle = TextureBundle::get<BenchBundle>();
    Clock::duration bundleTime{}, keptTime{}, freedTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        drawStraight(true);
        auto t1 = Clock::now();
        drawStraight(false);
        auto t2 = Clock::now();
        loadOnce(world, *bundle);
        auto t3 = Clock::now();
        bundle->unload();
        keptTime += t1 - t0;
        freedTime += t2 - t1;
        bundleTime += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    state.counters["ratio"] = double(bundleTime.count()) / double(keptTime.count());
    state.counters["ratio_freed"] = double(bundleTime.count()) / double(freedTime.count());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(benchSymbols().size()));
}
BENCHMARK(BM_BundleOverLibrsvgRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv, {{"bundle/librsvg", "BM_LoadBundleOf100Symbols", "BM_LibrsvgAloneOn100Symbols/keep:1"}});
}
