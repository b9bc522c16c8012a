#pragma once
// ExitPopupView: the pop-up "exit", opened by the menu's exit button and by
// the back key on the menu. It asks "${exit}"; confirm closes it, then the
// system manager saves every registered model and ends the application;
// close (or the back key, through the navigator) only closes it.
#include "game/views/dialogs/DialogView.h"

namespace corvath::games::brambletap::views::dialogs {

class ExitPopupView : public DialogView {
public:
    ExitPopupView();

protected:
    void yesHandler() override;
};

}  // namespace corvath::games::brambletap::views::dialogs
