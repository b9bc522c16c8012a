#pragma once
// A texture that display objects can be drawn into. Its size is in points
// (pixels = ceil(size × scale)). The object is drawn through its own matrix
// (or the one given), its blend mode included: erase takes the object's alpha
// out of the texture's, exact on every renderer (composed on the CPU where the
// renderer lacks custom blend modes, at the cost of two read-backs per pass).
//
// A persistent texture keeps what was drawn; a non-persistent one starts each
// draw, or each bundle, from transparent. drawBundled() makes every draw inside
// it one pass. A context loss or a render-targets reset clears the content;
// the object stays and gets fresh, transparent storage when next used.
//   auto overlay = RenderTexture::create({.width = 320, .height = 480});
//   overlay->clear(0x000000, 0.7);
//   overlay->drawBundled([&] { overlay->draw(*spotlight); });  // spotlight uses erase
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"

namespace platform::display {

class DisplayObject;
class Painter;

struct RenderTextureOptions {
    double width = 1;  // points
    double height = 1;
    bool persistent = true;
    double scale = 1;
};

class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> create(const RenderTextureOptions& options);
    ~RenderTexture() override;

    bool persistent() const { return persistent_; }

    // Draws the object (and its subtree) with `matrix` in place of its own,
    // at `alpha` times its own alpha.
    void draw(DisplayObject& object, std::optional<Matrix> matrix = std::nullopt, double alpha = 1);
    void drawBundled(const std::function<void()>& fn);
    // Fills with a colour (0xRRGGBB) at an alpha, replacing the content.
    void clear(uint32_t rgb = 0, double alpha = 0);

    void onStorageLost() override;

private:
    RenderTexture(int pixelWidth, int pixelHeight, const RenderTextureOptions& options);
    bool ensureStorage();

    bool persistent_;
    Painter* bundle_ = nullptr;  // the painter of the running bundle
};

}  // namespace platform::display
