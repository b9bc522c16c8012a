#pragma once
// WoodBox: opened by two taps (stages: whole, then cracked). Every tap that begins on it, whatever it does
// (thaw, damage, opening, trap), plays the paper sound and the wood splinters;
// a damaging tap also the wood crack. Opened by a tap it so plays the paper
// sound twice; opened by a blast or a laser, once and without splinters. Its
// hint shows when it is spawned.
#include "game/views/game/boxes/Box.h"

namespace corvath::games::brambletap::views::game::boxes {

class WoodBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::WOOD_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<WoodBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }

    explicit WoodBox(GameView* game);

    void start() override;
    void pick() override;
};

}  // namespace corvath::games::brambletap::views::game::boxes
