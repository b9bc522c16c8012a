#pragma once
// A particle description in the common particle-editor XML form, so files
// made with the usual particle editors load as they are. The root is
// <particleEmitterConfig>; each parameter is one child element with a
// `value` attribute, or `x` and `y`, or `red`, `green`, `blue` and `alpha`
// (0 to 1). Lengths are pixels, angles degrees, times seconds.
//
// Read: emitterType (0 gravity, 1 radial), maxParticles (fractions cut, and
// clamped to kMaxParticles with a log line, far above any effect's needs),
// particleLifeSpan, particleLifespanVariance, duration (-1 endless),
// sourcePositionVariance, speed, angle, gravity, radial and tangential
// acceleration, the radial emitter's radii and rotatePerSecond, the start and
// finish sizes, rotations and colours with their variances (both spellings
// of FinishParticleSizeVariance), and blendFuncSource/blendFuncDestination as
// GL factor numbers. <texture> and <sourcePosition> (the editor's preview
// position) are ignored, as are unknown elements.
//
// Bad input never throws: a missing number is 0 and a missing colour white
// and opaque; a text that is not XML, a wrong root, an unreadable number, or
// a description that cannot emit (no particles or no life span) logs one line
// naming the source.
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace platform::particles {

struct ParticleColor {
    double red = 1, green = 1, blue = 1, alpha = 1;
};

struct ParticleConfig {
    static constexpr int kMaxParticles = 10'000;

    int emitterType = 0;  // 0 gravity, 1 radial
    int maxParticles = 0;
    double lifespan = 0;
    double lifespanVariance = 0;
    double duration = -1;  // seconds; -1 (any value <= 0) is endless
    double emitterXVariance = 0;
    double emitterYVariance = 0;
    double speed = 0, speedVariance = 0;
    double angle = 0, angleVariance = 0;  // degrees, 0 to the right, 90 down
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees
    double startSize = 0, startSizeVariance = 0;
    double endSize = 0, endSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;  // degrees
    double rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor{}, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor{}, endColorVariance{0, 0, 0, 0};
    int blendFuncSource = 770;       // GL_SRC_ALPHA
    int blendFuncDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA

    static ParticleConfig parse(std::string_view xmlText, std::string_view source = {});
    // `xml` is the document or its <particleEmitterConfig> element.
    static ParticleConfig parse(const pugi::xml_node& xml, std::string_view source = {});
};

}  // namespace platform::particles
