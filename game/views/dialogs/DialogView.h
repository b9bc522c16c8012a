#pragma once
// DialogView: the form the exit and rate pop-ups share, a dialog of 405 x 245
// (rcpx) centred on the screen: the dialog background over its whole size, a
// confirm button on its lower left corner and a close button on its lower
// right corner (both reaching past it), and a text of 330 x 180 (rcpx) in its
// middle, shrunk to fit, centred and read from the top. The confirm button
// calls yesHandler and the close button noHandler, each on "triggered"; both
// first close the pop-up ("closePoPup" with its name). The pop-up gives its
// own size, so the navigator zooms it about the dialog's centre. Needs
// CommonTextures and GameAudioBundle loaded.
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::textures {
class CommonTextures;
}

namespace corvath::games::brambletap::views::dialogs {

class DialogView : public gaming::components::Sprite {
public:
    static constexpr double DIALOG_WIDTH = 405, DIALOG_HEIGHT = 245;
    static constexpr double TEXT_WIDTH = 330, TEXT_HEIGHT = 180;

    ~DialogView() override;

protected:
    // popUpName: the pop-up state it closes; text: its message, a locale template.
    DialogView(std::string popUpName, std::string text);

    // Each closes the pop-up, then does what the dialog is for.
    virtual void yesHandler();
    virtual void noHandler();
    void close();

    const std::string popUpName;
    std::shared_ptr<textures::CommonTextures> commonTextureBundle;
    std::shared_ptr<gaming::components::Image> dialogBackground;
    std::shared_ptr<gaming::components::Button> confirmButton;
    std::shared_ptr<gaming::components::Button> closeButton;
    std::shared_ptr<gaming::components::TextField> messageTxt;

private:
    std::vector<platform::events::ScopedListener> listeners_;
};

}  // namespace corvath::games::brambletap::views::dialogs
