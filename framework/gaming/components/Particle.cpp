/*
 * Converts particle sizes from design units to pixels and lets layout move the emitter instead of
 * the system.
 */
#include "framework/gaming/components/Particle.h"

#include <cmath>

#include "framework/gaming/core/GameGlobals.h"

namespace corvath::gaming::components {

namespace {

double densityFactor() {
    // A 320 dpi screen with a design DPI of 160 gives 2, so a size of 10 becomes 20 pixels.
    return core::GameGlobals::dpi() / core::GameGlobals::designDPI();
}

}  // namespace

Particle::Particle(std::string_view config, std::shared_ptr<Texture> texture, std::string_view source)
    : LayoutComponent(config, std::move(texture), source), dpiFactor(densityFactor()) {
    scaleSizes();
}

Particle::Particle(const ParticleConfig& config, std::shared_ptr<Texture> texture)
    : LayoutComponent(config, std::move(texture)), dpiFactor(densityFactor()) {
    scaleSizes();
}

// Reads the unscaled description and writes through this class's setters, which apply dpiFactor
// once.
void Particle::scaleSizes() {
    // The description is written for the design DPI.
    setStartSize(config().startSize);
    setEndSize(config().endSize);
    setStartSizeVariance(config().startSizeVariance);
    setEndSizeVariance(config().endSizeVariance);
}

void Particle::setActualPosition(double x, double y) {
    // NaN leaves that coordinate unchanged.
    if (!std::isnan(x)) setEmitterX(x);
    if (!std::isnan(y)) setEmitterY(y);
}

}  // namespace corvath::gaming::components
