/*
 * Simulates the particles of a config and draws them as textured quads. start opens emission for a
 * time, advanceTime ages and moves the living particles, then spawns new ones, and render turns
 * the current state into one triangle batch without changing it. spawn draws all random values at
 * birth and stores rates of change per second, so move only has to add them up. COMPLETE is
 * dispatched once per start, when emission has ended and no particle is left, or at once on a
 * clearing stop.
 */
#include "platform/particles/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "platform/display/Painter.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Trace.h"

namespace platform::particles {

namespace {
constexpr double kDegree = std::numbers::pi / 180;
// The shortest time between two births (a million a second), so a tiny or
// underflowing life span still gives a finite birth count.
constexpr double kMinBirthIntervalSec = 1e-6;

// Uniform in [-1, 1).
double spread() {
    return runtime::random() * 2 - 1;
}
// A base of 10 with variance 3 gives values from 7 up to, but not including, 13.
double vary(double base, double variance) {
    return base + variance * spread();
}

// Clamping both the start and end colours keeps the straight line between them within 0 to 1 too.
ParticleColor varyColor(const ParticleColor& base, const ParticleColor& variance) {
    auto ch = [](double b, double v) { return std::clamp(vary(b, v), 0.0, 1.0); };
    return {ch(base.red, variance.red), ch(base.green, variance.green), ch(base.blue, variance.blue),
            ch(base.alpha, variance.alpha)};
}

// 0.5 becomes 127.5 and rounds to 128. The clamp catches small drift from repeated additions,
// which could otherwise leave the byte's range.
Uint8 channel(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}
}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, std::shared_ptr<display::Texture> texture)
    : config_(config), texture_(std::move(texture)) {
    setBlendMode(descriptionBlendMode());
}

ParticleSystem::ParticleSystem(std::string_view xmlText, std::shared_ptr<display::Texture> texture,
                               std::string_view source)
    : ParticleSystem(ParticleConfig::parse(xmlText, source), std::move(texture)) {}

display::BlendMode ParticleSystem::descriptionBlendMode() const {
    using display::BlendMode;
    const int src = config_.blendFuncSource, dst = config_.blendFuncDestination;
    if (src == 770 && dst == 771) return BlendMode::Normal;
    if ((src == 770 || src == 1) && dst == 1) return BlendMode::Add;
    // The rest approximated: GL_ONE_MINUS_SRC_COLOR is a screen, a
    // destination colour source a multiply, anything else normal.
    BlendMode nearest = dst == 769                   ? BlendMode::Screen
                        : (src == 774 || dst == 768) ? BlendMode::Multiply
                                                     : BlendMode::Normal;
    // Shared by all systems, so a pair of factors is logged once per run however many emitters use
    // it. For example 1/771 matches none of the cases above and is reported as normal.
    static std::set<std::pair<int, int>> reported;
    if (reported.insert({src, dst}).second)
        runtime::trace("[platform] particle blend factors " + std::to_string(src) + "/" +
                       std::to_string(dst) + " drawn as " + std::string(display::blendModeName(nearest)));
    return nearest;
}

// An explicit duration wins over the config's. Infinity needs no special case later, because
// subtracting a step from it leaves infinity.
void ParticleSystem::start(std::optional<double> durationSec) {
    double d = durationSec            ? *durationSec
               : config_.duration > 0 ? config_.duration
                                      : std::numeric_limits<double>::infinity();
    emitting_ = !(d <= 0) && !std::isnan(d);
    emissionLeftSec_ = emitting_ ? d : 0;
    // Set even when nothing will be emitted: after start(0) with no particles, the next valid
    // advance dispatches COMPLETE.
    completePending_ = true;
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    emissionLeftSec_ = 0;
    birthClockSec_ = 0;
    // Without clear, living particles play out and advanceTime dispatches COMPLETE after the last
    // one.
    if (!clear) return;
    particles_.clear();
    // The flag is reset before the dispatch, so a listener that calls stop causes no second event,
    // and one that calls start has its new flag kept.
    if (std::exchange(completePending_, false)) dispatchEvent(display::Event(COMPLETE));
}

