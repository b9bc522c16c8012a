/*
 * Turns the shared dialog into a quit prompt by overriding the yes handler alone.
 */
#include "game/views/dialogs/ExitPopupView.h"

#include <string>

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"
#include "game/consts/ViewStates.h"

namespace corvath::games::brambletap::views::dialogs {

ExitPopupView::ExitPopupView() : DialogView(std::string(consts::ViewStates::EXIT), "${exit}") {}

void ExitPopupView::yesHandler() {
    close();
    // Without a system manager the yes button does no more than close the pop-up.
    if (auto* manager = gaming::core::GameGlobals::systemManager()) manager->exit();
}

}  // namespace corvath::games::brambletap::views::dialogs
