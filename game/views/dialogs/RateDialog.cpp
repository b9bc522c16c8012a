/*
 * Reuses the shared dialog for a rating request and adds a single action to its yes button,
 * opening a page.
 */
#include "game/views/dialogs/RateDialog.h"

#include <string>

#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "platform/runtime/Browser.h"

namespace corvath::games::brambletap::views::dialogs {

RateDialog::RateDialog() : DialogView(std::string(consts::ViewStates::RATE), "${rate}") {}

void RateDialog::yesHandler() {
    close();
    platform::runtime::Browser::open(std::string(consts::AppConsts::GAME_URL), "_blank");
}

}  // namespace corvath::games::brambletap::views::dialogs
