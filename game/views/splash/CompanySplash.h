#pragma once
// CompanySplash: the first start-up splash, the makers' logo centred on the
// stage, half the splash wide at the drawing's proportions. It draws no
// background and may be removed as soon as its period ends.
#include "framework/gaming/components/classic/Splash.h"

namespace corvath::games::brambletap::views::splash {

class CompanySplash : public gaming::components::classic::Splash {
protected:
    void createChildren() override;
};

}  // namespace corvath::games::brambletap::views::splash
