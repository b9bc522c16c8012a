// One frame of 2,000 textured quads over 4 atlas pages, drawn through the
// display list and its batching painter, against the same quads handed
// straight to SDL_RenderGeometry in the fewest calls (one per page). Both
// clear the frame and flush SDL's command queue, so rasterising is counted on
// both sides; the difference is the tree walk, the matrices and the batching.
// The last line gives each frame's fastest time over the raw side's (bench/run
// repeats them interleaved, so a busy machine slows both alike).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/RenderDevice.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/vector/Bitmap.h"
#include "support/Ratios.h"

using namespace platform::display;
using platform::vector::Bitmap;

namespace {
constexpr int kWidth = 540, kHeight = 960;
constexpr int kPages = 4, kQuads = 2000, kRegions = 16, kCell = 64;

struct Scene {
    std::unique_ptr<RenderDevice> device = RenderDevice::createSoftware(kWidth, kHeight);
    std::vector<std::shared_ptr<TextureAtlas>> atlases;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
    std::vector<std::shared_ptr<Image>> images;
    // The raw side: per page, the vertices and indices of its quads.
    std::vector<std::vector<SDL_Vertex>> vertices = std::vector<std::vector<SDL_Vertex>>(kPages);
    std::vector<std::vector<int>> indices = std::vector<std::vector<int>>(kPages);

    Scene() {
        std::string layout = "<TextureAtlas>";
        for (int r = 0; r < kRegions; ++r) {
            char entry[128];
            std::snprintf(entry, sizeof entry,
                          R"(<SubTexture name="r%d" x="%d" y="%d" width="%d" height="%d"/>)", r,
                          (r % 4) * kCell, (r / 4) * kCell, kCell, kCell);
            layout += entry;
        }
        layout += "</TextureAtlas>";
        for (int p = 0; p < kPages; ++p) {
            Bitmap sheet({.width = 4 * kCell, .height = 4 * kCell});
            for (int r = 0; r < kRegions; ++r)
                sheet.fillRect({double((r % 4) * kCell), double((r / 4) * kCell), kCell, kCell},
                               0xC0000000u | (uint32_t(p * 60 + r * 9) << 16) | uint32_t(r * 15));
            atlases.push_back(std::make_shared<TextureAtlas>(Texture::fromBitmap(sheet), layout));
            auto page = std::make_shared<Sprite>();
            stage->addChild(page);
            for (int i = 0; i < kQuads / kPages; ++i) {
                int n = p * (kQuads / kPages) + i;
                char name[8];
                std::snprintf(name, sizeof name, "r%d", n % kRegions);
                auto tex = atlases[p]->getTexture(name);
                auto img = std::make_shared<Image>(tex);
                img->setX((n * 37) % (kWidth - 24));
                img->setY((n * 53) % (kHeight - 24));
                img->setScaleX(0.375);  // 24 x 24 pixels on screen
                img->setScaleY(0.375);
                page->addChild(img);
                images.push_back(img);
                addRawQuad(p, *img, *tex);
            }
        }
    }

    void addRawQuad(int page, const Image& img, const Texture& tex) {
        const Texture::Patch& patch = tex.patch();
        double pw = tex.root()->nativeWidth(), ph = tex.root()->nativeHeight();
        float x0 = float(img.x()), y0 = float(img.y()), x1 = x0 + 24, y1 = y0 + 24;
        float u0 = float(patch.source.x / pw), v0 = float(patch.source.y / ph);
        float u1 = float(patch.source.right() / pw), v1 = float(patch.source.bottom() / ph);
        SDL_Color white{255, 255, 255, 255};
        int base = int(vertices[page].size());
        vertices[page].push_back({{x0, y0}, white, {u0, v0}});
        vertices[page].push_back({{x1, y0}, white, {u1, v0}});
        vertices[page].push_back({{x0, y1}, white, {u0, v1}});
        vertices[page].push_back({{x1, y1}, white, {u1, v1}});
        for (int k : {0, 1, 3, 0, 3, 2}) indices[page].push_back(base + k);
    }

    void clear() {
        SDL_SetRenderDrawColor(device->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(device->renderer());
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_RawRenderGeometry(benchmark::State& state) {
    Scene& s = scene();
    SDL_Renderer* r = s.device->renderer();
    for (auto _ : state) {
        s.clear();
        for (int p = 0; p < kPages; ++p) {
            SDL_Texture* t = s.atlases[p]->texture()->storage();
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // what the painter submits for smoothed images
            SDL_RenderGeometry(r, t, s.vertices[p].data(), int(s.vertices[p].size()), s.indices[p].data(),
                               int(s.indices[p].size()));
        }
        SDL_RenderFlush(r);
    }
    state.counters["calls"] = kPages;
}
BENCHMARK(BM_RawRenderGeometry)->ComputeStatistics("min", bench::fastest)->Unit(benchmark::kMicrosecond);

void BM_DisplayListFrame(benchmark::State& state) {
    Scene& s = scene();
    const bool moving = state.range(0) != 0;
    int calls = 0;
    for (auto _ : state) {
        if (moving)  // every object moved since the last frame: all matrices are rebuilt
            for (auto& img : s.images) img->setX(img->x());
        s.clear();
        {
            Painter painter(*s.device);
            s.stage->render(painter, 1);
            painter.flush();
            calls = painter.drawCalls();
        }
        SDL_RenderFlush(s.device->renderer());
    }
    state.counters["calls"] = calls;
}
BENCHMARK(BM_DisplayListFrame)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", bench::fastest)
    ->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv,
        {{"frame/raw", "BM_DisplayListFrame/moving:0", "BM_RawRenderGeometry"},
         {"moving frame/raw", "BM_DisplayListFrame/moving:1", "BM_RawRenderGeometry"}});
}
