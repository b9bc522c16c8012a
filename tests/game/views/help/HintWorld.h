#pragma once
// The hints' world for tests: the play screen's world (PlayWorld.h) with the
// game's own textures loaded (the bubble, the hand and the spotlight), a play
// whose generator drops nothing by itself, and fixture boxes as the hints'
// targets, started by hand as a falling box starts.
//   HintWorld h;
//   h.play();
//   auto hint = HelpView::show(h.view(), HelpView::PAPER_BOX, h.box());
//   h.w.advance(1500);
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "game/model/Level.h"
#include "game/textures/GameTextures.h"
#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemFixtures.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::help::test {

using game::test::FixtureBox;
using views::test::PlayWorld;
using views::test::PlayWorldOptions;

struct HintWorld {
    explicit HintWorld(const PlayWorldOptions& options = {}) : w(options) {
        EXPECT_TRUE(
            w.complete(emberlith::core::textures::TextureBundle::get<textures::GameTextures>()->load()));
    }

    GameView& view() { return w.view(); }
    std::shared_ptr<model::Level> play(double seconds = 60, int parts = 1) {
        auto level = w.addLevel(seconds * 1000, parts, PlayWorld::generator({}));
        w.startPlay(level);
        return level;
    }
    // A box that has just started to fall.
    std::shared_ptr<FixtureBox> box() {
        auto item = std::static_pointer_cast<FixtureBox>(view().factory->getPaperBox());
        item->start();
        return item;
    }
    // The hints whose bubbles are in the help layer, back to front.
    std::vector<HelpView*> bubbles() {
        std::vector<HelpView*> shown;
        for (int i = 0; i < view().helpContainer->numChildren(); ++i)
            if (auto* hint = dynamic_cast<HelpView*>(view().helpContainer->getChildAt(i).get()))
                shown.push_back(hint);
        return shown;
    }
    bool showing(const std::shared_ptr<platform::display::DisplayObject>& part) {
        return part->parent() == view().helpContainer.get();
    }
    double frame() const { return w.frameMs(); }

    PlayWorld w;
};

}  // namespace corvath::games::brambletap::views::help::test
