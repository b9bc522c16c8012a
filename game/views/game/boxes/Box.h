#pragma once
// Box: the base of every box. A box has one looping frame animation per
// damage stage (20 frames per second, 76 x 80 "rcpx", centred, taking no
// touches, each later stage behind the earlier ones, at most one shown), so
// the number of taps that opens it is its number of stages. Every fall
// (start or drop) begins on stage 0; the frame shown carries over from one
// stage to the next, so the animation's phase does not jump.
//
// Touch rule, when a touch begins on the box: a frozen box only thaws;
// otherwise a tap damages it (the next stage) until it is on its last stage,
// where the tap stops the animation and opens it (pick), or fires its frost
// trap (snowBlust) when snowBlastActivated. A freeze stops the animation (the
// box falls on); a thaw plays the current stage again. A TNT blast (blow)
// opens the box at once, on any stage, frozen or not, and never fires the
// trap.
//
// The trap: a frost burst at the box and a snowfall over the play screen
// (from 0.3 s, for 5 s, in game time), every item on the item layer frozen
// (the box too), the freeze hint pointing at the layer's middle child, then
// the box counts as missed and leaves without contents, with the freeze
// sound.
//
// The trap flag belongs to one fall: the generator sets it on the boxes it
// spawns, and release clears it. Opening, collecting and blowing act only on
// a falling box, so nothing is counted or dropped twice in one fall.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/textures/TextureBundle.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/help/HelpView.h"

namespace corvath::gaming::components {
class FrameClip;
class Sprite;
}  // namespace corvath::gaming::components
namespace corvath::games::brambletap::factories {
class LevelFactory;
class ParticleFactory;
}  // namespace corvath::games::brambletap::factories
namespace corvath::games::brambletap::sounds {
class GameItemSoundManager;
}

namespace corvath::games::brambletap::views::game::boxes {

class Box : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<Box>& c) {
        c.base<GameItem>().constructor<GameView*>().property(std::string(ItemClasses::SNOW_BLAST_ACTIVATED),
                                                             &Box::snowBlastActivated);
    }

    static constexpr double FPS = 20;

    explicit Box(GameView* game);

    // The frost trap of this fall.
    bool snowBlastActivated = false;

    void start() override;
    void drop(double tx, double ty, double ratio) override;
    void freeze() override;
    void blow() override;

    // Shows and plays stage `index` (at most the last) from the frame the
    // current stage shows.
    virtual void playClip(std::uint32_t index);
    // Stops the current stage and takes it off the game juggler, shown or
    // hidden; returns the frame it shows.
    virtual int stopClip(bool visible = true);

    std::uint32_t clipIndex() const { return _clipIndex; }
    std::uint32_t numClips() const { return static_cast<std::uint32_t>(_clips.size()); }
    const std::shared_ptr<gaming::components::FrameClip>& clip(std::uint32_t index) const {
        return _clips.at(index);
    }

protected:
    using TextureList = emberlith::core::textures::TextureBundle::TextureList;

    // Adds a stage behind the others.
    virtual void addClip(const std::shared_ptr<TextureList>& frames);
    virtual void snowBlust();
    virtual void damage();

    void unfreeze() override;
    void touchHandler(platform::display::Touch& touch) override;
    void onRelease() override;

    // One of the particle factory's bursts at the box's position.
    using Burst = void (factories::ParticleFactory::*)(gaming::components::Sprite&, double, double);
    void burst(Burst effect);
    // Hint `index` (help::HelpView's) on this box after its delay, while it is due.
    void showHint(int index);
    // How the paper, wooden, metal and fading boxes open (a box that is not
    // falling does nothing): the generator's pick of the kind counts it as
    // used and drops the contents, the box leaves, then the burst (if any)
    // where it was and the paper sound.
    using Pick = void (factories::LevelFactory::*)(const GameItem&);
    void openWith(Pick pick, Burst effect = nullptr);
    // What a box that takes several taps (wooden, metal) adds: on every tap
    // that begins on it, whatever the tap does (thaw, damage, opening, trap),
    // the paper sound and the burst at its position; on every damage, the
    // damage sound.
    struct TapFeedback {
        Burst burst;
        void (sounds::GameItemSoundManager::*damageSound)();
    };
    void setTapFeedback(const TapFeedback& feedback) { tapFeedback_ = feedback; }

    std::uint32_t _clipIndex = 0;
    std::vector<std::shared_ptr<gaming::components::FrameClip>> _clips;

private:
    std::optional<TapFeedback> tapFeedback_;
};

}  // namespace corvath::games::brambletap::views::game::boxes
