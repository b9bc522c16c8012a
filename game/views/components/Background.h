#pragma once
// Background: the backdrop's sky, back to front: the sky picture at its own
// size at the top-left corner, drawn opaque (no blending); twelve stars; the
// clouds layer over the whole background. Nothing in it takes touches.
//
// Stars: images turning and twinkling about their centres, placed and sized in
// design units. With animateStars each has a looping group on the main
// juggler, linear: its scale to 0.2 in d ms and back to 1 in d ms, and in
// parallel its rotation to 3.6 radians in d ms (d per star, 2000 to 3500 ms);
// the group starts over once both have ended. Rotation is kept within
// (-pi, pi], so each later cycle turns the star once more from there.
//
// On the stage: when it arrives, a backdrop with neither stars nor clouds
// moving is flattened, and twinkling stars start a new cycle from the scale
// and rotation where they stand; when it leaves, the star groups pause (off
// the juggler) and it is unflattened. The clouds layer joins and leaves the
// juggler by itself (see CloudsLayer).
#include <memory>
#include <vector>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/effects/Parallel.h"
#include "game/views/components/CloudsLayer.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::views::components {

class Background : public gaming::components::Sprite {
public:
    using Image = gaming::components::Image;
    using Texture = platform::display::Texture;

    explicit Background(std::shared_ptr<Texture> skyTexture, bool animateStars = true,
                        bool animateClouds = true);
    ~Background() override;

    // A pass lays the stars out at scale 1 (a layout rule sizes an image
    // through its scale and takes a pct pivot from its size as it stands);
    // twinkling stars then keep the scale their animation gave them.
    void layoutChildren() override;

    const std::shared_ptr<CloudsLayer> clouds;
    const bool animateStars;
    const bool animateClouds;
    // One looping group per star, in star order; empty when the stars are still.
    std::vector<std::shared_ptr<gaming::effects::Parallel>> animations;

    const std::shared_ptr<Image>& sky() const { return sky_; }
    // In the order they were added.
    const std::vector<std::shared_ptr<Image>>& stars() const { return stars_; }

private:
    void addedToStageHandler();
    void removedFromStageHandler();

    std::shared_ptr<Image> sky_;
    std::vector<std::shared_ptr<Image>> stars_;
    platform::events::ScopedListener addedToStage_;
    platform::events::ScopedListener removedFromStage_;
};

}  // namespace corvath::games::brambletap::views::components
