/*
 * Lays out the boxes in a grid on a plain board, renders one frame and compares the whole 768 x
 * 1024 stage with a stored picture. The game clock is stopped first and each clip is held on a
 * chosen frame, so that the pixels come out the same on every run. Only the TNT box needs a touch
 * and a frame of time before the shot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BoxWorld.h"
#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/views/game/boxes/EnergyBox.h"
#include "game/views/game/boxes/FadeBox.h"
#include "game/views/game/boxes/GreenPaperBox.h"
#include "game/views/game/boxes/GreenShieldBox.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/RedShieldBox.h"
#include "game/views/game/boxes/TNTBox.h"
#include "game/views/game/boxes/WoodBox.h"
#include "game/views/game/boxes/YellowPaperBox.h"
#include "game/views/game/boxes/YellowShieldBox.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap::views::game::boxes {
namespace {

using namespace gaming::layouts;
using test::BoxWorld;

// One box of each kind on a board over the play screen, some damaged, frozen
// or half faded, the TNT box held with its ring showing.
TEST(Box, EveryKindLooksLikeItsReferencePicture) {
    BoxWorld b(true);
    b.view().stopClock();  // nothing moves: the picture is the boxes as placed
    auto board = std::make_shared<gaming::components::Sprite>();
    std::static_pointer_cast<gaming::components::Sprite>(b.w.gpu.root())->addElement(board);
    board->setActualSize(768, 1024);
    auto ground = std::make_shared<gaming::components::Quad>(0x203048);
    // The ground covers the whole board, so it is kept from taking touches; the TNT box needs one
    // below.
    ground->setTouchable(false);
    board->addElement(ground, {$width(100)->pct(), $height(100)->pct()});

    // Starts a box, moves it to its place on the board and holds it on one frame of one damage
    // stage. The order counts: start() puts the box back to stage 0, so the stage is chosen after
    // it, and the clip is stopped last so that it stays on the frame just set.
    auto put = [&](const std::shared_ptr<Box>& box, double x, double y, std::uint32_t stage = 0,
                   int frame = 0) {
        // start() draws its place and speed from these values. The first gives x = 150 + 0.5 x 468
        // = 384, which the board's layout then replaces.
        platform::runtime::setRandomSequence({0.5, 0});
        box->start();
        board->addElement(box, {$x(x), $y(y)});
        box->playClip(stage);
        box->clip(stage)->setCurrentFrame(frame);
        box->stopClip();
        return box;
    };
    put(b.make<RedPaperBox>(), 120, 110);
    put(b.make<GreenPaperBox>(), 290, 110, 0, 4);
    put(b.make<YellowPaperBox>(), 460, 110, 0, 8);
    put(b.make<EnergyBox>(), 630, 110, 0, 3);
    put(b.make<WoodBox>(), 120, 260);
    put(b.make<WoodBox>(), 290, 260, 1);
    put(b.make<MetalBox>(), 460, 260);
    put(b.make<MetalBox>(), 630, 260, 4, 6);
    auto red = std::static_pointer_cast<ShieldBox>(put(b.make<RedShieldBox>(), 120, 410));
    auto green = std::static_pointer_cast<ShieldBox>(put(b.make<GreenShieldBox>(), 290, 410));
    // The three shields show three strengths: red is left whole, green is at half and yellow is
    // gone.
    green->shield()->setAlpha(0.5);
    auto yellow = std::static_pointer_cast<ShieldBox>(put(b.make<YellowShieldBox>(), 460, 410));
    yellow->shield()->setAlpha(0);
    put(b.make<FadeBox>(), 630, 410)->setAlpha(0.5);
    put(b.make<MetalBox>(), 680, 800, 2)->freeze();
    auto tnt = put(b.make<TNTBox>(), 384, 808);
    // The touch is begun but not ended, and one frame is run, so the ring is up and still held
    // when the picture is taken.
    b.touchOn(*tnt, platform::runtime::PointerPhase::Began);
    b.w.advance(b.w.frameMs());
    ASSERT_TRUE(std::static_pointer_cast<TNTBox>(tnt)->ringShown());
    EXPECT_DOUBLE_EQ(red->shield()->alpha(), 1);

    // Drawn on request, so that readPixels sees the boxes in their final state.
    b.w.f.rt.display().renderNow();
    auto shot = b.w.f.rt.display().readPixels({0, 0, 768, 1024});
    EXPECT_TRUE(::support::matchesReference(*shot, "boxes.png"));
}

}  // namespace
}  // namespace corvath::games::brambletap::views::game::boxes
