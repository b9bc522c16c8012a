#include "framework/gaming/navigation/PopUpCover.h"

#include "framework/gaming/effects/Fade.h"

namespace corvath::gaming::navigation {

PopUpCover::PopUpCover() : Quad(0x000000) {
    // A listener on itself: it lives exactly as long as the cover.
    (void)addEventListener("addedToStage", [this](platform::display::Event&) { addedToStage(); });
}

void PopUpCover::addedToStage() {
    if (!fade_) fade_ = std::make_shared<effects::Fade>(shared_from_this(), FADE_MS, ALPHA, 0.0);
    fade_->play();
}

}  // namespace corvath::gaming::navigation
