/*
 * Parses XML particle descriptions and checks the resulting plain settings together with what was
 * logged. One long sample stands for real editor output and has to load silently, while small
 * documents probe the particle ceiling, the defaults and malformed input. Parsing does not throw
 * for the bad input tried here: it returns a usable configuration and names the source in a log
 * line. Both halves therefore matter, the values and the messages.
 */
#include "platform/particles/ParticleConfig.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using platform::particles::ParticleConfig;

namespace {
// The quirks of editor output: explicit end tags, colour attributes in any
// order, a fractional particle count, float artefacts, the capitalised
// finish-size variance, editor-only elements and no minRadiusVariance.
const char* kEditorStyle = R"(<particleEmitterConfig>
    <texture name="spark.png"></texture>
    <sourcePosition x="300.00" y="300.00"></sourcePosition>
    <sourcePositionVariance x="12.5" y="7"></sourcePositionVariance>
    <speed value="125"></speed>
    <speedVariance value="75.5"></speedVariance>
    <particleLifeSpan value="0.7600"></particleLifeSpan>
    <particleLifespanVariance value="0.25"></particleLifespanVariance>
    <angle value="270"></angle>
    <angleVariance value="30.000000000000004"></angleVariance>
    <gravity x="0.00" y="-500"></gravity>
    <radialAcceleration value="-20"></radialAcceleration>
    <tangentialAcceleration value="15"></tangentialAcceleration>
    <radialAccelVariance value="1"></radialAccelVariance>
    <tangentialAccelVariance value="2"></tangentialAccelVariance>
    <startColor alpha="0.32" blue="0.02" green="0.36" red="1"></startColor>
    <startColorVariance red="0.25" green="0" blue="0" alpha="0"></startColorVariance>
    <finishColor red="1.00" green="0.29" blue="0.00" alpha="0.04"></finishColor>
    <maxParticles value="190.52"></maxParticles>
    <startParticleSize value="57.35"></startParticleSize>
    <startParticleSizeVariance value="37.44"></startParticleSizeVariance>
    <finishParticleSize value="13.66"></finishParticleSize>
    <FinishParticleSizeVariance value="18.5"></FinishParticleSizeVariance>
    <duration value="-1.00"></duration>
    <emitterType value="1"></emitterType>
    <maxRadius value="88.78"></maxRadius>
    <maxRadiusVariance value="4"></maxRadiusVariance>
    <minRadius value="37.04"></minRadius>
    <rotatePerSecond value="-40.5"></rotatePerSecond>
    <rotatePerSecondVariance value="-16"></rotatePerSecondVariance>
    <blendFuncSource value="770"></blendFuncSource>
    <blendFuncDestination value="1"></blendFuncDestination>
    <rotationStart value="201.73000000000002"></rotationStart>
    <rotationStartVariance value="10"></rotationStartVariance>
    <rotationEnd value="360"></rotationEnd>
    <rotationEndVariance value="1792.84"></rotationEndVariance>
    <yCoordFlipped value="1"></yCoordFlipped>
</particleEmitterConfig>)";
}  // namespace

TEST(ParticleConfig, ReadsEditorOutputAsItIs) {
    support::LogCapture log;
    ParticleConfig c = ParticleConfig::parse(kEditorStyle, "spark.pex");
    EXPECT_EQ(c.emitterType, 1);
    // The fraction of 190.52 is cut off; rounding would give 191.
    EXPECT_EQ(c.maxParticles, 190);
    EXPECT_DOUBLE_EQ(c.lifespan, 0.76);
    EXPECT_DOUBLE_EQ(c.lifespanVariance, 0.25);
    // A negative duration is kept as it was written, not replaced by a default or clamped to 0.
    EXPECT_DOUBLE_EQ(c.duration, -1);
    // Several fields are named differently from their elements: this one comes from the x of
    // sourcePositionVariance, and the end values further down come from the finish elements.
    EXPECT_DOUBLE_EQ(c.emitterXVariance, 12.5);
    EXPECT_DOUBLE_EQ(c.emitterYVariance, 7);
    EXPECT_DOUBLE_EQ(c.speedVariance, 75.5);
    EXPECT_DOUBLE_EQ(c.angle, 270);
    EXPECT_DOUBLE_EQ(c.gravityY, -500);
    EXPECT_DOUBLE_EQ(c.radialAcceleration, -20);
    EXPECT_DOUBLE_EQ(c.tangentialAccelerationVariance, 2);
    EXPECT_DOUBLE_EQ(c.startColor.red, 1);
    EXPECT_DOUBLE_EQ(c.startColor.green, 0.36);
    EXPECT_DOUBLE_EQ(c.startColor.alpha, 0.32);
    EXPECT_DOUBLE_EQ(c.startColorVariance.red, 0.25);
    EXPECT_DOUBLE_EQ(c.endColor.alpha, 0.04);
    // The sample has a finishColor but no finishColorVariance. Absent variances are 0 in each
    // channel, whereas an absent colour is 1 in each, so the two need separate defaults.
    EXPECT_DOUBLE_EQ(c.endColorVariance.alpha, 0) << "a missing variance is 0";
    EXPECT_DOUBLE_EQ(c.startSize, 57.35);
    // The sample spells this element with a capital F. The lower-case spelling is checked in the
    // defaults test, and both must keep working.
    EXPECT_DOUBLE_EQ(c.endSizeVariance, 18.5);
    EXPECT_DOUBLE_EQ(c.maxRadius, 88.78);
    EXPECT_DOUBLE_EQ(c.minRadiusVariance, 0);
    // Negative variances pass through with their sign; the parser does not take the absolute
    // value.
    EXPECT_DOUBLE_EQ(c.rotatePerSecondVariance, -16);
    EXPECT_DOUBLE_EQ(c.rotationEndVariance, 1792.84);
    EXPECT_EQ(c.blendFuncSource, 770);
    EXPECT_EQ(c.blendFuncDestination, 1);
    // Elements that have no use here, such as yCoordFlipped, must be skipped quietly, or each
    // ordinary editor file would fill the log.
    EXPECT_TRUE(log.lines().empty()) << log.text();
}

