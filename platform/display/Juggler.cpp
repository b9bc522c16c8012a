/*
 * Advances a list of shared animatables by scaled time and keeps the list usable while their
 * callbacks change it. Each membership is held twice, as a strong pointer here and as a raw back
 * link in the object, and both sides are changed together. During an advance, removal leaves null
 * slots instead of shifting the list, and the outermost pass compacts them when it ends.
 */
#include "platform/display/Juggler.h"

#include <algorithm>
#include <stdexcept>

namespace platform::display {

IAnimatable::~IAnimatable() = default;

void IAnimatable::removeFromJugglers() {
    // Works on a copy, because each remove() erases an entry from jugglers_ through detach().
    auto holders = jugglers_;
    for (Juggler* j : holders) j->remove(this);
}

Juggler::~Juggler() {
    for (auto& obj : objects_)
        if (obj) detach(*obj);
}

void Juggler::detach(IAnimatable& object) {
    auto& links = object.jugglers_;
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
}

void Juggler::add(std::shared_ptr<IAnimatable> object) {
    if (!object) return;
    if (object.get() == this) throw std::invalid_argument("Juggler holding itself");
    if (contains(object.get())) return;
    object->jugglers_.push_back(this);
    objects_.push_back(std::move(object));
}

void Juggler::remove(const IAnimatable* object) {
    if (!object) return;
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return;
    std::shared_ptr<IAnimatable> keep = std::move(*it);  // destroyed after the list is consistent
    detach(*keep);
    // A running pass goes by index: erasing slot 2 while it is being advanced would move slot 3
    // into its place, and that object would miss the pass.
    if (advancing_ > 0)
        *it = nullptr;
    else
        objects_.erase(it);
}

bool Juggler::contains(const IAnimatable* object) const {
    return object &&
           std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::purge() {
    auto all = std::move(objects_);
    objects_.clear();
    for (auto& obj : all)
        if (obj) detach(*obj);
    // While advancing, the running pass still indexes the old slots: keep them
    // as empty ones so it ends cleanly.
    if (advancing_ > 0) objects_.resize(all.size());
}

size_t Juggler::numObjects() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !!o; }));
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double delaySec) {
    return delayCall(std::move(fn), DelayedCall::Options{.delaySec = delaySec});
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn,
                                                const DelayedCall::Options& options) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), options);
    add(call);
    return call;
}

void Juggler::compact() {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

void Juggler::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away too. Zero goes through, and the children
    // are still called with 0.
    if (!(seconds >= 0)) return;
    double dt = seconds * timeScale_;
    elapsedTime_ += dt;
    // The destructor lowers the count even when a child throws. If advances nest, only the
    // outermost one compacts, so the slots under the outer loop don't move.
    struct Pass {
        Juggler& j;
        explicit Pass(Juggler& jg) : j(jg) { ++j.advancing_; }
        ~Pass() {
            if (--j.advancing_ == 0) j.compact();
        }
    } pass(*this);
    // Fixed before the loop, so objects appended by a callback wait for the next pass.
    const size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        // A strong copy keeps the object alive if it removes itself while advancing, and stays
        // valid if an add() reallocates the list.
        std::shared_ptr<IAnimatable> obj = objects_[i];
        if (obj) obj->advanceTime(dt);
    }
}

namespace {
const PropertyTable<Juggler> kJugglerProperties{
    {"timeScale", [](const Juggler& j) { return j.timeScale(); },
     [](Juggler& j, double v) { j.setTimeScale(v); }},
};
}  // namespace

bool Juggler::hasNumber(std::string_view name) const {
    return kJugglerProperties.has(name) || PropertyHost::hasNumber(name);
}
double Juggler::getNumber(std::string_view name) const {
    if (auto v = kJugglerProperties.get(*this, name)) return *v;
    return PropertyHost::getNumber(name);
}
void Juggler::setNumber(std::string_view name, double value) {
    if (!kJugglerProperties.set(*this, name, value)) PropertyHost::setNumber(name, value);
}

}  // namespace platform::display
