#pragma once
// HelpView: one of the fourteen one-time hints of the play screen, each
// explaining a kind of thing the first time it turns up (a kind of box
// starting to fall, an item dropping out of a box, the first freeze). The
// hint darkens the screen but for a spotlight on its target (its HelpFocus),
// waits its delay on the game juggler, then stops that juggler and shows its
// bubble (this sprite: the helpBackground picture with the text "${help<i>}")
// at the bottom left of the help layer, and the pointing hand at the target.
// The first touch that begins anywhere on the play screen from 0.5 s of wall
// clock after the bubble showed dismisses it, and the play goes on.
//
// Each hint shows once per installation: its flag in the model's showHelp is
// cleared when its bubble shows (and reaches the store with the model's next
// save). A pending hint whose flag has been cleared meanwhile, by another hint
// of the same index, withdraws when its delay ends: no bubble, no hand.
//
//   state     entered by                         item layer   game juggler
//   created   construction                       as it was    as it was
//   pending   show(target, delay)                no touches   runs (the delay counts on it)
//   shown     the delay's end, flag still set    no touches   stopped
//   released  release(), or withdrawn            as it was    back if the play runs unpaused
//                                                             and no other bubble shows
// A hint is released once: a later release(), its arming timeout and later
// touches do nothing. A hint still pending when its play ends is withdrawn by
// the play screen's clear(), with the bubbles: it never carries its shade and
// its hold on the items' touches into the next play.
//
// Items call the static show(), which tests the flag first:
//   HelpView::show(game(), HelpView::PAPER_BOX, self());
//   HelpView::show(game(), HelpView::FREEZE, HelpView::freezeTarget(game()));
// Held by std::shared_ptr: while pending, the game juggler's delay keeps the
// hint; while shown, the help layer does. The play screen is not owned.
#include <array>
#include <limits>
#include <memory>
#include <string_view>

#include "framework/gaming/components/Sprite.h"
#include "game/views/help/IHelpBubble.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::components {
class Image;
class TextField;
}  // namespace corvath::gaming::components
namespace corvath::games::brambletap::model {
class Model;
}
namespace corvath::games::brambletap::views {
class GameView;
}

namespace corvath::games::brambletap::views::help {

class HelpFocus;

class HelpView : public gaming::components::Sprite, public IHelpBubble {
public:
    using DisplayObject = platform::display::DisplayObject;
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.views.help::HelpView";

    // The hints by index (the position of their flag in the model's showHelp).
    enum Index : int {
        PAPER_BOX = 0,  // red, green or yellow paper box, and the fading box
        GIFT_PART = 1,
        WOOD_BOX = 2,
        METAL_BOX = 3,
        FREEZE = 4,  // a frost charge freezes the items
        TNT_BOX = 5,
        ENERGY_BOX = 6,
        SHIELD_BOX = 7,
        FADE_BOX = 8,
        TIME_PLUS = 9,
        TIME_MINUS = 10,
        SLOW_TIME = 11,
        RED_LASER = 12,
        BLUE_LASER = 13,
    };
    static constexpr int COUNT = 14;
    // Seconds of game time before the bubble: the boxes' hints wait 1.5 s,
    // the hints of dropped items and of the freeze 0.5 s.
    static constexpr std::array<double, COUNT> DELAYS = {1.5, 0.5, 1.5, 1.5, 0.5, 1.5, 1.5,
                                                         1.5, 1.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    static constexpr double DEFAULT_DELAY_SEC = 1.5;
    // Wall-clock seconds from the bubble to the first touch that dismisses it.
    static constexpr double ARMING_SEC = 0.5;

    enum class State { Created, Pending, Shown, Released };

    // A new hint for the target (none: no spotlight and no hand) after
    // delaySec of game time (NaN: the index's delay), when hint `index` has
    // still to be shown; else null, as for an unknown index (logged).
    static std::shared_ptr<HelpView> show(GameView& game, int index, std::shared_ptr<DisplayObject> target,
                                          double delaySec = std::numeric_limits<double>::quiet_NaN());
    // The freeze hint's target: the item at position floor(n / 2) of the item
    // layer's n children, any kind of item; null when the layer is empty.
    static std::shared_ptr<DisplayObject> freezeTarget(GameView& game);
    static double delayOf(int index);

    // Builds the bubble, the hand and the overlay; shows nothing yet. The
    // caller tests the flag (the static show() does).
    HelpView(GameView& game, int index);
    ~HelpView() override;

    // Starts the hint: the overlay follows the target, the item layer takes no
    // touches, and the bubble step comes after delaySec of game time. Once.
    void show(std::shared_ptr<DisplayObject> target, double delaySec = DEFAULT_DELAY_SEC);
    // Dismisses the hint: hand, overlay and bubble go, the clock goes back when
    // the play runs unpaused and no other bubble shows, touches stop being
    // heard, the item layer takes touches again. A pending hint withdraws.
    void release() override;

    State state() const { return state_; }
    // Listening to the play screen's touches (0.5 s after the bubble showed).
    bool armed() const { return static_cast<bool>(touchListener_); }

    GameView* const game;  // not owned
    const int index;
    const std::shared_ptr<gaming::components::Image> hand;
    const std::shared_ptr<gaming::components::TextField> helpLabel;
    const std::shared_ptr<HelpFocus> focus;

private:
    std::shared_ptr<HelpView> self();
    void bubbleStep();
    void withdraw();
    void arm();

    std::shared_ptr<model::Model> _model;
    std::shared_ptr<gaming::components::Image> bubble_;
    State state_ = State::Created;
    platform::events::ScopedListener touchListener_;
};

}  // namespace corvath::games::brambletap::views::help
