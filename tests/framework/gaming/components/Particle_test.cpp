/*
 * Checks a particle system that speaks design units to the game while its platform base class
 * works in pixels. The tests compare the two views of one object: sizes read through both classes,
 * and the emitter position against the position of the display object itself. The fixture fixes
 * the DPI factor at 2, and the particles are built only after that.
 */
#include "framework/gaming/components/Particle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using core::GameGlobals;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A burst written for the design DPI: sizes 40 -> 10 (variances 4 and 2),
// born exactly at the emitter and not moving.
constexpr const char* kBurst = R"(<particleEmitterConfig>
    <maxParticles value="8"/><particleLifeSpan value="1"/><duration value="-1"/>
    <startParticleSize value="40"/><startParticleSizeVariance value="4"/>
    <finishParticleSize value="10"/><FinishParticleSizeVariance value="2"/>
</particleEmitterConfig>)";

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { GameGlobals::gp_internal::setDesignDPI(80); }  // dpi 160: a factor of 2

    test::GamingRuntime rt;
};

TEST_F(ParticleTest, SizesAreKeptInPixelsAndReadAndWrittenInDesignUnits) {
    // With the factor of 2, the start size of 40 is held as 80 pixels.
    Particle burst(kBurst, nullptr, "burst");
    EXPECT_EQ(burst.dpiFactor, 2);
    struct Case {
        const char* name;
        double (Particle::*read)() const;
        void (Particle::*write)(double);
        double (platform::particles::ParticleSystem::*pixels)() const;
        double described;
    };
    using PS = platform::particles::ParticleSystem;
    const Case cases[] = {
        {"start size", &Particle::startSize, &Particle::setStartSize, &PS::startSize, 40},
        {"end size", &Particle::endSize, &Particle::setEndSize, &PS::endSize, 10},
        {"start variance", &Particle::startSizeVariance, &Particle::setStartSizeVariance,
         &PS::startSizeVariance, 4},
        {"end variance", &Particle::endSizeVariance, &Particle::setEndSizeVariance, &PS::endSizeVariance, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The base reference selects the platform's own getters, which report the stored pixels
        // without the conversion.
        const PS& system = burst;
        EXPECT_EQ((burst.*c.read)(), c.described);
        EXPECT_EQ((system.*c.pixels)(), 2 * c.described);
        (burst.*c.write)((burst.*c.read)() * 1.5);  // scaled as the game scales its effects
        // For the start size, 40 * 1.5 = 60 is written in design units and stored as 120 pixels,
        // three times the described 40.
        EXPECT_EQ((system.*c.pixels)(), 3 * c.described);
    }
}

TEST_F(ParticleTest, RulesPlaceTheEmitterWhereParticlesAreBornNotTheDisplayObject) {
    Sprite layer;
    auto burst = std::make_shared<Particle>(kBurst, nullptr);
    layer.addElement(burst, {$x(100), $y(40)});
    EXPECT_EQ(burst->x(), 100);
    EXPECT_EQ(burst->emitterY(), 40);
    const platform::display::DisplayObject& shown = *burst;
    EXPECT_EQ(shown.x(), 0);
    EXPECT_EQ(shown.y(), 0);

    // NaN leaves an axis as it is, so x keeps the 100 that the rule gave it.
    burst->setActualPosition(NaN, 5);  // only y
    EXPECT_EQ(burst->x(), 100);
    EXPECT_EQ(burst->y(), 5);

    burst->start();
    burst->advanceTime(0.5);
    // Guards the loop below, which would pass without checking anything if no particle had been
    // born.
    ASSERT_GT(burst->numParticles(), 0);
    for (const auto& p : burst->particles()) {
        EXPECT_EQ(p.x, 100);
        EXPECT_EQ(p.y, 5);
    }
}

TEST_F(ParticleTest, ASizeLeavesTheScaleOfASystemWithEmptyBoundsUnchanged) {
    Sprite layer;
    auto burst = std::make_shared<Particle>(kBurst, nullptr);
    layer.addElement(burst, {$width(50), $height(100)->pct()});
    // The system was not started, so it has no particles and its bounds are empty. A scale
    // computed as wanted size over current size would divide by zero here.
    burst->setActualSize(300, 200);
    EXPECT_EQ(burst->scaleX(), 1);
    EXPECT_EQ(burst->scaleY(), 1);
}

}  // namespace
}  // namespace corvath::gaming::components
