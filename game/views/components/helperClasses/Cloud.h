#pragma once
// Cloud: one drifting cloud of the backdrop's clouds layer, a container with
// its picture centred in it. A cloud keeps its picture for life; the layer
// recycles it through its cache when it has drifted off screen, and show()
// gives it a new direction and speed each time it comes back.
//
// Speeds are pixels per frame of the main juggler (the clouds step once per
// frame whatever time has passed); positions given to show() the first time
// are design units ("rcpx").
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"

namespace corvath::games::brambletap::views::components {
class CloudsLayer;
}

namespace corvath::games::brambletap::views::components::helperClasses {

class Cloud : public gaming::components::Sprite {
public:
    using Texture = platform::display::Texture;

    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.views.components.helperClasses::Cloud";
    // The clouds layer's cache builds clouds by class value.
    static void describeClass(emberlith::core::utils::ClassBuilder<Cloud>& c) {
        c.constructor<std::shared_ptr<Texture>>();
    }

    explicit Cloud(std::shared_ptr<Texture> texture);

    // Draws a new behaviour, then puts the cloud on the layer: the first time
    // at (x, y) in design units; afterwards a cloud moving left enters at the
    // stage's right edge and one moving right just beyond the left edge, at a
    // random height (0 to 700 design units for the first, 0 to 599 for the second).
    void show(CloudsLayer& layer, bool firstTime = false, double x = 0, double y = 0);
    // One frame's drift: x grows by speed x direction pixels.
    void move();
    // Direction -1 (left) when a random number is at most 0.5, else 1; speed
    // 0.0003 of the stage width plus up to 0.3 pixels per frame.
    void updateBehaviour();

    std::int32_t direction() const { return _direction; }
    double speed() const { return _speed; }

protected:
    std::int32_t _direction = 1;
    double _speed = 0;
    std::shared_ptr<gaming::components::Image> _image;
};

}  // namespace corvath::games::brambletap::views::components::helperClasses
