#pragma once
// Small things the component tests share: solid textures of a size and a
// click sound that records its plays.
#include <memory>
#include <vector>

#include "framework/core/audio/IAudio.h"
#include "platform/display/Texture.h"
#include "platform/vector/Bitmap.h"

namespace corvath::gaming::test {

// A texture of w x h points, opaque in one colour (storage on the current
// device, if there is one).
inline std::shared_ptr<platform::display::Texture> solid(double w, double h, uint32_t argb = 0xFFFF0000) {
    platform::vector::Bitmap bitmap({.width = w, .height = h, .fill = argb});
    return platform::display::Texture::fromBitmap(bitmap);
}

// An IAudio that records the arguments of every play.
class RecordedSound : public emberlith::core::audio::IAudio {
public:
    struct Play {
        int32_t loop;
        double volume;
    };
    std::vector<Play> plays;

    void load(const std::string&, const emberlith::core::audio::AudioSource&) override {}
    void unload() override {}
    void update() override {}
    double volume() const override { return volume_; }
    void setVolume(double v) override { volume_ = v; }
    void play(int32_t loop, double volume) override { plays.push_back({loop, volume}); }
    void stop() override {}
    void dispose() override {}

private:
    double volume_ = 1;
};

}  // namespace corvath::gaming::test
