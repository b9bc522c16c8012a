#pragma once
// GputexLoader: a compressed GPU texture file, read as bytes and uploaded
// unscaled (here: KTX version 1 holding uncompressed RGBA8, see KtxImage). An
// unreadable file logs "Loading gputex texture IO error: <reason: path>".
#include "framework/core/textures/ByteFileLoader.h"

namespace emberlith::core::textures {

class GputexLoader : public ByteFileLoader {
public:
    GputexLoader(std::string id, std::string path);
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;
};

}  // namespace emberlith::core::textures