void ParticleSystem::spawn() {
    const ParticleConfig& c = config_;
    Particle p;
    p.life = vary(c.lifespan, c.lifespanVariance);
    // The variance can push a life to zero or below. Such a birth is dropped, which also protects
    // the divisions by p.life below.
    if (!(p.life > 0)) return;
    p.x = vary(emitterX_, c.emitterXVariance);
    p.y = vary(emitterY_, c.emitterYVariance);
    p.startX = emitterX_;
    p.startY = emitterY_;
    double angle = vary(c.angle, c.angleVariance) * kDegree;
    double speed = vary(c.speed, c.speedVariance);
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.emitRadius = vary(c.maxRadius, c.maxRadiusVariance);
    // The radius runs from the maximum to the minimum over the life: from 100 to 20 in 2 seconds
    // is -40 a second. Values for both emitter types are drawn here, and move uses those that
    // apply.
    p.emitRadiusDelta = (vary(c.minRadius, c.minRadiusVariance) - p.emitRadius) / p.life;
    p.emitRotation = angle;
    p.emitRotationDelta = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kDegree;
    p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    // The floor of 0.1 keeps both ends of the size range positive when the variance exceeds the
    // base.
    double startSize = std::max(0.1, vary(c.startSize, c.startSizeVariance));
    double endSize = std::max(0.1, vary(c.endSize, c.endSizeVariance));
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) / p.life;
    p.rotation = vary(c.rotationStart, c.rotationStartVariance) * kDegree;
    p.rotationDelta = (vary(c.rotationEnd, c.rotationEndVariance) * kDegree - p.rotation) / p.life;
    p.color = varyColor(c.startColor, c.startColorVariance);
    ParticleColor end = varyColor(c.endColor, c.endColorVariance);
    p.colorDelta = {(end.red - p.color.red) / p.life, (end.green - p.color.green) / p.life,
                    (end.blue - p.color.blue) / p.life, (end.alpha - p.color.alpha) / p.life};
    particles_.push_back(p);
}

// Advances one particle by t seconds without touching its age, which the caller keeps.
void ParticleSystem::move(Particle& p, double t) const {
    if (config_.emitterType == 1) {
        p.emitRotation += p.emitRotationDelta * t;
        p.emitRadius += p.emitRadiusDelta * t;
        // The position is computed afresh from the emitter, so radial particles follow it when it
        // moves. With the minus sign, rotation 0 and radius 50 put the particle 50 to the left of
        // the emitter.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        double dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids dividing by zero at the starting point, where the direction is then
        // zero and only gravity acts.
        double dist = std::max(0.01, std::hypot(dx, dy));
        double rx = dx / dist, ry = dy / dist;
        // The tangential direction is the radial one turned by 90 degrees, (-ry, rx). For a
        // particle straight to the right of its start, (1, 0), a tangential acceleration of 10
        // adds 10 to ay, which is downwards.
        double ax = config_.gravityX + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
        double ay = config_.gravityY + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
        // Velocity changes first and the position uses the new value: from rest, an acceleration
        // of 10 over 0.1 seconds gives a speed of 1 and a shift of 0.1.
        p.velocityX += ax * t;
        p.velocityY += ay * t;
        p.x += p.velocityX * t;
        p.y += p.velocityY * t;
    }
    p.size += p.sizeDelta * t;
    p.rotation += p.rotationDelta * t;
    p.color.red += p.colorDelta.red * t;
    p.color.green += p.colorDelta.green * t;
    p.color.blue += p.colorDelta.blue * t;
    p.color.alpha += p.colorDelta.alpha * t;
}

