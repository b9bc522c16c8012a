/*
 * Turns a particle description in XML into a ParticleConfig of plain numbers. The text overload
 * loads the document and passes it to the node overload, which finds the root element and reads
 * each parameter through a Reader that supplies fallbacks and logs unreadable numbers. Counts and
 * enumerated values pass through whole, which makes them ints. Failures to load or to find the
 * root return the default config, whose maxParticles of 0 means that nothing is emitted.
 */
#include "platform/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/runtime/Trace.h"

namespace platform::particles {

namespace {
class Reader {
public:
    // Holds only a handle to the node, so the document must outlive the reader.
    Reader(const pugi::xml_node& root, std::string source) : root_(root), source_(std::move(source)) {}

    // The named attribute of the first element of one of the names; `fallback`
    // when absent, also when unreadable (logged).
    double get(std::initializer_list<const char*> names, const char* attribute, double fallback) {
        // The first element that exists decides. If it lacks the attribute the fallback is
        // returned at once, and later names are not tried.
        for (const char* name : names) {
            pugi::xml_node node = root_.child(name);
            if (!node) continue;
            pugi::xml_attribute a = node.attribute(attribute);
            if (!a) return fallback;
            const char* text = a.value();
            char* end = nullptr;
            double v = std::strtod(text, &end);
            // strtod leaves end at text when it finds no number. The finite test also turns away
            // "nan", "inf" and overflowing input such as "1e999", so no such value reaches the
            // simulation.
            if (end == text || !std::isfinite(v)) {
                runtime::trace("[platform] particle description " + source_ + ": unreadable " + name + " " +
                               attribute + " \"" + text + "\"");
                return fallback;
            }
            return v;
        }
        return fallback;
    }
    double value(std::initializer_list<const char*> names, double fallback = 0) {
        return get(names, "value", fallback);
    }
    // Each channel falls back on its own: a startColor with only red="0.5" gives 0.5, 1, 1, 1 when
    // the fallback is white.
    ParticleColor color(const char* name, const ParticleColor& fallback) {
        return {get({name}, "red", fallback.red), get({name}, "green", fallback.green),
                get({name}, "blue", fallback.blue), get({name}, "alpha", fallback.alpha)};
    }

private:
    pugi::xml_node root_;
    std::string source_;
};

// Clamps before the cast, since converting a double outside int's range is undefined. 2.9 becomes
// 2, and 1e12 becomes 1000000000.
int whole(double v, int fallback) {
    if (!std::isfinite(v)) return fallback;
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}
}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view xmlText, std::string_view source) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!ok) {
        runtime::trace("[platform] particle description " +
                       std::string(source.empty() ? "(unnamed)" : source) + " is not XML (" +
                       ok.description() + "); it emits nothing");
        return {};
    }
    // The document is local, but the config copies numbers out of it and keeps no reference to it.
    return parse(doc, source);
}

ParticleConfig ParticleConfig::parse(const pugi::xml_node& xml, std::string_view sourceView) {
    const std::string source = sourceView.empty() ? "(unnamed)" : std::string(sourceView);
    // A document node has no name of its own, so it takes the child lookup, while the element
    // itself is used directly.
    pugi::xml_node root =
        std::string_view(xml.name()) == "particleEmitterConfig" ? xml : xml.child("particleEmitterConfig");
    ParticleConfig c;
    if (!root) {
        runtime::trace("[platform] particle description " + source +
                       " has no <particleEmitterConfig>; it emits nothing");
        return c;
    }
    Reader r(root, source);
    // Any value that does not cut to 1 selects the gravity emitter, so later code has just two
    // cases.
    c.emitterType = whole(r.value({"emitterType"}), 0) == 1 ? 1 : 0;
    // Negative counts become 0; 25000 is logged as written in the file and then lowered to 10000.
    c.maxParticles = std::max(0, whole(r.value({"maxParticles"}), 0));
    if (c.maxParticles > kMaxParticles) {
        runtime::trace("[platform] particle description " + source + ": maxParticles " +
                       root.child("maxParticles").attribute("value").value() + " clamped to " +
                       std::to_string(kMaxParticles));
        c.maxParticles = kMaxParticles;
    }
    c.lifespan = r.value({"particleLifeSpan"});
    c.lifespanVariance = r.value({"particleLifespanVariance", "particleLifeSpanVariance"});
    // An absent duration falls back to -1, so the emitter runs without end.
    c.duration = r.value({"duration"}, -1);
    c.emitterXVariance = r.get({"sourcePositionVariance"}, "x", 0);
    c.emitterYVariance = r.get({"sourcePositionVariance"}, "y", 0);
    c.speed = r.value({"speed"});
    c.speedVariance = r.value({"speedVariance"});
    c.angle = r.value({"angle"});
    c.angleVariance = r.value({"angleVariance"});
    c.gravityX = r.get({"gravity"}, "x", 0);
    c.gravityY = r.get({"gravity"}, "y", 0);
    c.radialAcceleration = r.value({"radialAcceleration"});
    c.radialAccelerationVariance = r.value({"radialAccelVariance"});
    c.tangentialAcceleration = r.value({"tangentialAcceleration"});
    c.tangentialAccelerationVariance = r.value({"tangentialAccelVariance"});
    c.maxRadius = r.value({"maxRadius"});
    c.maxRadiusVariance = r.value({"maxRadiusVariance"});
    c.minRadius = r.value({"minRadius"});
    c.minRadiusVariance = r.value({"minRadiusVariance"});
    c.rotatePerSecond = r.value({"rotatePerSecond"});
    c.rotatePerSecondVariance = r.value({"rotatePerSecondVariance"});
    c.startSize = r.value({"startParticleSize"});
    c.startSizeVariance = r.value({"startParticleSizeVariance"});
    c.endSize = r.value({"finishParticleSize"});
    c.endSizeVariance = r.value({"FinishParticleSizeVariance", "finishParticleSizeVariance"});
    c.rotationStart = r.value({"rotationStart"});
    c.rotationStartVariance = r.value({"rotationStartVariance"});
    c.rotationEnd = r.value({"rotationEnd"});
    c.rotationEndVariance = r.value({"rotationEndVariance"});
    c.startColor = r.color("startColor", ParticleColor{});
    // The zeros must be given here, because a default ParticleColor is all ones, and as a variance
    // that would scatter each channel across its whole range.
    c.startColorVariance = r.color("startColorVariance", ParticleColor{0, 0, 0, 0});
    c.endColor = r.color("finishColor", ParticleColor{});
    c.endColorVariance = r.color("finishColorVariance", ParticleColor{0, 0, 0, 0});
    c.blendFuncSource = whole(r.value({"blendFuncSource"}, 770), 770);
    c.blendFuncDestination = whole(r.value({"blendFuncDestination"}, 771), 771);
    // The sum bounds the life a particle can draw. The absolute value is taken because a negative
    // variance spreads just as far: a life of 2 with variance -1 reaches up to 3. This only logs;
    // the config is returned as read.
    if (c.maxParticles <= 0 || !(c.lifespan + std::fabs(c.lifespanVariance) > 0))
        runtime::trace("[platform] particle description " + source +
                       " has no maxParticles or particleLifeSpan; it emits nothing");
    return c;
}

}  // namespace platform::particles
