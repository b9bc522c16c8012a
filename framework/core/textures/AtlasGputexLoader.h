#pragma once
// AtlasGputexLoader: an atlas whose sheet is one compressed texture file
// (GputexLoader), uploaded as it is, with a layout that is never scaled. No
// sheet bitmap is made: the compressed source does not draw.
#include "framework/core/textures/AtlasLoader.h"
#include "framework/core/textures/GputexLoader.h"

namespace emberlith::core::textures {

class AtlasGputexLoader : public AtlasLoader {
public:
    AtlasGputexLoader(std::string id, std::string gputexPath, std::string xmlPath);
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

protected:
    bool drawsIntoSheet() const override { return false; }

private:
    std::shared_ptr<GputexLoader> source_;
};

}  // namespace emberlith::core::textures
