/*
 * Filters hint requests by the model's flags and passes those still due to one process-wide
 * handler.
 */
#include "game/views/help/HelpRequest.h"

#include <utility>

#include "framework/core/utils/Log.h"
#include "game/model/Model.h"

namespace corvath::games::brambletap::views::help {

using emberlith::core::utils::Log;

HelpRequest::Handler& HelpRequest::handler() {
    // Created at the first call, so it does not depend on the order in which static objects are
    // initialised.
    static Handler current;
    return current;
}

void HelpRequest::setHandler(Handler h) {
    handler() = std::move(h);
}

void HelpRequest::show(GameView& game, int index, Target target, double delaySec) {
    const auto& flags = model::Model::getInstance()->showHelp;
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= flags.size()) {
        Log::error("HelpRequest: there is no hint {0}", index);
        return;
    }
    if (!flags[static_cast<std::size_t>(index)] || !handler()) return;
    handler()(game, index, std::move(target), delaySec);
}

}  // namespace corvath::games::brambletap::views::help
