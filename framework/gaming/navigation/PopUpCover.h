#pragma once
// PopUpCover: the black quad that the view navigator puts under the top
// pop-up at 100% x 100%. Each time it is added to the stage it fades in from
// alpha 0 to 0.7 over 300 ms (linear, on the main juggler), starting from 0
// again at every showing; it goes without a fade. Moving it within its
// container (under another pop-up) is no new showing.
#include <memory>

#include "framework/gaming/components/Quad.h"

namespace corvath::gaming::effects {
class Fade;
}

namespace corvath::gaming::navigation {

class PopUpCover : public components::Quad {
public:
    static constexpr double FADE_MS = 300;
    static constexpr double ALPHA = 0.7;

    PopUpCover();

    // Made at the first showing; null before.
    const std::shared_ptr<effects::Fade>& fade() const { return fade_; }

private:
    void addedToStage();

    std::shared_ptr<effects::Fade> fade_;
};

}  // namespace corvath::gaming::navigation
