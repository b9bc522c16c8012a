#pragma once
// CloudsLayer: the backdrop's drifting clouds, six at most, two of each
// picture. It starts with six clouds at fixed points, each drifting left or
// right at its own speed. Moving, it steps once per frame of the main juggler
// (a fixed distance per frame, not per second: at half the frame rate the
// clouds drift half as fast); a still layer never joins a juggler.
//
// One step (advanceTime, whatever time has passed; nothing unless animatable):
//   1. with fewer than six clouds on the layer, one cloud comes back from the
//      cache and enters anew (so at most one per frame);
//   2. the clouds that were there move; a cloud whose x plus the layer's width
//      is below 0, or whose x is beyond the stage width, is marked (so a cloud
//      moving left leaves only a whole layer width beyond the left edge);
//   3. the marked clouds leave the layer into the cache.
// After the six built at construction every cloud comes from the cache, so
// stepping allocates nothing.
//
// Juggler: a moving layer adds itself to the main juggler when it is added to
// the stage and takes itself off when it is removed, so the juggler never
// keeps a layer that is off the stage; the clouds stand still meanwhile and
// go on from there when it returns.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/cache/Cache.h"
#include "framework/gaming/components/Sprite.h"
#include "game/textures/CommonTextures.h"
#include "game/views/components/helperClasses/Cloud.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Juggler.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::views::components {

class CloudsLayer : public gaming::components::Sprite, public platform::display::IAnimatable {
public:
    using Cloud = helperClasses::Cloud;

    static constexpr std::int32_t MAX_CLOUDS = 6;

    explicit CloudsLayer(bool animatable = true);
    ~CloudsLayer() override;

    // One step of the clouds; the elapsed time is not used.
    void advanceTime(double seconds) override;

    // Whether the clouds move; a layer built still never joins a juggler.
    bool animatable = true;

    // The clouds on the layer, in the order of their arrival.
    const std::vector<std::shared_ptr<Cloud>>& animatedClouds() const { return _animatedClouds; }

protected:
    std::shared_ptr<textures::CommonTextures> _commonTextureBundle;
    std::vector<std::shared_ptr<Cloud>> _animatedClouds;
    std::vector<std::shared_ptr<Cloud>> _removeClouds;
    emberlith::core::cache::Cache _cloudsCache;
    std::shared_ptr<Cloud> _cloudHelper;

private:
    void addedToStageHandler();
    void removedFromStageHandler();

    // The juggler this layer joined on the stage (non-owning; it holds the layer).
    std::weak_ptr<platform::display::Juggler> juggler_;
    platform::events::ScopedListener addedToStage_;
    platform::events::ScopedListener removedFromStage_;
};

}  // namespace corvath::games::brambletap::views::components
