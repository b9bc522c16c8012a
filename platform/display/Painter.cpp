/*
 * Gathers quads and triangles into one batch of vertices and sends it to SDL when the texture,
 * blend mode or smoothing changes. Rectangles and textures pass through addQuad(), which applies
 * the current matrix, while drawTriangles() appends its vertices as given; both call prepare()
 * first, which submits the old batch if the key differs. A scissor change and the destructor also
 * flush, so queued shapes are drawn under the clip and target they were queued for. Erasing has a
 * slower path through pixel readback for renderers without that blend.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/RenderDevice.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Trace.h"

namespace platform::display {

namespace {
void logOnce(bool& done, const char* line) {
    if (done) return;
    done = true;
    runtime::trace(line);
}
bool gEraseOnScreenLogged = false;
bool gScreenFallbackLogged = false;
}  // namespace

Painter::Painter(RenderDevice& device, Texture* target) : device_(device), target_(target) {
    if (target_) {
        previousTarget_ = SDL_GetRenderTarget(device_.renderer());
        SDL_SetRenderTarget(device_.renderer(), target_->storage());
    }
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
}

// The flush comes before the target is restored; otherwise the last batch would land on the
// previous target.
Painter::~Painter() {
    flush();
    SDL_RenderSetClipRect(device_.renderer(), nullptr);
    if (target_) SDL_SetRenderTarget(device_.renderer(), previousTarget_);
}

Painter::StateScope::StateScope(Painter& p, const Matrix& local, BlendMode mode)
    : painter_(p), matrix_(p.state_.matrix), blend_(p.state_.blend) {
    p.state_.matrix = p.state_.matrix * local;
    p.setBlendMode(mode);
}

// No flush is needed here: queued vertices are already placed, and the batch key holds their blend
// mode.
Painter::StateScope::~StateScope() {
    painter_.state_.matrix = matrix_;
    painter_.state_.blend = blend_;
}

SDL_Color Painter::colorOf(uint32_t rgb, double alpha) {
    // Alpha outside 0 to 1 is clamped, then rounded: 0.5 gives 127.5, stored as 128.
    double a = std::clamp(alpha, 0.0, 1.0);
    return SDL_Color{Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF),
                     Uint8(std::lround(a * 255))};
}

bool Painter::prepare(const BatchKey& key) {
    if (scissorEmpty_) return false;
    if (!(key == key_)) {
        // flush() submits with key_, so the old batch has to go out before the key is replaced.
        flush();
        key_ = key;
    }
    return true;
}

void Painter::addQuad(const BatchKey& key, const Rect& local, const Rect& uv, SDL_Color color) {
    if (!prepare(key)) return;
    const Matrix& m = state_.matrix;
    int base = static_cast<int>(vertices_.size());
    const double xs[2] = {local.x, local.right()}, ys[2] = {local.y, local.bottom()};
    const double us[2] = {uv.x, uv.right()}, vs[2] = {uv.y, uv.bottom()};
    // Corners are stored as 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, and the index
    // tables below rely on that order. A second quad in the batch has base 4 and uses vertices 4
    // to 7.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            Point p = m.transform(xs[i], ys[j]);
            vertices_.push_back({{float(p.x), float(p.y)}, color, {float(us[i]), float(vs[j])}});
        }
    // Unclipped, the triangles go top-left, top-right, bottom-right, then
    // top-left, bottom-right, bottom-left: SDL's software renderer blits
    // axis-aligned quads given so instead of rasterising them (which samples
    // thin quads wrongly). Its blit loses scaled quads under a clip rectangle,
    // so clipped quads are rasterised.
    static constexpr int kBlitOrder[6] = {0, 1, 3, 0, 3, 2};
    static constexpr int kRasterOrder[6] = {0, 1, 2, 2, 1, 3};
    for (int k : scissor_ ? kRasterOrder : kBlitOrder) indices_.push_back(base + k);
}

void Painter::fillRect(const Rect& local, uint32_t rgb, double alpha) {
    // Zero or NaN alpha adds nothing when blending, but with BlendMode::None the transparent
    // colour replaces what is there, so it must still be drawn.
    if (!(alpha > 0) && state_.blend != BlendMode::None) return;
    addQuad({device_.whiteTexture(), state_.blend, true}, local, {0, 0, 1, 1}, colorOf(rgb, alpha));
}

void Painter::drawTexture(const Texture& texture, const Rect& dest, uint32_t rgb, double alpha,
                          bool smoothing) {
    if (!texture.hasStorage()) return;
    if (!(alpha > 0) && state_.blend != BlendMode::None) return;
    const Texture::Patch& p = texture.patch();
    double tw = texture.width(), th = texture.height();
    if (p.local.isEmpty() || !(tw > 0) || !(th > 0)) return;
    // The patch covers only part of the texture's size, so it is scaled along with the whole. For
    // a texture 100 wide drawn 200 wide, sx is 2, and a patch at x 10 with width 50 lands at 20
    // with width 100.
    double sx = dest.width / tw, sy = dest.height / th;
    Rect local{dest.x + p.local.x * sx, dest.y + p.local.y * sy, p.local.width * sx, p.local.height * sy};
    double pw = texture.patchUnitWidth(), ph = texture.patchUnitHeight();
    Rect uv{p.source.x / pw, p.source.y / ph, p.source.width / pw, p.source.height / ph};
    addQuad({texture.storage(), state_.blend, smoothing}, local, uv, colorOf(rgb, alpha));
}

// The current matrix is not applied, so vertices must already be in target coordinates. Indices
// count from the start of the caller's span and are shifted by base. A null texture draws with the
// white one, leaving the vertex colours.
void Painter::drawTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices, bool smoothing) {
    if (texture && !texture->hasStorage()) return;
    SDL_Texture* storage = texture ? texture->storage() : device_.whiteTexture();
    if (!prepare({storage, state_.blend, smoothing})) return;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
}

void Painter::setScissor(std::optional<Rect> targetRect) {
    // Shapes queued so far belong to the old clip and must be drawn before it changes.
    flush();
    scissor_ = targetRect;
    scissorEmpty_ = false;
    if (!targetRect) {
        SDL_RenderSetClipRect(device_.renderer(), nullptr);
        return;
    }
    // Edges are rounded rather than sizes, so rectangles sharing an edge at 10.5 both meet at 11.
    // The clamp keeps the int conversions in range, and even the widest span, 2e9, fits.
    auto edge = [](double v) { return std::clamp(std::floor(v + 0.5), -1e9, 1e9); };
    double x0 = edge(targetRect->x), x1 = edge(targetRect->right());
    double y0 = edge(targetRect->y), y1 = edge(targetRect->bottom());
    if (!(x1 > x0 && y1 > y0)) {
        scissorEmpty_ = true;  // SDL would read an empty rectangle as "no clipping"
        return;
    }
    SDL_Rect r{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_RenderSetClipRect(device_.renderer(), &r);
}

void Painter::flush() {
    if (indices_.empty()) return;
    submit(key_);
    // Cleared here and not in submit(), because submitErase() calls submit() again for the same
    // vertices.
    vertices_.clear();
    indices_.clear();
}

void Painter::submit(const BatchKey& key) {
    SDL_Renderer* r = device_.renderer();
    BlendMode blend = key.blend;
    if (blend == BlendMode::Erase) {
        if (!target_)
            return logOnce(gEraseOnScreenLogged, "[platform] erase draws only into render textures");
        if (!device_.supportsBlend(blend)) return submitErase(key);
    }
    if (blend == BlendMode::Screen && !device_.supportsBlend(blend)) {
        logOnce(gScreenFallbackLogged, "[platform] the renderer has no screen blend; drawing it as add");
        blend = BlendMode::Add;
    }
    SDL_BlendMode mode = RenderDevice::sdlBlendMode(blend);
    if (key.texture) {
        // SDL_RenderGeometry takes its blend mode from the texture when there is one, so it is set
        // on every submit; batches may share a texture under different keys.
        SDL_SetTextureBlendMode(key.texture, mode);
        SDL_SetTextureScaleMode(key.texture, key.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else {
        SDL_SetRenderDrawBlendMode(r, mode);
    }
    SDL_RenderGeometry(r, key.texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    ++drawCalls_;
}

void Painter::composeErase(std::span<uint32_t> destination, std::span<const uint32_t> mask) {
    size_t n = std::min(destination.size(), mask.size());
    for (size_t i = 0; i < n; ++i) {
        uint32_t d = destination[i];
        uint32_t da = d >> 24, ma = mask[i] >> 24;
        // Scales the alpha by the uncovered share, rounded to nearest, and leaves the colour bits
        // alone. Alpha 200 under mask 128 gives (200 * 127 + 127) / 255 = 100; mask 255 gives 0
        // and mask 0 changes nothing.
        uint32_t a = (da * (255 - ma) + 127) / 255;
        destination[i] = (a << 24) | (d & 0xFFFFFF);
    }
}

void Painter::submitErase(const BatchKey& key) {
    // The renderer cannot erase: draw the erasing shapes into a transparent
    // scratch target, then take their coverage out of the target's alpha.
    SDL_Renderer* r = device_.renderer();
    int w = target_->root()->nativeWidth(), h = target_->root()->nativeHeight();
    std::vector<uint32_t> dst(size_t(w) * h), mask(size_t(w) * h);
    SDL_Rect clip{};
    // The clip is read before the target changes and set again after each switch, so the mask is
    // limited to the same area.
    bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, dst.data(), w * 4);
    SDL_Texture* scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // The target has not been switched yet, so on failure the batch is dropped and the picture
    // stays as it was.
    if (!scratch) return;
    SDL_SetRenderTarget(r, scratch);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    // Normal blending builds up the shapes' coverage in the scratch alpha, and since the key no
    // longer says Erase, this call does not come back here.
    submit({key.texture, BlendMode::Normal, key.smoothing});
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, mask.data(), w * 4);
    SDL_SetRenderTarget(r, target_->storage());
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    SDL_DestroyTexture(scratch);
    composeErase(dst, mask);
    SDL_UpdateTexture(target_->storage(), nullptr, dst.data(), w * 4);
}

}  // namespace platform::display
