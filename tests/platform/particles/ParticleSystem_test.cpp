/*
 * Runs particle systems by hand-fed time and inspects the live particles, the completion event and
 * the drawn pixels. A system is built from a configuration, started, and then advanced; births are
 * spaced by life span divided by capacity, and emission end and particle death are separate
 * moments. Most simulation checks pass no texture, since only drawing needs one. Step sizes are
 * mainly binary fractions, so that many time comparisons can be exact.
 */
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Random.h"
#include "support/HeadlessDisplay.h"
#include "support/LogCapture.h"

using namespace platform::particles;
using platform::display::BlendMode;
using platform::display::Event;
using platform::display::Painter;
using platform::display::Texture;

namespace {
// Eight particles a second of one second each (births every 0.125 s), still.
ParticleConfig steady() {
    ParticleConfig c;
    c.maxParticles = 8;
    c.lifespan = 1;
    c.startSize = 10;
    c.endSize = 10;
    return c;
}

std::shared_ptr<Texture> square(uint32_t argb = 0xFFFFFFFF) {
    platform::vector::Bitmap b({.width = 8, .height = 8});
    b.fillRect({0, 0, 8, 8}, argb);
    return Texture::fromBitmap(b);
}

// The value -1 means that no completion has been seen yet.
struct Completions {
    int count = 0;
    double at = -1;
};

// Advances in 1/64 s steps (exact binary fractions) and notes "complete".
void run(ParticleSystem& ps, double seconds, double& clock, Completions& done) {
    // Rounds to whole steps: 0.25 s gives 16 of them. The clock belongs to the caller and runs on
    // across calls, so recorded times count from the first one.
    for (int i = 0, n = int(std::lround(seconds * 64)); i < n; ++i) {
        clock += 1.0 / 64;
        int before = done.count;
        ps.advanceTime(1.0 / 64);
        // The listener only counts. Comparing the count around each step dates the event to the
        // end of the step that raised it.
        if (done.count != before) done.at = clock;
    }
}
}  // namespace

TEST(ParticleSystem, CompletesOnceWhenAFiniteEmissionEndedAndItsLastParticleDied) {
    ParticleSystem ps(steady(), nullptr);
    Completions done;
    auto id = ps.addEventListener(ParticleSystem::COMPLETE, [&](Event&) { ++done.count; });
    double clock = 0;
    ps.start(0.25);
    run(ps, 0.25, clock, done);
    EXPECT_EQ(ps.numParticles(), 2) << "births at 0.125 s and 0.25 s";
    EXPECT_FALSE(ps.isEmitting());
    run(ps, 2, clock, done);
    EXPECT_EQ(done.count, 1);
    // The second particle is born at 0.25 s and lives 1 s, hence 1.25.
    EXPECT_DOUBLE_EQ(done.at, 1.25) << "the emission's end plus the last particle's life";
    ps.start(0.125);
    run(ps, 2, clock, done);
    EXPECT_EQ(done.count, 2) << "once per start";
    // The listener refers to done, which is destroyed before ps, so it is taken off first.
    ps.removeEventListener(id);
}

TEST(ParticleSystem, StopLetsParticlesDrainAndStopWithClearEndsAtOnce) {
    ParticleSystem ps(steady(), nullptr);
    int completes = 0;
    auto id = ps.addEventListener(ParticleSystem::COMPLETE, [&](Event&) { ++completes; });
    ps.start();  // endless
    // One second gives eight births, from 0.125 s to 1 s, and the oldest particle would not die
    // until 1.125 s.
    for (int i = 0; i < 64; ++i) ps.advanceTime(1.0 / 64);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.numParticles(), 8) << "the capacity";
    ps.stop();
    ps.advanceTime(0.5);
    EXPECT_GT(ps.numParticles(), 0);
    EXPECT_EQ(completes, 0);
    // Restarting before the old particles have drained means the earlier stop never completes. The
    // single event counted below comes from stop(true).
    ps.start();
    ps.advanceTime(0.25);
    ps.stop(true);
    EXPECT_EQ(ps.numParticles(), 0);
    EXPECT_EQ(completes, 1) << "dispatched inside stop(true)";
    ps.advanceTime(1);
    EXPECT_EQ(completes, 1);
    ps.removeEventListener(id);
}

