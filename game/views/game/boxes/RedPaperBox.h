#pragma once
// RedPaperBox: a red paper box, opened by one tap, with the paper box's hint
// when it is spawned (the boxes of a paper split, which are dropped, show
// none).
#include "game/views/game/boxes/Box.h"

namespace corvath::games::brambletap::views::game::boxes {

class RedPaperBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::RED_PAPER_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<RedPaperBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }

    explicit RedPaperBox(GameView* game);

    void start() override;
    void pick() override;
};

}  // namespace corvath::games::brambletap::views::game::boxes
