/*
 * Runs the whole game on a headless runtime and lets a test play it. The constructor puts the
 * advertising double and the saved store in place, starts the app and, unless told otherwise,
 * walks it to the menu. After that the helpers inject touches and keys or dispatch requests, then
 * advance a virtual clock in small steps until the navigator is at rest. Screens are reached
 * through the main view, which is looked up on the stage at each call, so it may be replaced in
 * mid-test.
 */
#include "AppWorld.h"

#include <gtest/gtest.h>

#include "framework/gaming/events/ViewStateEvent.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/MenuMusicLodexClass.h"
#include "game/views/BlackView.h"
#include "game/views/LoadingView.h"
#include "game/views/ScreenWorld.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/KeyboardEvent.h"

namespace corvath::games::brambletap::test {

using platform::runtime::PointerPhase;

// The listener captures this, so its handle is kept as a member and the registration is tied to
// the view's own life.
StubView::StubView() {
    added_ = platform::events::ScopedListener(
        *this, addEventListener("addedToStage", [this](platform::events::Event&) { ++arrivals; }));
}

// Runs while reset_ is constructed, ahead of the environment, ads, runtime and app members
// declared after it, so they start from cleared state.
AppWorld::Reset::Reset() {
    views::test::resetScreenState();
}

AppWorld::AppWorld(const AppWorldOptions& o)
    : system_("PLATFORM_SYSTEM", o.systemType),
      ads_(std::make_shared<platform::ads::RecordingAds>(
          platform::ads::RecordingAdsOptions{.supported = o.ads})) {
    rt_ = std::make_unique<support::HeadlessRuntime>(support::HeadlessRuntimeOptions{
        .width = o.width, .height = o.height, .frameRate = o.frameRate, .storageDir = o.storageDir});
    // Comes before the start, so that start-up code asking for advertising already meets the
    // double.
    platform::ads::installInterstitialAds(ads_);
    if (!o.store.is_null()) {
        // Needs the runtime, which was given storageDir, and has to be done before the game
        // starts. A null option skips the block and leaves the stored data as it is.
        auto store = platform::runtime::KeyValueStore::open(std::string(model::Model::STORE_NAME));
        store->data() = o.store;
        store->flush();
        platform::runtime::KeyValueStore::resetForTests();  // read afresh, as a new run does
    }
    app_ = rt_->start<Brambletap>();
    if (o.toMenu) {
        reachTapPrompt();
        tapThroughSplash();
    }
}

void AppWorld::reachTapPrompt() {
    // Polls with mainView_(), which may return null during loading, where navigator() would throw.
    // Steps of 1 ms keep firstMenuMs exact to about a millisecond.
    for (int ms = 0; ms < 10000 && !(mainView_() && mainView_()->navigator->currentViewState); ++ms)
        rt_->advance(1);
    EXPECT_NE(mainView_(), nullptr) << "the first loads did not complete";
    firstMenuMs = nowMs();
    rt_->runFrames(2);
}

void AppWorld::tapThroughSplash() {
    pointer(PointerPhase::Began, {1, 1});  // the puzzle splash takes it and ends
    pointer(PointerPhase::Ended, {1, 1});
    rt_->advance(0);
    // The children of app_ are the splash; the main view hangs under the Lumora root and is not
    // counted here.
    for (int ms = 0; ms < 3000 && app_->numChildren() > 0; ms += 5) rt_->advance(5);
    EXPECT_EQ(app_->numChildren(), 0) << "the splash is still on show";
    settle();
}

// Releases by hand because the state reset has to fall between app and runtime, a place that plain
// member destruction would not offer.
AppWorld::~AppWorld() {
    app_.reset();
    views::test::resetScreenState();  // the system manager before the runtime it listens to
    rt_.reset();
}

// Looks at direct children of the root and gives null for each stage not reached yet: no app, no
// instance, no root, no main view.
views::MainView* AppWorld::mainView_() {
    auto* gpu = app_ ? app_->lumoraInstance() : nullptr;
    auto root = gpu ? gpu->root() : nullptr;
    if (!root) return nullptr;
    auto* sprite = dynamic_cast<platform::display::Sprite*>(root.get());
    for (int i = 0; sprite && i < sprite->numChildren(); ++i)
        if (auto* main = dynamic_cast<views::MainView*>(sprite->getChildAt(i).get())) return main;
    return nullptr;
}

views::MainView& AppWorld::mainView() {
    auto* main = mainView_();
    if (!main) throw std::logic_error("No main view");
    return *main;
}

model::Model& AppWorld::model() {
    return *model::Model::getInstance();
}

std::string AppWorld::current() {
    const auto& state = navigator().currentViewState;
    return state ? state->name : "";
}

std::string AppWorld::popUp() {
    const auto state = navigator().currentPopUpState();
    return state ? state->name : "";
}

// Matches by texture identity, not by content. A null picture matches nothing, so a button without
// one is not found by accident.
std::shared_ptr<gaming::components::Button> AppWorld::button(
    const platform::display::Sprite& container, const std::shared_ptr<platform::display::Texture>& up) {
    return find<gaming::components::Button>(
        container, [&up](const gaming::components::Button& b) { return up && b.upState() == up; });
}

const char* AppWorld::changeName(Change change) {
    switch (change) {
        case Change::Instant:
            return "instant";
        case Change::PopUp:
            return "pop-up";
        case Change::ThroughBlack:
            return "through black";
        case Change::ThroughLoading:
            return "through loading";
    }
    return "?";
}

// Call it right after the request. Intermediate views are tested first, since the target may not
// be on show yet. A pop-up is known by a scale under 0.5, so one already grown to 0.8 would read
// as Instant. The target must be a registered state.
AppWorld::Change AppWorld::changeShown(const std::string& target) {
    if (!shown<views::BlackView>().empty()) return Change::ThroughBlack;
    for (const auto& loading : shown<views::LoadingView>())
        if (loading != navigator().hibernateView) return Change::ThroughLoading;
    auto view = navigator().getViewState(target)->getView();
    if (view->parent() == &mainView() && view->scaleX() < 0.5) return Change::PopUp;
    return Change::Instant;
}

views::MainView::Screens AppWorld::stubScreens() {
    const auto stub = gaming::navigation::viewClass<StubView>();
    views::MainView::Screens s;
    // A screen added to Screens needs an entry here as well, or it keeps its default instead of
    // the stub.
    for (auto* entry : {&s.menu, &s.credits, &s.settings, &s.rooms, &s.roomOne, &s.roomTwo, &s.game, &s.score,
                        &s.rate, &s.exit, &s.pause})
        *entry = stub;
    return s;
}

// An unknown room and a room without a toy level both end in the failure below, but in the second
// case selectedRoom has already changed.
void AppWorld::selectLevel(const std::string& roomId) {
    for (const auto& room : model().roomList()) {
        if (room->uid != roomId) continue;
        model().selectedRoom->setValue(gaming::binding::Value(room));
        for (const auto& level : room->levelList())
            if (consts::AppConsts::isToyLevel(level->uid)) {
                room->selectedLevel->setValue(gaming::binding::Value(level));
                return;
            }
    }
    ADD_FAILURE() << "no toy level in room " << roomId;
}

void AppWorld::pointer(PointerPhase phase, platform::display::Point at) {
    rt_->runtime().injectPointer({.id = 0, .phase = phase, .x = at.x, .y = at.y});
}

void AppWorld::tap(const platform::display::DisplayObject& target) {
    const auto bounds = target.getBounds(nullptr);
    const platform::display::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    pointer(PointerPhase::Began, middle);
    pointer(PointerPhase::Ended, middle);
    rt_->runFrames(1);
}

void AppWorld::slideOff(const platform::display::DisplayObject& target, double x, double y) {
    const auto bounds = target.getBounds(nullptr);
    pointer(PointerPhase::Began, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    // The frame lets the press be handled by itself before the finger moves away.
    rt_->runFrames(1);
    pointer(PointerPhase::Moved, {x, y});
    pointer(PointerPhase::Ended, {x, y});
    rt_->runFrames(1);
}

void AppWorld::back() {
    rt_->runtime().injectKey(platform::runtime::KeyboardEvent::BACK);
    rt_->advance(0);
}

// Leaves the clock alone, so changeShown() can still see the first moment; settle() runs the
// change out.
void AppWorld::request(const char* type, const std::string& state) {
    mainView().dispatchEvent(gaming::events::ViewStateEvent(type, state));
}

void AppWorld::useScreens(const views::MainView::Screens& screens) {
    auto main = std::make_shared<views::MainView>(screens);
    app_->setMainView(main);
    for (int ms = 0; ms < 1000 && !main->navigator->currentViewState; ++ms) rt_->advance(1);
    EXPECT_NE(main->navigator->currentViewState, nullptr) << "the new main view shows no screen";
    settle();
}

// Returns at once when nothing is changing. Running out of time records a failure but does not
// stop the test.
void AppWorld::settle(double maxMs) {
    for (double waited = 0; waited < maxMs && navigator().isChanging(); waited += 5) rt_->advance(5);
    EXPECT_FALSE(navigator().isChanging()) << "a screen change is still running";
}

platform::runtime::RecordingAudio& AppWorld::audio() {
    return static_cast<platform::runtime::RecordingAudio&>(rt_->runtime().audio());
}

int AppWorld::menuMusicPlays() {
    // The closing space keeps a longer class name with the same beginning from being counted.
    const std::string prefix = "play " + std::string(sounds::MenuMusicLodexClass::QUALIFIED_NAME) + " ";
    int plays = 0;
    for (const auto& call : audio().calls()) plays += call.starts_with(prefix);
    return plays;
}

// Replays the call log: each play of the music replaces the remembered channel, and only a stop of
// that channel clears it. After a play on 3, "stop 2" changes nothing.
bool AppWorld::menuMusicSounding() {
    const std::string prefix = "play " + std::string(sounds::MenuMusicLodexClass::QUALIFIED_NAME) + " on ";
    std::optional<std::string> channel;
    for (const auto& call : audio().calls()) {
        if (call.starts_with(prefix)) {
            channel = call.substr(prefix.size(), call.find(' ', prefix.size()) - prefix.size());
        } else if (channel && call == "stop " + *channel) {
            channel.reset();
        }
    }
    return channel.has_value();
}

}  // namespace corvath::games::brambletap::test
