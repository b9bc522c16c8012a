#pragma once
// ParallelFadeTransition: the cross-fade. The outgoing view fades from alpha 1
// to 0 while the incoming view, on top, fades from 0 to 1, linearly, over
// `duration` ms (NaN: 1000 ms). Afterwards both views are opaque again, the
// hidden one included, so it shows at alpha 1 the next time. Lifecycle as
// ParallelTransition.
//   auto fade = std::make_shared<ParallelFadeTransition>("switchToState", "menu", "settings");
//   fade->duration = 300;
//   navigator->addTransition(fade);
#include "framework/gaming/transitions/ParallelTransition.h"

namespace corvath::gaming::transitions {

class ParallelFadeTransition : public ParallelTransition {
public:
    explicit ParallelFadeTransition(std::string trigger, std::string fromState = "*",
                                    std::string toState = "*");

protected:
    void restoreViews() override;
};

}  // namespace corvath::gaming::transitions
