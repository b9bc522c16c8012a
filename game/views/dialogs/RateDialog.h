#pragma once
// RateDialog: the pop-up "rate", which the menu offers once. It asks "${rate}"
// (which calls the confirm button "(V)" and the close button "(X)"); confirm
// closes it, then opens the game's store page (GAME_URL) in the external
// browser; close (or the back key, through the navigator) only closes it.
// The model already records that it was offered, so neither button changes that.
#include "game/views/dialogs/DialogView.h"

namespace corvath::games::brambletap::views::dialogs {

class RateDialog : public DialogView {
public:
    RateDialog();

protected:
    void yesHandler() override;
};

}  // namespace corvath::games::brambletap::views::dialogs