void ParticleSystem::advanceTime(double seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // Age and move the living particles; the dead leave (the last takes its place).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        double left = p.life - p.age;
        if (left > seconds) {
            p.age += seconds;
            move(p, seconds);
            ++i;
        } else {
            // i stays put, because the particle moved into this place has not been aged yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    if (emitting_) {
        const double lifespan = config_.lifespan;
        const int cap = capacity();
        if (cap > 0 && lifespan > 0) {
            // Births are counted rather than ticked off one by one: an interval
            // below the clock's rounding step would never drain it. Births due
            // while the system is full are dropped, so one advance makes at most
            // `cap` attempts.
            const double interval = std::max(lifespan / cap, kMinBirthIntervalSec);
            // Only the emission time still left counts, so a long final step makes no extra
            // births. With an interval of 0.25, a carried 0.125 and a step of 0.5, the clock is
            // 0.625: two births are due and 0.125 is carried on.
            const double clock = birthClockSec_ + std::min(seconds, emissionLeftSec_);
            const double due = std::floor(clock / interval);
            birthClockSec_ = std::fmod(clock, interval);
            // Compared as doubles before the cast, since due may be too large for an int.
            const int attempts = due < cap ? static_cast<int>(due) : cap;
            for (int k = 1; k <= attempts && numParticles() < cap; ++k) {
                size_t before = particles_.size();
                spawn();
                // A particle born during this step has lived the rest of it.
                if (particles_.size() > before) {
                    Particle& p = particles_.back();
                    // In the example above the first birth has lived 0.375 seconds and the second
                    // 0.125, which spreads them along their path instead of bunching them at the
                    // emitter. The clamp stops at the end of a short life, and the next advance
                    // then removes the particle.
                    double lived = std::clamp(clock - k * interval, 0.0, p.life);
                    p.age = lived;
                    move(p, lived);
                }
            }
        }
        emissionLeftSec_ -= seconds;
        if (emissionLeftSec_ <= 0) {
            emitting_ = false;
            birthClockSec_ = 0;
        }
    }
    // Comes last, so a listener that restarts or clears the system does not disturb the loops
    // above.
    if (!emitting_ && particles_.empty() && std::exchange(completePending_, false))
        dispatchEvent(display::Event(COMPLETE));
}

void ParticleSystem::render(display::Painter& painter, double parentAlpha) {
    if (particles_.empty() || !texture_ || !texture_->hasStorage()) return;
    const double tw = texture_->width(), th = texture_->height();
    const auto& patch = texture_->patch();
    if (!(tw > 0) || !(th > 0) || patch.local.isEmpty()) return;
    // Texture coordinates are fractions of the root texture, so the patch's source rectangle is
    // divided by the root's size, not by that of this texture.
    const double pw = texture_->root()->nativeWidth(), ph = texture_->root()->nativeHeight();
    const float u0 = float(patch.source.x / pw), v0 = float(patch.source.y / ph);
    const float u1 = float(patch.source.right() / pw), v1 = float(patch.source.bottom() / ph);
    const double alpha = parentAlpha * this->alpha();
    const display::Matrix& m = painter.matrix();

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // Size means the drawn width, and the height keeps the texture's proportions: size 32 on a
        // 64 by 128 texture gives a scale of 0.5 and a quad of 32 by 64.
        double k = p.size / tw;
        double cs = std::cos(p.rotation) * k, sn = std::sin(p.rotation) * k;
        // Texture point (u, v) of the trimmed patch, centred on the texture's middle.
        auto corner = [&](double lx, double ly) {
            double x = lx - tw / 2, y = ly - th / 2;
            return m.transform(p.x + cs * x - sn * y, p.y + sn * x + cs * y);
        };
        SDL_Color color{channel(p.color.red), channel(p.color.green), channel(p.color.blue),
                        channel(p.color.alpha * alpha)};
        // Skipped before any vertex is added, so base stays in step with the vertices really
        // stored.
        if (color.a == 0) continue;
        const display::Rect& l = patch.local;
        display::Point q[4] = {corner(l.x, l.y), corner(l.right(), l.y), corner(l.x, l.bottom()),
                               corner(l.right(), l.bottom())};
        int base = static_cast<int>(vertices.size());
        vertices.push_back({{float(q[0].x), float(q[0].y)}, color, {u0, v0}});
        vertices.push_back({{float(q[1].x), float(q[1].y)}, color, {u1, v0}});
        vertices.push_back({{float(q[2].x), float(q[2].y)}, color, {u0, v1}});
        vertices.push_back({{float(q[3].x), float(q[3].y)}, color, {u1, v1}});
        // Two triangles share the edge between corners 1 and 2. The second stored particle has
        // base 4 and adds 4, 5, 6, 6, 5, 7.
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(base + i);
    }
    if (!indices.empty()) painter.drawTriangles(texture_.get(), vertices, indices);
}

}  // namespace platform::particles
