#pragma once
// A particle system on the GPU display list, built from a particle
// description (ParticleConfig.h) and a texture, and advanced by a juggler.
//
// While emitting, particles are born at maxParticles / lifespan per second
// (at most a million a second), up to the capacity (maxParticles; births due
// while it is full are dropped), each at the emitter ± its variance
// times a uniform number in [-1, 1), with angle, speed, life, sizes,
// colours, rotations and accelerations drawn the same way from the platform
// generator (runtime::random, so a seed fixes a run). A gravity emitter moves
// them under gravity and radial and tangential acceleration; a radial one
// turns them about the emitter while their radius goes from maxRadius to
// minRadius. Size, colour and rotation go linearly from start to end over
// each particle's life.
//
//   state      start(d)               advanceTime                          stop(false)     stop(true)
//   idle       emitting for d s       the living particles move            -               cleared
//   emitting   duration reset to d    births; after d s: draining          draining        cleared,
//   "complete" draining   emitting for d s       at the last death: idle, "complete"  - cleared, "complete"
// "complete" is dispatched once per start. start() without a duration uses
// the description's when it is positive, else emits without end.
//
// Drawing: each particle is the texture centred on its position, its width
// the particle's size, rotated and tinted by its colour, in the
// description's blend mode, all in one batch. The emitter position is in the
// system's own space, independent of the display position. The bounds are
// empty, so a system is never hit.
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"

namespace platform::particles {

class ParticleSystem : public display::DisplayObject, public display::IAnimatable {
public:
    static constexpr const char* COMPLETE = "complete";

    ParticleSystem(const ParticleConfig& config, std::shared_ptr<display::Texture> texture);
    ParticleSystem(std::string_view xmlText, std::shared_ptr<display::Texture> texture,
                   std::string_view source = {});

    void start(std::optional<double> durationSec = std::nullopt);
    void stop(bool clear = false);
    bool isEmitting() const { return emitting_; }
    int numParticles() const { return static_cast<int>(particles_.size()); }
    int capacity() const { return config_.maxParticles; }

    // Every field of the description, read and write (pixels, degrees, seconds).
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }
    double emitterX() const { return emitterX_; }
    void setEmitterX(double x) { emitterX_ = x; }
    double emitterY() const { return emitterY_; }
    void setEmitterY(double y) { emitterY_ = y; }
    double emitterXVariance() const { return config_.emitterXVariance; }
    void setEmitterXVariance(double v) { config_.emitterXVariance = v; }
    double emitterYVariance() const { return config_.emitterYVariance; }
    void setEmitterYVariance(double v) { config_.emitterYVariance = v; }
    double startSize() const { return config_.startSize; }
    void setStartSize(double v) { config_.startSize = v; }
    double startSizeVariance() const { return config_.startSizeVariance; }
    void setStartSizeVariance(double v) { config_.startSizeVariance = v; }
    double endSize() const { return config_.endSize; }
    void setEndSize(double v) { config_.endSize = v; }
    double endSizeVariance() const { return config_.endSizeVariance; }
    void setEndSizeVariance(double v) { config_.endSizeVariance = v; }

    const std::shared_ptr<display::Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<display::Texture> texture) { texture_ = std::move(texture); }
    // The blend mode of the description's factors (the nearest one, logged
    // once per pair, for factors SDL has no mode for).
    display::BlendMode descriptionBlendMode() const;

    // A living particle, for tests and tools.
    struct Particle {
        double x = 0, y = 0;
        double startX = 0, startY = 0;
        double velocityX = 0, velocityY = 0;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double emitRadius = 0, emitRadiusDelta = 0;
        double emitRotation = 0, emitRotationDelta = 0;  // radians
        double size = 0, sizeDelta = 0;
        double rotation = 0, rotationDelta = 0;  // radians
        ParticleColor color{}, colorDelta{0, 0, 0, 0};
        double age = 0, life = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void advanceTime(double seconds) override;
    void render(display::Painter& painter, double parentAlpha) override;

private:
    void spawn();
    void move(Particle& p, double seconds) const;

    ParticleConfig config_;
    std::shared_ptr<display::Texture> texture_;
    std::vector<Particle> particles_;
    double emitterX_ = 0, emitterY_ = 0;
    double emissionLeftSec_ = 0;
    double birthClockSec_ = 0;  // emission time not yet turned into births
    bool emitting_ = false;
    bool completePending_ = false;
};

}  // namespace platform::particles
