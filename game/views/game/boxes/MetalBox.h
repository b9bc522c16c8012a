#pragma once
// MetalBox: opened by five taps (stages: whole, then dented four times). Every tap that begins on it,
// whatever it does (thaw, damage, opening, trap), plays the paper sound and the metal sparks; a damaging tap
// also the metal dent. Opened by a tap it so plays the paper sound twice; opened by a blast or a laser, once
// and without sparks. Its hint shows when it is spawned.
#include "game/views/game/boxes/Box.h"

namespace corvath::games::brambletap::views::game::boxes {

class MetalBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::METAL_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<MetalBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }

    explicit MetalBox(GameView* game);

    void start() override;
    void pick() override;
};

}  // namespace corvath::games::brambletap::views::game::boxes