TEST(ParticleSystem, ASeededBurstIsRepeatableAndKeepsWithinItsVariances) {
    ParticleConfig c;
    c.maxParticles = 128;
    c.lifespan = 0.5;  // 256 births a second
    c.lifespanVariance = 0.2;
    c.startSize = 20;
    c.startSizeVariance = 5;
    c.emitterXVariance = 30;
    c.speed = 10;
    std::vector<ParticleSystem::Particle> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Reseeding inside the loop gives both runs the same random sequence; seeding once before
        // it would make the second run differ.
        platform::runtime::setRandomSeed(7);
        ParticleSystem ps(c, nullptr);
        ps.setEmitterX(100);
        ps.setEmitterY(50);
        ps.start(0.25);
        for (int i = 0; i < 16; ++i) ps.advanceTime(1.0 / 64);
        // A quarter second at 256 births a second gives 64, and none can have died because the
        // shortest life is 0.3 s.
        ASSERT_EQ(ps.numParticles(), 64);
        EXPECT_EQ(ps.x(), 0) << "the emitter moves, the display object stays";
        EXPECT_EQ(ps.y(), 0);
        for (const auto& p : ps.particles()) {
            EXPECT_GE(p.startX, 100);
            // The bound adds the scatter of 30 to the farthest travel, 10 px/s for 0.25 s, so 32.5
            // px in all.
            EXPECT_LE(std::fabs(p.x - 100), 30 + 10 * 0.25);
            EXPECT_NEAR(p.y, 50, 10 * 0.25 + 1e-9);
            EXPECT_GE(p.life, 0.3);
            EXPECT_LT(p.life, 0.7);
            // Works back to the size at birth by undoing the change since then; the small
            // tolerance at the lower bound absorbs rounding.
            double startSize = p.size - p.sizeDelta * p.age;
            EXPECT_GE(startSize, 15 - 1e-9);
            EXPECT_LT(startSize, 25);
        }
        if (run == 0) {
            first = ps.particles();
        } else {
            for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].x, ps.particles()[i].x);
        }
    }
}

TEST(ParticleSystem, BirthsAreCountedSoATinyIntervalNeverHangsOrExceedsTheCapacity) {
    struct Case {
        const char* name;
        int maxParticles;
        double lifespan;
    };
    // In the first row, adding 1e-20 to a clock near 1/64 leaves it unchanged, so a loop waiting
    // for time to pass would never end. The second makes 156250 births due in one step against
    // room for 10000. In the third, dividing the life span by 4 rounds the interval to 0.
    const Case cases[] = {
        {"an interval below the clock's rounding step", 1, 1e-20},
        {"a full capacity born in one advance", 10'000, 1e-3},
        {"the smallest positive life span", 4, 5e-324},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig cfg = steady();
        cfg.maxParticles = c.maxParticles;
        cfg.lifespan = c.lifespan;
        ParticleSystem ps(cfg, nullptr);
        ps.start();
        // The last step is far longer than any of the life spans, so the old particles expire
        // within it and the capacity must be filled anew.
        for (double step : {1.0 / 64, 1.0 / 64, 10.0}) {
            ps.advanceTime(step);
            EXPECT_EQ(ps.numParticles(), c.maxParticles) << "born up to the capacity, never beyond";
        }
    }
}

TEST(ParticleSystem, SizesAndTheEmitterAreReadWriteProperties) {
    ParticleConfig c = steady();
    c.startSizeVariance = 2;
    c.endSizeVariance = 3;
    ParticleSystem ps(c, nullptr);
    EXPECT_EQ(ps.startSize(), 10);
    EXPECT_EQ(ps.endSizeVariance(), 3);
    ps.setStartSize(ps.startSize() * 1.28);
    ps.setEndSize(4);
    // With the variances gone, the new particle's size is exact instead of lying within 2 of 12.8.
    ps.setStartSizeVariance(0);
    ps.setEndSizeVariance(0);
    ps.setEmitterXVariance(5);
    EXPECT_DOUBLE_EQ(ps.config().startSize, 12.8);
    EXPECT_EQ(ps.config().emitterXVariance, 5);
    ps.start();
    ps.advanceTime(0.125);
    ASSERT_EQ(ps.numParticles(), 1);
    EXPECT_DOUBLE_EQ(ps.particles()[0].size, 12.8);
    // The size changes at a constant rate per second: from 12.8 to 4 over a life of 1 s is -8.8.
    EXPECT_DOUBLE_EQ(ps.particles()[0].sizeDelta, (4 - 12.8) / 1);
}

TEST(ParticleSystem, GravityAndRadialEmittersMoveTheirParticles) {
    ParticleConfig g = steady();
    g.gravityY = 100;
    ParticleSystem falling(g, nullptr);
    // Emission ends with the first birth at 0.125 s, leaving a single particle that then ages by
    // 32 steps, or half a second.
    falling.start(0.125);
    falling.advanceTime(0.125);
    for (int i = 0; i < 32; ++i) falling.advanceTime(1.0 / 64);
    const auto& p = falling.particles().at(0);
    EXPECT_EQ(p.x, 0);
    // The closed formula gives 12.5 px. Adding up 32 discrete steps can differ from it by about
    // 0.4 px, which the tolerance allows for.
    EXPECT_NEAR(p.y, 0.5 * 100 * 0.25, 1) << "half a second of fall under 100 px/s²";

    ParticleConfig r = steady();
    r.emitterType = 1;
    r.maxRadius = 40;
    r.minRadius = 0;
    r.rotatePerSecond = 90;
    ParticleSystem circling(r, nullptr);
    circling.start(0.125);
    circling.advanceTime(0.125);
    for (int i = 0; i < 32; ++i) circling.advanceTime(1.0 / 64);
    const auto& q = circling.particles().at(0);
    // The radius shrinks from 40 to 0 over 1 s, so it is 20 at half time. Measuring the distance
    // keeps the check independent of the angle, which rotation changes.
    EXPECT_NEAR(std::hypot(q.x, q.y), 20, 1e-6) << "halfway through its life, halfway to the inner radius";
}

TEST(ParticleSystem, TakesItsBlendModeFromTheDescriptionsFactors) {
    struct Case {
        int src, dst;
        BlendMode mode;
        bool logged;
    };
    // The first three pairs map silently; the others settle on a mode and say so in the log.
    const Case cases[] = {{770, 771, BlendMode::Normal, false}, {770, 1, BlendMode::Add, false},
                          {1, 1, BlendMode::Add, false},        {1, 769, BlendMode::Screen, true},
                          {774, 0, BlendMode::Multiply, true},  {1, 771, BlendMode::Normal, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.src) + "/" + std::to_string(c.dst));
        support::LogCapture log;
        ParticleConfig cfg = steady();
        cfg.blendFuncSource = c.src;
        cfg.blendFuncDestination = c.dst;
        ParticleSystem ps(cfg, nullptr);
        EXPECT_EQ(ps.blendMode(), c.mode);
        EXPECT_EQ(log.contains("particle blend factors"), c.logged);
        // A second system with the same pair must add no line, so the record of reported pairs is
        // shared between systems rather than kept in each one.
        ParticleSystem again(cfg, nullptr);
        EXPECT_LE(log.lines().size(), 1u) << "logged once per pair";
    }
}

