#pragma once
// Draws display objects into the current render target and batches what it
// can: consecutive quads and triangles sharing a root texture, a blend mode,
// a smoothing mode and the scissor go to SDL in one SDL_RenderGeometry call.
// A change of any of these, setScissor() or flush() submits the batch.
//
// State: the current matrix (object space to target pixels) and the blend
// mode in force; containers push each child's transform with StateScope
// before calling its render(). Leaves draw in their own coordinates with
// fillRect() and drawTexture(); other drawings (text glyphs, particles,
// meshes) submit textured triangles with drawTriangles(), whose vertices are
// already in target pixels:
//   SDL_Vertex v[4] = {topLeft, topRight, bottomLeft, bottomRight};  // painter.matrix() applied
//   int idx[6] = {0, 1, 3, 0, 3, 2};  // unclipped, SDL's software renderer blits quads in this order
//   painter.drawTriangles(texture.get(), v, idx);  // uv in 0..1 of the root storage
// Erase only works into render textures: on the screen it draws nothing
// (logged once); where the renderer has no custom blend modes it is composed
// on the CPU.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"

namespace platform::display {

class Texture;
class RenderDevice;

class Painter {
public:
    // Draws with the device's renderer into its current target (the screen,
    // or a render texture when `target` names it).
    explicit Painter(RenderDevice& device, Texture* target = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Object space to target pixels.
    const Matrix& matrix() const { return state_.matrix; }
    void setMatrix(const Matrix& m) { state_.matrix = m; }
    // The mode in force (never Auto).
    BlendMode blendMode() const { return state_.blend; }
    void setBlendMode(BlendMode mode) {
        if (mode != BlendMode::Auto) state_.blend = mode;
    }

    // Saves the matrix and blend mode, then prepends `local` and applies
    // `mode` (Auto keeps the current one); restores both when it ends.
    class StateScope {
    public:
        StateScope(Painter& p, const Matrix& local, BlendMode mode = BlendMode::Auto);
        ~StateScope();
        StateScope(const StateScope&) = delete;
        StateScope& operator=(const StateScope&) = delete;

    private:
        Painter& painter_;
        Matrix matrix_;
        BlendMode blend_;
    };

    // A solid rectangle in object space. rgb is 0xRRGGBB.
    void fillRect(const Rect& local, uint32_t rgb, double alpha);
    // The texture stretched over `dest` in object space, tinted by rgb.
    // Nothing is drawn without storage or where the texture shows nothing.
    void drawTexture(const Texture& texture, const Rect& dest, uint32_t rgb, double alpha,
                     bool smoothing = true);
    // Triangles in target pixels; texture null draws solid colours. The
    // current blend mode applies.
    void drawTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices, bool smoothing = true);

    // Clipping in target pixels: a pixel is kept when it lies within the
    // rectangle's edges rounded half up. An empty rectangle draws nothing;
    // none switches clipping off.
    void setScissor(std::optional<Rect> targetRect);
    const std::optional<Rect>& scissor() const { return scissor_; }

    // Submits the pending batch.
    void flush();
    // SDL_RenderGeometry calls made so far (and CPU-composed erase passes).
    int drawCalls() const { return drawCalls_; }

    // The erase arithmetic of the CPU path: each destination alpha times
    // (1 − the mask's alpha), destination colour kept.
    static void composeErase(std::span<uint32_t> destination, std::span<const uint32_t> mask);

private:
    struct State {
        Matrix matrix;
        BlendMode blend = BlendMode::Normal;
    };
    struct BatchKey {
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        bool smoothing = true;
        bool operator==(const BatchKey&) const = default;
    };
    void addQuad(const BatchKey& key, const Rect& local, const Rect& uv, SDL_Color color);
    bool prepare(const BatchKey& key);
    void submit(const BatchKey& key);
    void submitErase(const BatchKey& key);
    static SDL_Color colorOf(uint32_t rgb, double alpha);

    RenderDevice& device_;
    Texture* target_;
    SDL_Texture* previousTarget_ = nullptr;
    State state_;
    BatchKey key_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::optional<Rect> scissor_;
    bool scissorEmpty_ = false;
    int drawCalls_ = 0;
};

}  // namespace platform::display
