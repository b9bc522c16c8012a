#pragma once
// BlackView: the black screen that quick screen changes fade through, one
// black quad over the whole view.
#include <memory>

#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"

namespace corvath::games::brambletap::views {

class BlackView : public gaming::components::Sprite {
public:
    BlackView();

protected:
    std::shared_ptr<gaming::components::Quad> background;
};

}  // namespace corvath::games::brambletap::views
