/*
 * Chains steps through their completions: play() calls next(), which prepares a step with a
 * handler that calls next() again. position_ selects the step that the other controls act on. run_
 * ties each handler to the play() that started it.
 */
#include "framework/gaming/effects/Sequence.h"

namespace corvath::gaming::effects {

std::shared_ptr<IAnimation> Sequence::currentStep() const {
    if (position_ < 0 || position_ >= static_cast<long>(_animations.size())) return nullptr;
    return _animations[static_cast<size_t>(position_)];
}

void Sequence::play() {
    auto self = selfForPlay();
    if (auto step = currentStep()) step->stop();
    position_ = -1;
    next(++run_);
}

void Sequence::next(unsigned run) {
    // A handler left from an earlier play() holds an old number and must not advance the new run.
    if (run != run_) return;
    const long size = static_cast<long>(_animations.size());
    ++position_;
    // With three steps, 3 wraps to 0; an empty list finishes even when looping.
    if (position_ >= size && loop() && size > 0) position_ = 0;
    auto step = currentStep();
    if (!step) {
        position_ = size;
        return finishRun();
    }
    prepare(*step, false, handler<Sequence>([run](Sequence& sequence) { sequence.next(run); }));
    step->play();
}

void Sequence::pause() {
    if (auto step = currentStep()) step->pause();
}

void Sequence::resume() {
    if (auto step = currentStep()) step->resume();
}

void Sequence::stop() {
    if (auto step = currentStep()) step->stop();
}

void Sequence::end() {
    auto keep = keepAlive();
    if (auto step = currentStep()) step->end();
}

bool Sequence::isPlaying() const {
    auto step = currentStep();
    return step && step->isPlaying();
}

}  // namespace corvath::gaming::effects
