#pragma once
// AtlasLoader: one sheet drawn from several sources at the places an atlas
// layout gives, filed as an atlas (the sheet texture and its named regions).
//
// Its load reads the layout directly (not as a thread task), scaled with
// autoScale. The sheet is as wide as the largest x + width and as high as the
// largest y + height of the layout's entries, the fractions dropped, and
// capped (with an error line) at the largest texture the renderer takes.
// With several sources, each is drawn on the shared texture thread, one task
// per source, at the entry named like it (a symbol's short class name, else
// the source's id); a source without an entry is not drawn and logs a
// warning. A single source is drawn at the sheet's origin. No layout, or a
// sheet under one pixel, makes no atlas; the load completes on the next frame.
// unload() unloads the sources and frees the sheet (once: the sources only
// borrowed it); tasks of a load that was unloaded meanwhile draw nothing.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/textures/AtlasXMLLoader.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::async {
class Completer;
}

namespace emberlith::core::textures {

class AtlasLoader : public ITextureLoader, public std::enable_shared_from_this<AtlasLoader> {
public:
    AtlasLoader(std::string id, std::vector<std::shared_ptr<ITextureLoader>> loaders, std::string xmlPath,
                bool autoScale = true);

    TextureKey id() const override { return _id; }
    // The target is ignored: an atlas is never drawn into another.
    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

protected:
    // False for sources that ignore the canvas (a compressed sheet is uploaded
    // as it is): then no sheet bitmap is made.
    virtual bool drawsIntoSheet() const { return true; }
    // The layout of the current load, or null.
    std::shared_ptr<pugi::xml_document> layout() const;

    std::vector<std::shared_ptr<ITextureLoader>> _loaders;
    std::string _id;
    std::string _xmlPath;
    bool _autoScale;
    std::shared_ptr<AtlasXMLLoader> _xmlLoader;
    std::shared_ptr<platform::vector::Bitmap> _bitmapData;

private:
    void onLayout();
    void drawSources();
    void completeWhen(std::shared_ptr<async::Future> done);

    std::shared_ptr<async::Completer> completer_;
    uint64_t loadSerial_ = 0;  // a new one per load and per unload
};

}  // namespace emberlith::core::textures
