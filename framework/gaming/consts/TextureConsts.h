#pragma once
// The texture size limit the content scale factor is measured against:
// GameGlobals::contentScaleFactor() = max(1, stage width / MAX_WIDTH,
// stage height / MAX_HEIGHT), so 1 up to 2048 pixels on both sides.
namespace corvath::gaming::consts {

struct TextureConsts {
    static constexpr double MAX_WIDTH = 2048;
    static constexpr double MAX_HEIGHT = 2048;
};

}  // namespace corvath::gaming::consts