TEST(ParticleConfig, MaxParticlesIsClampedToAPracticalCeilingWithALogLine) {
    struct Case {
        const char* value;
        int maxParticles;
        bool logged;
    };
    // The ceiling itself is allowed, so 10000 is silent and 10001 is the first value to be logged.
    // 1e30 does not fit an int, so the limit has to be applied while the value is still a double;
    // converting first would be undefined behaviour.
    const Case cases[] = {
        {"10000", 10'000, false}, {"10001", 10'000, true}, {"1e7", 10'000, true}, {"1e30", 10'000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        support::LogCapture log;
        const std::string xml = std::string("<particleEmitterConfig><maxParticles value=\"") + c.value +
                                "\"/><particleLifeSpan value=\"1\"/></particleEmitterConfig>";
        EXPECT_EQ(ParticleConfig::parse(xml, "big.pex").maxParticles, c.maxParticles);
        // The message quotes the number as the document spelled it, for example 1e7 and not
        // 10000000. Comparing with c.logged also proves that no such line appears for a value
        // within the limit.
        EXPECT_EQ(log.contains("particle description big.pex: maxParticles " + std::string(c.value) +
                               " clamped to 10000"),
                  c.logged)
            << log.text();
    }
}

TEST(ParticleConfig, MissingFieldsTakeDefaultsAndBadInputIsLoggedWithItsSource) {
    struct Case {
        const char* name;
        const char* xml;
        // A null here demands a completely empty log, not merely the absence of one message.
        const char* logged;  // null: nothing
    };
    // The final check of this test picks the second row by index, so new rows belong after it.
    const Case cases[] = {
        {"only the essentials",
         R"(<particleEmitterConfig><maxParticles value="8"/><particleLifeSpan value="1"/></particleEmitterConfig>)",
         nullptr},
        {"the lower-case finish-size variance",
         R"(<particleEmitterConfig><maxParticles value="8"/><particleLifeSpan value="1"/><finishParticleSizeVariance value="3"/></particleEmitterConfig>)",
         nullptr},
        {"nothing to emit", "<particleEmitterConfig><angle value=\"3\"/></particleEmitterConfig>",
         "particle description bad.pex has no maxParticles or particleLifeSpan; it emits nothing"},
        {"an unreadable number",
         R"(<particleEmitterConfig><maxParticles value="8"/><particleLifeSpan value="1"/><speed value="fast"/></particleEmitterConfig>)",
         "particle description bad.pex: unreadable speed value \"fast\""},
        {"a wrong root", "<emitter/>", "bad.pex has no <particleEmitterConfig>"},
        {"not XML", "<particleEmitterConfig", "particle description bad.pex is not XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is renewed for each row, so the rows expecting silence are not disturbed by
        // messages from the ones before.
        support::LogCapture log;
        ParticleConfig p = ParticleConfig::parse(c.xml, "bad.pex");
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        else
            EXPECT_TRUE(log.lines().empty()) << log.text();
        // No row supplies a readable speed, a colour or a blend factor, so these defaults hold for
        // all of them. The unreadable "fast" also ends up as 0, and so does a document that could
        // not be parsed at all.
        EXPECT_EQ(p.speed, 0);
        EXPECT_EQ(p.startColor.red, 1) << "a missing colour is white and opaque";
        EXPECT_EQ(p.startColor.alpha, 1);
        EXPECT_EQ(p.endColor.blue, 1);
        EXPECT_EQ(p.blendFuncSource, 770);
        EXPECT_EQ(p.blendFuncDestination, 771);
    }
    // Also shows that the source name may be left out when calling parse.
    EXPECT_EQ(ParticleConfig::parse(cases[1].xml).endSizeVariance, 3);
}
