#pragma once
// TNTBox: a bomb. A touch that begins on it holds it: the animation stops,
// the blast ring shows, the fall stops and the box follows the finger; when
// the finger lifts it explodes (pick). A frozen box only thaws when the touch
// begins and keeps falling; the first move of that touch then holds it, and
// its end still explodes it.
//
// The explosion blows every other item on the item layer that it reaches:
// an item is reached when its centre, the middle of its right edge, its lower
// right corner or the middle of its lower edge lies within 200 "rcpx" of the
// box's centre. Blowing opens a box at once (a TNT box explodes in turn, a
// trap does not fire) and only thaws any other item. In a chain every item is
// blown at most once: a box that is exploding is not blown again, and an item
// that has already left the layer is passed over. The box holds no contents.
//
// Only the touch that began on the box in this fall moves or explodes it: a
// box released under the finger (by a blast, a laser, the end of the play)
// ignores that finger in its next fall.
#include <memory>

#include "game/views/game/boxes/Box.h"

namespace corvath::gaming::components {
class Image;
}

namespace corvath::games::brambletap::views::game::boxes {

class TNTBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::TNT_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<TNTBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }
    static constexpr double BLAST_RADIUS_RCPX = 200;

    explicit TNTBox(GameView* game);

    void start() override;
    // The explosion.
    void pick() override;
    void blow() override;

    // The blast radius in the item layer's pixels.
    double blastRadius() const;
    // Whether the blast of a box at (cx, cy) reaches an item at (x, y) of
    // that width and height.
    static bool reaches(double cx, double cy, double radius, double x, double y, double w, double h);

    bool ringShown() const;

protected:
    void touchHandler(platform::display::Touch& touch) override;

private:
    // Stops the animation and the fall and shows the ring.
    void hold();

    std::shared_ptr<gaming::components::Image> _circle;
    bool _wasFrozen = false;
    bool exploding_ = false;
};

}  // namespace corvath::games::brambletap::views::game::boxes
