#pragma once
// The whole game as the player meets it, for tests of the screens: the main
// class on a headless runtime (384 x 512 by default, so textures draw at
// half size), brought to the menu with the splash ended by a tap. Touches go
// to the middle of a display object; screen changes are waited for on the
// virtual clock. Process-wide state (globals, singletons, bundles, the font,
// an installed advertising double) is reset around it.
//   AppWorld w;
//   w.tap(*AppWorld::button(*w.view<MenuView>("menu"), menuTextures->settingsUpButton()));
//   w.settle();
//   EXPECT_EQ(w.current(), "settings");
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/gaming/components/Button.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "game/Brambletap.h"
#include "game/model/Model.h"
#include "game/views/MainView.h"
#include "platform/ads/RecordingAds.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace corvath::games::brambletap::test {

// The view of every state of stubScreens(): it counts its arrivals on the stage.
class StubView : public gaming::components::Sprite {
public:
    StubView();
    int arrivals = 0;

private:
    platform::events::ScopedListener added_;
};

struct AppWorldOptions {
    int width = 384;
    int height = 512;
    double frameRate = 64;
    const char* systemType = "desktop";  // PLATFORM_SYSTEM
    bool ads = false;                    // a supported RecordingAds double
    std::string storageDir = {};         // empty: a fresh folder
    nlohmann::json store = nullptr;      // written to the game's store before the start
    bool toMenu = true;                  // false: the test walks the splashes itself
};

class AppWorld {
    struct Reset {
        Reset();
    };

public:
    explicit AppWorld(const AppWorldOptions& options = {});
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    support::HeadlessRuntime& rt() { return *rt_; }
    Brambletap& app() { return *app_; }
    views::MainView& mainView();
    gaming::navigation::ViewNavigator& navigator() { return *mainView().navigator; }
    model::Model& model();
    platform::ads::RecordingAds& ads() { return *ads_; }

    // The start-up up to the puzzle splash's tap prompt: the first loads, the
    // menu behind the splash, and the frames that bring the prompt.
    void reachTapPrompt();
    // A tap on the prompt, and the time the splash takes to leave.
    void tapThroughSplash();

    // The current screen's state name, and the top pop-up's ("" for none).
    std::string current();
    std::string popUp();
    // The view of a registered state, built now if it was not yet.
    template <class View>
    std::shared_ptr<View> view(const std::string& state) {
        auto entry = navigator().getViewState(state);
        return entry ? std::dynamic_pointer_cast<View>(entry->getView()) : nullptr;
    }
    // The children of the main view of that type, bottom first.
    template <class View>
    std::vector<std::shared_ptr<View>> shown() {
        std::vector<std::shared_ptr<View>> out;
        for (int i = 0; i < mainView().numChildren(); ++i)
            if (auto v = std::dynamic_pointer_cast<View>(mainView().getChildAt(i)))
                out.push_back(std::move(v));
        return out;
    }

    // The first display object of type T under the container (depth first,
    // bottom first) that passes the test, or null.
    template <class T>
    static std::shared_ptr<T> find(const platform::display::Sprite& container,
                                   const std::function<bool(const T&)>& test = nullptr) {
        for (int i = 0; i < container.numChildren(); ++i) {
            const auto& child = container.getChildAt(i);
            if (auto typed = std::dynamic_pointer_cast<T>(child); typed && (!test || test(*typed)))
                return typed;
            if (auto inner = std::dynamic_pointer_cast<platform::display::Sprite>(child))
                if (auto found = find<T>(*inner, test)) return found;
        }
        return nullptr;
    }
    // The button under the container that shows this picture when released.
    static std::shared_ptr<gaming::components::Button> button(
        const platform::display::Sprite& container, const std::shared_ptr<platform::display::Texture>& up);

    // How a screen change shows in its first moment: an intermediate view, a
    // pop-up at the start of its zoom, or the target at once.
    enum class Change { Instant, PopUp, ThroughBlack, ThroughLoading };
    static const char* changeName(Change change);
    Change changeShown(const std::string& target);

    // Stand-ins for every screen and pop-up: empty views, counting their arrivals.
    static views::MainView::Screens stubScreens();
    // Selects the room of that id and its first toy level in the model.
    void selectLevel(const std::string& roomId);

    // A touch that begins and ends in the middle of the object, and the frame
    // that delivers it.
    void tap(const platform::display::DisplayObject& target);
    // A touch that begins on the object, moves to (x, y) and ends there.
    void slideOff(const platform::display::DisplayObject& target, double x, double y);
    void back();
    // Dispatches a screen request on the main view, as a screen does.
    void request(const char* type, const std::string& state = "");
    // Replaces the main view by a new one over these screens and waits for its menu.
    void useScreens(const views::MainView::Screens& screens);
    // Runs the virtual clock until no screen change is running (at most maxMs).
    void settle(double maxMs = 5000);
    void advance(double ms) { rt_->advance(ms); }
    double nowMs() { return rt_->loop().nowMs(); }

    // The menu music's plays so far, and whether its last play is still sounding.
    int menuMusicPlays();
    bool menuMusicSounding();
    platform::runtime::RecordingAudio& audio();

    support::LogCapture log;
    double firstMenuMs = 0;  // when the first main view asked for the menu (and showed it)

private:
    void pointer(platform::runtime::PointerPhase phase, platform::display::Point at);
    views::MainView* mainView_();

    Reset reset_;
    support::ScopedEnv system_;
    std::shared_ptr<platform::ads::RecordingAds> ads_;
    std::unique_ptr<support::HeadlessRuntime> rt_;
    std::shared_ptr<Brambletap> app_;
};

}  // namespace corvath::games::brambletap::test
