#pragma once
// Particle: a particle system as a layout element. Its rules place the
// emitter, where particles are born, while the system's own display position
// stays at its parent's origin: setActualPosition moves the emitter, and x
// and y read it. Sizes and pivots are the frame's (LayoutComponent.h); a
// system has empty bounds, so a size leaves it as it is.
//
// Particle sizes are written in design units, for the design DPI: the
// description's start and end sizes and their variances are multiplied at
// construction by dpiFactor = GameGlobals::dpi() / GameGlobals::designDPI()
// (taken once), and the accessors of the same names read and write design
// units (the system keeps pixels). Starting, stopping and advancing (a
// juggler) are the caller's, through the platform system.
//   auto burst = std::make_shared<Particle>(description, starTexture);
//   layer->addElement(burst, {$x(120), $y(300)});
//   juggler.add(burst);
//   burst->start(0.2);
#include <memory>
#include <string_view>

#include "framework/gaming/components/LayoutComponent.h"
#include "platform/particles/ParticleSystem.h"

namespace corvath::gaming::components {

class Particle : public LayoutComponent<platform::particles::ParticleSystem> {
public:
    using ParticleConfig = platform::particles::ParticleConfig;
    using Texture = platform::display::Texture;

    // The description as particle-editor XML (source names it in log lines).
    Particle(std::string_view config, std::shared_ptr<Texture> texture, std::string_view source = {});
    Particle(const ParticleConfig& config, std::shared_ptr<Texture> texture);

    const double dpiFactor;

    double startSize() const { return ParticleSystem::startSize() / dpiFactor; }
    void setStartSize(double v) { ParticleSystem::setStartSize(v * dpiFactor); }
    double endSize() const { return ParticleSystem::endSize() / dpiFactor; }
    void setEndSize(double v) { ParticleSystem::setEndSize(v * dpiFactor); }
    double startSizeVariance() const { return ParticleSystem::startSizeVariance() / dpiFactor; }
    void setStartSizeVariance(double v) { ParticleSystem::setStartSizeVariance(v * dpiFactor); }
    double endSizeVariance() const { return ParticleSystem::endSizeVariance() / dpiFactor; }
    void setEndSizeVariance(double v) { ParticleSystem::setEndSizeVariance(v * dpiFactor); }

    // The emitter position.
    double x() const override { return emitterX(); }
    double y() const override { return emitterY(); }
    void setActualPosition(double x, double y) override;

private:
    void scaleSizes();
};

}  // namespace corvath::gaming::components
