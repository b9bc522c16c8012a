// Two media costs per frame or per tick:
//   - one 400 x 400 symbol drawn into a bitmap through our vector layer
//     (drawSymbol: a fresh parse, the clip and matrix set-up, the drawing)
//     against the same document parsed and drawn by librsvg directly; the
//     ratio of the two, on the last line, is our layer's overhead (aim: at
//     most 1.1);
//   - a particle system holding 500 live particles, advanced by one 60 fps
//     frame, alone and with its drawing on the software renderer.
#include <benchmark/benchmark.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <string>

#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/vector/Symbol.h"
#include "support/Ratios.h"

using namespace platform;

namespace {

// A toy-like picture: gradients, curved paths, strokes, a colour-dodge group
// and a luminance mask, in the 400 x 400 frame of the toy pictures.
std::string toyDocument() {
    std::string s =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)svg"
        R"svg(<defs><linearGradient id="body" x1="0" y1="0" x2="0" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#6FC3FF"/><stop offset="1" stop-color="#1C5FA8"/></linearGradient>)svg"
        R"svg(<radialGradient id="shine" cx="0.35" cy="0.3" r="0.6"><stop offset="0" stop-color="#FFFFFF"/>)svg"
        R"svg(<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>)svg"
        R"svg(<mask id="glass" maskUnits="userSpaceOnUse" x="0" y="0" width="400" height="400">)svg"
        R"svg(<rect x="120" y="60" width="160" height="120" fill="url(#shine)"/></mask></defs>)svg"
        R"svg(<g style="isolation:isolate">)svg";
    for (int i = 0; i < 24; ++i) {
        int x = 40 + (i % 6) * 55, y = 180 + (i / 6) * 45;
        s += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) +
             " c 20 -30 40 -30 60 0 s 20 30 -10 40" +
             " q -30 10 -50 -40 z\" fill=\"url(#body)\" stroke=\"#0B2E55\" stroke-width=\"3\"/>";
    }
    s +=
        R"svg(<circle cx="120" cy="340" r="36" fill="#333" stroke="#111" stroke-width="6"/>)svg"
        R"svg(<circle cx="280" cy="340" r="36" fill="#333" stroke="#111" stroke-width="6"/>)svg"
        R"svg(<rect x="110" y="50" width="180" height="140" rx="24" fill="#E23B3B"/>)svg"
        R"svg(<g style="mix-blend-mode:color-dodge"><ellipse cx="170" cy="90" rx="60" ry="25" fill="#886644"/></g>)svg"
        R"svg(<rect x="120" y="60" width="160" height="120" fill="#BFE6FF" mask="url(#glass)"/></g></svg>)svg";
    return s;
}

const vector::SymbolInfo& toy() {
    static const std::string svg = toyDocument();
    static const vector::SymbolInfo info{"bench::Toy", "Toy", 400, 400, svg};
    return info;
}

void BM_Symbol400ThroughOurVectorLayer(benchmark::State& state) {
    vector::Bitmap bitmap({.width = 400, .height = 400});
    for (auto _ : state) benchmark::DoNotOptimize(vector::drawSymbol(bitmap, toy()));
}
BENCHMARK(BM_Symbol400ThroughOurVectorLayer)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMillisecond);

void BM_Symbol400ThroughLibrsvgDirectly(benchmark::State& state) {
    const vector::SymbolInfo& symbol = toy();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
    const RsvgRectangle viewport{0, 0, symbol.viewWidth, symbol.viewHeight};
    for (auto _ : state) {
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(symbol.svg.data()),
                                                       symbol.svg.size(), nullptr);
        cairo_t* cr = cairo_create(surface);
        benchmark::DoNotOptimize(rsvg_handle_render_document(handle, cr, &viewport, nullptr));
        cairo_destroy(cr);
        g_object_unref(handle);
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_Symbol400ThroughLibrsvgDirectly)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMillisecond);

// 500 particles of one second, born 500 a second: full after the first second.
std::unique_ptr<particles::ParticleSystem> fullSystem(std::shared_ptr<display::Texture> texture) {
    runtime::setRandomSeed(3);
    particles::ParticleConfig c;
    c.maxParticles = 500;
    c.lifespan = 1;
    c.speed = 120;
    c.speedVariance = 40;
    c.angleVariance = 180;
    c.gravityY = 80;
    c.radialAcceleration = -20;
    c.tangentialAcceleration = 30;
    c.startSize = 24;
    c.startSizeVariance = 8;
    c.endSize = 6;
    c.rotationEnd = 360;
    c.endColor = {1, 0.5, 0.2, 0};
    c.blendFuncDestination = 1;
    auto ps = std::make_unique<particles::ParticleSystem>(c, std::move(texture));
    ps->setEmitterX(256);
    ps->setEmitterY(256);
    ps->start();
    for (int i = 0; i < 120; ++i) ps->advanceTime(1.0 / 60);
    return ps;
}

void BM_Particles500Advance(benchmark::State& state) {
    auto ps = fullSystem(nullptr);
    for (auto _ : state) ps->advanceTime(1.0 / 60);
    state.counters["live"] = ps->numParticles();
}
BENCHMARK(BM_Particles500Advance)->Unit(benchmark::kMicrosecond);

void BM_Particles500AdvanceAndDraw(benchmark::State& state) {
    auto device = display::RenderDevice::createSoftware(512, 512);
    vector::Bitmap dot({.width = 32, .height = 32});
    {
        auto cr = dot.beginDraw();
        cairo_arc(cr.get(), 16, 16, 15, 0, 6.2832);
        cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
        cairo_fill(cr.get());
    }
    auto ps = fullSystem(display::Texture::fromBitmap(dot));
    for (auto _ : state) {
        ps->advanceTime(1.0 / 60);
        display::Painter painter(*device);
        ps->render(painter, 1);
        painter.flush();
    }
    state.counters["live"] = ps->numParticles();
}
BENCHMARK(BM_Particles500AdvanceAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv,
        {{"symbol 400/librsvg", "BM_Symbol400ThroughOurVectorLayer", "BM_Symbol400ThroughLibrsvgDirectly"}});
}
