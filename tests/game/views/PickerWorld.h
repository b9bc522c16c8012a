#pragma once
// What the picker and card tests share: the backdrop tests' world (a started
// framework root on a headless stage of the given size, 384 x 512 by default
// so the design canvas draws at half size, the layout globals, a started GPU
// list whose root is a container of the stage's size, CommonTextures loaded),
// and beside it one SystemManager, the English locale, the bitmap font
// "Gabriela", the game model registered as the model, the game's sounds and
// the other catalogues of the pickers. It records what reaches the screen:
// every "switchToState" (as "switchToState roomOne"), the pages opened in the
// browser and the click sounds played. Nothing shared outlives it.
//   PickerWorld world;
//   auto rooms = std::make_shared<RoomsView>();
//   world.show(rooms);
//   world.tap(200, 300);
#include <memory>
#include <string>
#include <vector>

#include "game/model/GameModel.h"
#include "game/views/components/BackdropWorld.h"
#include "platform/display/Touch.h"

namespace corvath::games::brambletap::views::components::itemrenderers {
class BaseItemRenderer;
}

namespace corvath::games::brambletap::views::test {

struct PickerWorldOptions {
    int width = 384;
    int height = 512;
};

class PickerWorld {
public:
    explicit PickerWorld(const PickerWorldOptions& options = {});
    ~PickerWorld();
    PickerWorld(const PickerWorld&) = delete;
    PickerWorld& operator=(const PickerWorld&) = delete;

    support::HeadlessRuntime& rt() { return backdrop_->rt(); }
    gaming::components::Sprite& screen() { return backdrop_->screen(); }
    const std::shared_ptr<model::GameModel>& model() const { return model_; }

    // Adds the element over the whole screen, as the navigator adds a view.
    void show(const std::shared_ptr<gaming::components::IVisualElement>& element) {
        backdrop_->show(element);
    }
    void hide(const std::shared_ptr<gaming::components::IVisualElement>& element) {
        backdrop_->hide(element);
    }
    void frames(int count = 1) { rt().runFrames(count); }
    // The pickers' catalogues unloaded and loaded again, as asset states do.
    void unloadTextures();
    void loadTextures();

    // Touches, each handled at the next frame.
    void press(double x, double y);
    void moveTo(double x, double y);
    void release();
    void tap(double x, double y) {
        press(x, y);
        release();
    }
    // A tap at the centre of the object as it stands on the stage.
    void tapOn(const platform::display::DisplayObject& object);
    // Puts a card alone at the top-left corner of the screen, enabled.
    void place(const std::shared_ptr<components::itemrenderers::BaseItemRenderer>& card);

    // What happened since the last take.
    std::vector<std::string> takeSwitches();
    std::vector<std::string> takeOpenedPages();
    int takeClicks();

    // The whole stage as it is drawn now.
    std::shared_ptr<platform::vector::Bitmap> shot() { return backdrop_->shot(); }

private:
    void queue(platform::display::TouchPhase phase);

    std::unique_ptr<components::test::BackdropWorld> backdrop_;
    std::shared_ptr<model::GameModel> model_;
    std::vector<std::string> switches_;
    double fingerX_ = 0, fingerY_ = 0;
};

}  // namespace corvath::games::brambletap::views::test
