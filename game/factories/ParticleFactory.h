#pragma once
// ParticleFactory: the game's eighteen particle effects, each an embedded
// description (game/factories/particles/*.xml) with one of the three particle
// images of CommonTextures, and one play operation per effect. Every play
// builds a fresh Particle (nothing is pooled), places its emitter at the
// point, puts it on top of the container's children and on a juggler, starts
// it, and takes it off both again when it reports "complete" (the end of its
// emission plus the life of its last particle), so nothing accumulates.
//
// The descriptions are parsed once, when the factory is made; make it while
// CommonTextures is loaded (the images are taken then). Sizes on screen are
// the described ones times dpi / 240 (the component's density factor) times
// 1.28 times the framework root's texture scale.
//
// Clocks: the bursts run on the main juggler (the GPU list's), so they play on
// behind the pause pop-up and a hint and ignore slow motion; the snowfall runs
// on the play screen's game juggler, so it waits and stretches with the game.
//
// The play screen owns one factory and passes itself as the container; until
// the play screen exists the operations take the container (and, for the
// snow, the game juggler) explicitly:
//   particleFactory->playPickRed(*this, box->x(), box->y());  // from GameView, x and y in its pixels
//   particleFactory->playSnow(*this, juggler, 0.3, 5);          // juggler: GameView's GameJuggler
//   particleFactory->clearSnow();                               // in GameView's clear
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"

namespace corvath::gaming::components {
class Particle;
class Sprite;
}  // namespace corvath::gaming::components

namespace corvath::games::brambletap::factories {

class ParticleFactory {
public:
    using Sprite = gaming::components::Sprite;
    using Juggler = platform::display::Juggler;
    using Texture = platform::display::Texture;

    // An embedded description: the qualified name it is registered under, and
    // the name of its file in game/factories/particles/.
    struct Description {
        std::string_view qualifiedName;
        std::string_view embedded;
    };
    static constexpr Description PickRedXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickRedXML", "pickRed"};
    static constexpr Description PickGreenXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickGreenXML", "pickGreen"};
    static constexpr Description PickYellowXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickYellowXML", "pickYellow"};
    static constexpr Description PickWoodXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickWoodXML", "pickWood"};
    static constexpr Description PickMetalXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickMetalXML", "pickMetal"};
    static constexpr Description PickEnergyXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickEnergyXML", "pickEnergy"};
    static constexpr Description PickLollipopXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickLollipopXML", "pickLollipop"};
    static constexpr Description PickCandyHornXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickCandyHornXML", "pickCandyHorn"};
    static constexpr Description PickCandyBoyXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickCandyBoyXML", "pickCandyBoy"};
    static constexpr Description PickGiftPartXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickGiftPartXML", "pickGiftPart"};
    static constexpr Description PickCandyJartXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_PickCandyJartXML", "pickCandyJar"};
    static constexpr Description BestScoreXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_BestScoreXML", "bestScore"};
    static constexpr Description LevelUnlockXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_LevelUnlockXML", "levelUnlock"};
    static constexpr Description UnfreezeXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_UnfreezeXML", "unfreeze"};
    static constexpr Description SnowParticleXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_SnowParticleXML", "snowFall"};
    static constexpr Description SnowBlustXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_SnowBlustXML", "snowBlast"};
    static constexpr Description FireBlustXML{
        "com.corvath.games.brambletap.factories::ParticleFactory_FireBlustXML", "fireBlast"};
    static constexpr Description SmokeXML{"com.corvath.games.brambletap.factories::ParticleFactory_SmokeXML",
                                          "smoke"};

    // The seconds every burst emits for.
    static constexpr double BURST_SEC = 0.2;
    // The factor the catalogue applies to the described sizes, besides the
    // texture scale.
    static constexpr double SIZE_FACTOR = 1.28;

    ParticleFactory();
    virtual ~ParticleFactory();
    ParticleFactory(const ParticleFactory&) = delete;
    ParticleFactory& operator=(const ParticleFactory&) = delete;

    // The snowfall over the whole container on the game juggler: flakes born
    // anywhere in it, from delaySec of that juggler's time on, for durationSec.
    void playSnow(Sprite& game, const std::shared_ptr<Juggler>& gameJuggler, double delaySec,
                  double durationSec);

    // Takes every snowfall that still waits or falls off its container and
    // juggler. The play screen calls it when a play ends (its clear and its
    // removal from the stage): the game juggler is detached then, so a
    // snowfall would otherwise stand still and carry over into the next play.
    void clearSnow();

    // Bursts at (x, y) of the container, in its pixels, on the main juggler.
    void playUnfreeze(Sprite& game, double x, double y);
    void playSnowBlast(Sprite& game, double x, double y);
    void playPickCandyJar(Sprite& game, double x, double y);
    void playFireBlast(Sprite& game, double x, double y);
    void playPickCandyBoy(Sprite& game, double x, double y);
    void playPickCandyHorn(Sprite& game, double x, double y);
    void playPickLollipop(Sprite& game, double x, double y);
    void playPickEnergy(Sprite& game, double x, double y);
    void playPickGiftPart(Sprite& game, double x, double y);
    void playPickGreen(Sprite& game, double x, double y);
    void playPickRed(Sprite& game, double x, double y);
    void playPickYellow(Sprite& game, double x, double y);
    void playPickWood(Sprite& game, double x, double y);
    void playPickMetal(Sprite& game, double x, double y);
    // At 30 % opacity.
    void playSmoke(Sprite& game, double x, double y);

    // Celebrations at (x, y) of any container on the main juggler, emitting
    // for durationSec.
    void playBestScore(Sprite& container, double durationSec, double x, double y);
    void playLevelUnlock(Sprite& container, double durationSec, double x, double y);

protected:
    // Parses the description now and keeps it with its image. An unknown
    // description or a missing image is logged and gives an effect that shows
    // nothing.
    void regParticle(const Description& description, std::shared_ptr<Texture> texture);

private:
    struct Template {
        platform::particles::ParticleConfig config;
        std::shared_ptr<Texture> texture;
    };

    // A fresh system of the effect at (x, y) of the container, on the juggler
    // (none: the main juggler), not yet started; none when there is no juggler.
    std::shared_ptr<gaming::components::Particle> createParticle(Sprite& container,
                                                                 const Description& description,
                                                                 const std::shared_ptr<Juggler>& juggler,
                                                                 double x = 0, double y = 0);
    void burst(Sprite& game, const Description& description, double x, double y);

    struct SnowFall {
        std::weak_ptr<gaming::components::Particle> particle;
        std::weak_ptr<Juggler> juggler;
        std::weak_ptr<platform::display::DelayedCall> start;
    };

    std::map<std::string, Template, std::less<>> templates_;
    std::vector<SnowFall> snowFalls_;  // the ones not yet complete
};

}  // namespace corvath::games::brambletap::factories
