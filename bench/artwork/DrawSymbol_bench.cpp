// Drawing artwork symbols into bitmaps at texture scale 1: through
// drawSymbol (a fresh parse per drawing, as the texture loaders do) against
// the same documents drawn straight by librsvg from one parsed handle. The
// ratios on the last line are the cost of our layer, parse included; the
// absolute times tell how much one 1 ms loader tick can take for the largest
// symbols.
#include <benchmark/benchmark.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "platform/vector/Symbol.h"
#include "support/Ratios.h"

namespace {

constexpr const char* kNames[] = {"MenuBackground2013", "LevelBackground", "PuzzlePart6", "PaperBoxRed7"};

const platform::vector::SymbolInfo* symbolOf(const benchmark::State& state) {
    return textures::symbols().byShortName(kNames[state.range(0)]);
}

void BM_DrawSymbol(benchmark::State& state) {
    const platform::vector::SymbolInfo& symbol = *symbolOf(state);
    platform::vector::Bitmap bitmap(
        {.width = std::ceil(symbol.viewWidth), .height = std::ceil(symbol.viewHeight)});
    for (auto _ : state) benchmark::DoNotOptimize(platform::vector::drawSymbol(bitmap, symbol));
    state.SetLabel(std::string(symbol.shortName));
}
BENCHMARK(BM_DrawSymbol)
    ->DenseRange(0, 3)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMillisecond);

void BM_LibrsvgAlone(benchmark::State& state) {
    const platform::vector::SymbolInfo& symbol = *symbolOf(state);
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, int(std::ceil(symbol.viewWidth)), int(std::ceil(symbol.viewHeight)));
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(symbol.svg.data()),
                                                   symbol.svg.size(), nullptr);
    RsvgRectangle viewport{0, 0, symbol.viewWidth, symbol.viewHeight};
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        benchmark::DoNotOptimize(rsvg_handle_render_document(handle, cr, &viewport, nullptr));
        cairo_destroy(cr);
    }
    g_object_unref(handle);
    cairo_surface_destroy(surface);
    state.SetLabel(std::string(symbol.shortName));
}
BENCHMARK(BM_LibrsvgAlone)
    ->DenseRange(0, 3)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    for (size_t i = 0; i < std::size(kNames); ++i)
        ratios.push_back(
            {kNames[i], "BM_DrawSymbol/" + std::to_string(i), "BM_LibrsvgAlone/" + std::to_string(i)});
    return bench::runWithRatios(argc, argv, ratios);
}