TEST(ParticleSystem, DrawsEveryParticleInOneBatchTintedAtItsSizeAndIsNeverHit) {
    support::HeadlessDisplay screen(64, 64);
    ParticleConfig c = steady();
    c.maxParticles = 64;
    c.lifespan = 8;  // one birth every 0.125 s
    // Equal start and end colours keep the tint at pure red for the whole life, so pixels can be
    // compared exactly.
    c.startColor = {1, 0, 0, 1};
    c.endColor = {1, 0, 0, 1};
    ParticleSystem ps(c, square());
    ps.setEmitterX(20);
    ps.setEmitterY(30);
    ps.start();
    ps.advanceTime(0.125);
    screen.clear(0xFFFFFFFF);
    {
        Painter p(screen.device());
        ps.render(p, 1);
        // Drawing is batched, so the flush has to come before the call count and the pixels are
        // read.
        p.flush();
        EXPECT_EQ(p.drawCalls(), 1);
    }
    EXPECT_EQ(screen.pixel(20, 30), 0xFFFF0000u);
    EXPECT_EQ(screen.pixel(16, 26), 0xFFFF0000u);
    EXPECT_EQ(screen.pixel(26, 30), 0xFFFFFFFFu) << "a size of 10 reaches 5 px from the centre";
    // Another 32 births bring the total to 33, and with a life of 8 s none has died.
    ps.advanceTime(4);
    ASSERT_GT(ps.numParticles(), 30);
    {
        Painter p(screen.device());
        ps.render(p, 1);
        p.flush();
        EXPECT_EQ(p.drawCalls(), 1) << "many particles, still one call";
    }
    // Empty bounds keep particles from catching input: the point tested next is the emitter's
    // centre, where pixels were drawn, and still nothing is hit.
    EXPECT_TRUE(ps.getBounds(&ps).isEmpty());
    EXPECT_EQ(ps.hitTest({20, 30}, true), nullptr);
}
