/*
 * Turns parsed descriptions into running particle effects. The constructor fills templates_
 * through regParticle; createParticle looks a template up, builds a Particle from it, scales it,
 * and attaches it to a juggler and a container. The play methods then start it, at once or, for
 * snow, through a delayed call on the game juggler. The factory keeps no strong reference to what
 * it plays: only snowfalls are remembered, weakly, so that clearSnow can end them early.
 */
#include "game/factories/ParticleFactory.h"

#include <cmath>
#include <utility>

#include "framework/core/Emberlith.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/components/Particle.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/EmbeddedParticles.h"
#include "game/textures/CommonTextures.h"
#include "platform/display/GpuList.h"

namespace corvath::games::brambletap::factories {

namespace {

using emberlith::core::utils::Log;
using gaming::components::Particle;

// The framework root's texture scale (1 before it has started).
double textureScale() {
    const auto* root = emberlith::core::Emberlith::current();
    // NAN stands for a missing root, so the one test below covers that case along with a NaN,
    // infinite, zero or negative scale. All of them give 1, which keeps the particle sizes from
    // collapsing.
    const double scale = root ? root->_textureScale : NAN;
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

// The GPU list's juggler, which runs every effect that names no other.
std::shared_ptr<platform::display::Juggler> mainJuggler() {
    auto* gpu = platform::display::GpuList::current();
    return gpu ? gpu->jugglerPtr() : nullptr;
}

}  // namespace

ParticleFactory::ParticleFactory() {
    auto common = emberlith::core::textures::TextureBundle::get<textures::CommonTextures>();
    textures::CommonTextures& images = *common;
    // Each entry is stored under its own qualified name, so the order of these calls does not
    // matter. An effect left out here is not found by createParticle, which returns null without
    // logging, and its play method then does nothing.
    regParticle(SnowParticleXML, images.snowflake());
    regParticle(BestScoreXML, images.blob());
    regParticle(LevelUnlockXML, images.blob());
    regParticle(UnfreezeXML, images.blob());
    regParticle(SnowBlustXML, images.snowflake());
    regParticle(PickCandyJartXML, images.blob());
    regParticle(FireBlustXML, images.star());
    regParticle(PickCandyBoyXML, images.blob());
    regParticle(PickCandyHornXML, images.blob());
    regParticle(PickLollipopXML, images.blob());
    regParticle(PickEnergyXML, images.blob());
    regParticle(PickGiftPartXML, images.blob());
    regParticle(PickGreenXML, images.blob());
    regParticle(PickRedXML, images.blob());
    regParticle(PickYellowXML, images.blob());
    regParticle(PickWoodXML, images.blob());
    regParticle(PickMetalXML, images.blob());
    regParticle(SmokeXML, images.blob());
}

ParticleFactory::~ParticleFactory() = default;

void ParticleFactory::regParticle(const Description& description, std::shared_ptr<Texture> texture) {
    const std::string_view xml = embeddedParticle(description.embedded);
    // Both checks only report. The entry is stored either way, so a later play still finds it and
    // goes through the usual steps.
    if (xml.empty())
        Log::error("Particle description {0} is not embedded; its effect shows nothing",
                   description.embedded);
    if (!texture)
        Log::error("Particle image of {0} is missing (is CommonTextures loaded?); its effect shows nothing",
                   description.embedded);
    // Registering the same qualified name again replaces the earlier template. The texture is
    // moved here, so the null check has to come first.
    templates_.insert_or_assign(
        std::string(description.qualifiedName),
        Template{platform::particles::ParticleConfig::parse(xml, description.embedded), std::move(texture)});
}

std::shared_ptr<Particle> ParticleFactory::createParticle(Sprite& container, const Description& description,
                                                          const std::shared_ptr<Juggler>& juggler, double x,
                                                          double y) {
    auto found = templates_.find(description.qualifiedName);
    if (found == templates_.end()) return nullptr;
    auto particle = std::make_shared<Particle>(found->second.config, found->second.texture);
    // The emitter sits at the particle's own origin because x and y are applied to the whole
    // element when it is added below. playSnow moves the emitter afterwards.
    particle->setEmitterX(0);
    particle->setEmitterY(0);
    // One factor scales sizes and variances alike, which keeps their proportions. At a texture
    // scale of 2 it is 1.28 x 2 = 2.56, so a start size of 10 becomes 25.6.
    const double k = SIZE_FACTOR * textureScale();
    particle->setStartSize(particle->startSize() * k);
    particle->setStartSizeVariance(particle->startSizeVariance() * k);
    particle->setEndSize(particle->endSize() * k);
    particle->setEndSizeVariance(particle->endSizeVariance() * k);

    // The juggler is settled before anything is attached, so the early return leaves no idle
    // particle on the container.
    std::shared_ptr<Juggler> runsOn = juggler ? juggler : mainJuggler();
    if (!runsOn) {
        Log::error("No main juggler for the particle effect {0}; it is not played", description.embedded);
        return nullptr;
    }
    // Finished: off the container and the juggler. The juggler holds the
    // system until its advance returns, so it outlives its own dispatch.
    std::weak_ptr<Particle> weak = particle;
    // Both captures are weak: the listener belongs to the particle, and a strong capture of the
    // particle would be a cycle that keeps it alive. The locked pointer in the handler holds the
    // particle through both removals.
    std::weak_ptr<Juggler> from = runsOn;
    static_cast<void>(particle->addEventListener(Particle::COMPLETE, [weak, from](platform::events::Event&) {
        auto finished = weak.lock();
        if (!finished) return;
        finished->removeFromParent();
        if (auto juggler = from.lock()) juggler->remove(finished.get());
    }));
    runsOn->add(particle);
    using namespace gaming::layouts;
    container.addElement(particle, {$x(x), $y(y)});
    return particle;
}

void ParticleFactory::burst(Sprite& game, const Description& description, double x, double y) {
    if (auto particle = createParticle(game, description, nullptr, x, y)) particle->start(BURST_SEC);
}

void ParticleFactory::playSnow(Sprite& game, const std::shared_ptr<Juggler>& gameJuggler, double delaySec,
                               double durationSec) {
    // Without this check createParticle would fall back to the main juggler, and the snow would no
    // longer follow the game's clock.
    if (!gameJuggler) return;
    auto snow = createParticle(game, SnowParticleXML, gameJuggler);
    if (!snow) return;
    // Centre and variance are both half the size, so a 480 x 800 container gets 240 ± 240 across
    // and 400 ± 400 down. The size is read once, here.
    const double halfWidth = game.width() / 2, halfHeight = game.height() / 2;
    snow->setEmitterX(halfWidth);
    snow->setEmitterXVariance(halfWidth);
    snow->setEmitterY(halfHeight);
    snow->setEmitterYVariance(halfHeight);
    // The waiting call does not keep the snowfall alive; if the particle is gone by then, the
    // start is skipped.
    std::weak_ptr<Particle> weak = snow;
    auto start = gameJuggler->delayCall(
        [weak, durationSec] {
            if (auto s = weak.lock()) s->start(durationSec);
        },
        delaySec);
    // A finished snowfall leaves an expired entry behind. Dropping those here keeps the list from
    // growing with every play.
    std::erase_if(snowFalls_, [](const SnowFall& f) { return f.particle.expired(); });
    snowFalls_.push_back({weak, gameJuggler, start});
}

void ParticleFactory::clearSnow() {
    // The list is emptied before the loop, so the removals below cannot disturb the iteration and
    // a second call finds nothing to do.
    for (const SnowFall& fall : std::exchange(snowFalls_, {})) {
        auto juggler = fall.juggler.lock();
        // The pending start is a separate entry on the juggler, so it is removed apart from the
        // particle.
        if (auto start = fall.start.lock(); start && juggler) juggler->remove(start.get());
        auto particle = fall.particle.lock();
        if (!particle) continue;
        particle->removeFromParent();
        if (juggler) juggler->remove(particle.get());
    }
}

// The methods from here to playPickMetal differ only in the description they pass to burst.
void ParticleFactory::playUnfreeze(Sprite& game, double x, double y) {
    burst(game, UnfreezeXML, x, y);
}
void ParticleFactory::playSnowBlast(Sprite& game, double x, double y) {
    burst(game, SnowBlustXML, x, y);
}
void ParticleFactory::playPickCandyJar(Sprite& game, double x, double y) {
    burst(game, PickCandyJartXML, x, y);
}
void ParticleFactory::playFireBlast(Sprite& game, double x, double y) {
    burst(game, FireBlustXML, x, y);
}
void ParticleFactory::playPickCandyBoy(Sprite& game, double x, double y) {
    burst(game, PickCandyBoyXML, x, y);
}
void ParticleFactory::playPickCandyHorn(Sprite& game, double x, double y) {
    burst(game, PickCandyHornXML, x, y);
}
void ParticleFactory::playPickLollipop(Sprite& game, double x, double y) {
    burst(game, PickLollipopXML, x, y);
}
void ParticleFactory::playPickEnergy(Sprite& game, double x, double y) {
    burst(game, PickEnergyXML, x, y);
}
void ParticleFactory::playPickGiftPart(Sprite& game, double x, double y) {
    burst(game, PickGiftPartXML, x, y);
}
void ParticleFactory::playPickGreen(Sprite& game, double x, double y) {
    burst(game, PickGreenXML, x, y);
}
void ParticleFactory::playPickRed(Sprite& game, double x, double y) {
    burst(game, PickRedXML, x, y);
}
void ParticleFactory::playPickYellow(Sprite& game, double x, double y) {
    burst(game, PickYellowXML, x, y);
}
void ParticleFactory::playPickWood(Sprite& game, double x, double y) {
    burst(game, PickWoodXML, x, y);
}
void ParticleFactory::playPickMetal(Sprite& game, double x, double y) {
    burst(game, PickMetalXML, x, y);
}

void ParticleFactory::playSmoke(Sprite& game, double x, double y) {
    // Built directly rather than through burst, which does not hand the particle back, so that the
    // opacity is set before the emission starts.
    auto smoke = createParticle(game, SmokeXML, nullptr, x, y);
    if (!smoke) return;
    smoke->setAlpha(0.3);
    smoke->start(BURST_SEC);
}

void ParticleFactory::playBestScore(Sprite& container, double durationSec, double x, double y) {
    // The caller sets the emission time, so burst with its fixed 0.2 seconds does not fit.
    if (auto particle = createParticle(container, BestScoreXML, nullptr, x, y)) particle->start(durationSec);
}

void ParticleFactory::playLevelUnlock(Sprite& container, double durationSec, double x, double y) {
    if (auto particle = createParticle(container, LevelUnlockXML, nullptr, x, y))
        particle->start(durationSec);
}

}  // namespace corvath::games::brambletap::factories
