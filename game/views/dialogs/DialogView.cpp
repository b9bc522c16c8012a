/*
 * Builds a message box with two buttons and turns each button's trigger into a virtual handler,
 * which a subclass overrides to add its own action. Both base handlers just call close(), which
 * dispatches a view state event carrying the name given at construction; the box does not remove
 * itself.
 */
#include "game/views/dialogs/DialogView.h"

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/textures/CommonTextures.h"
#include "game/views/ViewUtil.h"

namespace corvath::games::brambletap::views::dialogs {

using namespace gaming::layouts;
using gaming::events::ViewStateEvent;

namespace {
constexpr double FONT_SIZE = 44;
// Dark on the dialog's light card, in the colour of its outline.
constexpr std::uint32_t COLOR = 0x2B1D3A;
// How far the buttons reach past the dialog's edges.
constexpr double BUTTON_OVERHANG = 20;
}  // namespace

// Inside this constructor popUpName means the parameter, already moved from; body code that needs
// the name must read this->popUpName.
DialogView::DialogView(std::string popUpName, std::string text)
    : popUpName(std::move(popUpName)),
      commonTextureBundle(emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()) {
    addLayout({$width(DIALOG_WIDTH)->rcpx(), $height(DIALOG_HEIGHT)->rcpx(), $hCenter(0), $vCenter(0)});

    dialogBackground = ViewUtil::picture(commonTextureBundle->dialogBackground());
    addElement(dialogBackground, {$width(100)->pct(), $height(100)->pct()});

    messageTxt =
        std::make_shared<gaming::components::TextField>(std::move(text), ViewUtil::FONT, FONT_SIZE, COLOR);
    messageTxt->setAutoScale(true);
    messageTxt->setHAlign("center");
    messageTxt->setVAlign("top");
    messageTxt->setTouchable(false);
    // Centred in 405 x 245, the 330 x 180 box leaves 37.5 at each side and 32.5 above and below.
    addElement(messageTxt,
               {$width(TEXT_WIDTH)->rcpx(), $height(TEXT_HEIGHT)->rcpx(), $hCenter(0), $vCenter(0)});

    confirmButton =
        ViewUtil::button(commonTextureBundle->confirmUpButton(), commonTextureBundle->confirmDownButton());
    // A negative offset pushes outwards: -20 puts the button's left edge 20 beyond the dialog's.
    addElement(confirmButton, {$left(-BUTTON_OVERHANG)->rcpx(), $bottom(-BUTTON_OVERHANG)->rcpx()});
    closeButton =
        ViewUtil::button(commonTextureBundle->closeUpButton(), commonTextureBundle->closeDownButton());
    addElement(closeButton, {$right(-BUTTON_OVERHANG)->rcpx(), $bottom(-BUTTON_OVERHANG)->rcpx()});
    // The handler is looked up when the trigger arrives, so an override in a subclass is the one
    // that runs.
    listeners_.push_back(ViewUtil::onTriggered(*confirmButton, [this] { yesHandler(); }));
    listeners_.push_back(ViewUtil::onTriggered(*closeButton, [this] { noHandler(); }));
}

DialogView::~DialogView() = default;

void DialogView::yesHandler() {
    close();
}

void DialogView::noHandler() {
    close();
}

void DialogView::close() {
    ViewUtil::dispatchViewState(*this, ViewStateEvent::CLOSE_POPUP, popUpName);
}

}  // namespace corvath::games::brambletap::views::dialogs
