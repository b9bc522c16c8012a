#pragma once
// Splash: the base of a splash screen, a classic container that the
// application shell's splash chain shows at 100% x 100% for `duration`
// milliseconds (addSplash writes it). A splash made with readyToRemove false
// stays after its time until the shell's readyToRemoveSplash releases it.
#include "framework/gaming/components/classic/Sprite.h"

namespace corvath::gaming::components::classic {

class Splash : public Sprite {
public:
    explicit Splash(bool readyToRemove = true) : _readyToRemove(readyToRemove) {}

    bool readyToRemove() const { return _readyToRemove; }
    void setReadyToRemove(bool value) { _readyToRemove = value; }

    double duration = 1000;  // milliseconds

private:
    bool _readyToRemove;
};

}  // namespace corvath::gaming::components::classic
