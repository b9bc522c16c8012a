/*
 * Builds a parallel transition from two alpha fades, made without a target or a duration so that
 * play can aim them and the group can lend its own.
 */
#include "framework/gaming/transitions/ParallelFadeTransition.h"

#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/navigation/ViewState.h"

namespace corvath::gaming::transitions {

using effects::Fade;
using effects::NaN;

// Fade takes the end value before the start value: 0.0, 1.0 fades out.
ParallelFadeTransition::ParallelFadeTransition(std::string trigger, std::string fromState,
                                               std::string toState)
    : ParallelTransition(std::move(trigger), std::move(fromState), std::move(toState),
                         std::make_shared<Fade>(nullptr, NaN, 0.0, 1.0),
                         std::make_shared<Fade>(nullptr, NaN, 1.0, 0.0)) {}

void ParallelFadeTransition::restoreViews() {
    if (_fromViewState) _fromViewState->getView()->setAlpha(1);
    if (_toViewState) _toViewState->getView()->setAlpha(1);
}

}  // namespace corvath::gaming::transitions
