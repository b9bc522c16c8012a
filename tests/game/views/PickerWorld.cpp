/*
 * Builds a headless stage with the model, locale, font, sounds and textures that the room and
 * level pickers need, then drives it by touch and collects what came out. The constructor pumps
 * the clock until the assets are in, so a test can show a view straight away. A touch call stores
 * the finger's place, queues one pointer event and runs a frame; a take call hands over what was
 * recorded since the last one and empties the record. Shared audio and font state is reset before
 * the world is built and again after it is torn down.
 */
#include "PickerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextures.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"
#include "platform/runtime/RecordingAudio.h"
#include "support/AudioHarness.h"
#include "support/GameFont.h"

namespace corvath::games::brambletap::views::test {

using emberlith::core::async::Future;
using emberlith::core::textures::TextureBundle;
using gaming::core::GameGlobals;
using platform::display::TouchPhase;

namespace {

// What the backdrop's world leaves alone.
void resetShared() {
    support::resetAudioState();
    support::unregisterGameFont();
}

std::vector<std::shared_ptr<TextureBundle>> pickerTextures() {
    return {TextureBundle::get<textures::LevelCommonTextures>(),
            TextureBundle::get<textures::CommonTextures>(), TextureBundle::get<textures::LevelTextures>()};
}

}  // namespace

PickerWorld::PickerWorld(const PickerWorldOptions& o) {
    resetShared();
    backdrop_ = std::make_unique<components::test::BackdropWorld>(
        components::test::BackdropWorldOptions{.width = o.width, .height = o.height});
    GameGlobals::gp_internal::preinitialize(nullptr);  // the one SystemManager
    (void)screen().addEventListener(
        gaming::events::ViewStateEvent::SWITCH_TO_STATE, [this](platform::display::Event& e) {
            // Kept as type and state with a space between, the form tests compare with, such as
            // "switchToState roomOne".
            switches_.push_back(e.type() + " " + e.as<gaming::events::ViewStateEvent>().state());
        });

    support::registerGameFont();
    auto locales = gaming::locale::LocaleManager::getInstance();
    locales->register_(std::make_shared<gaming::locale::LocaleBundle>("en", "locale/en.xml"));
    locales->setLocale("en");

    model_ = std::make_shared<model::GameModel>();
    gaming::core::SingletonLocator::register_<model::Model>(model_);

    std::vector<std::shared_ptr<Future>> loads{
        emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load()};
    for (const auto& bundle : pickerTextures()) loads.push_back(bundle->load());
    bool loaded = false;
    Future::forEach(std::move(loads))->then([&loaded] { loaded = true; });
    // Loading moves on as the clock is advanced, so the wait steps it 1 ms at a time and stops at
    // the first step that finds the flag set. After 10000 steps it gives up, and the check below
    // reports it instead of the test hanging.
    for (int ms = 0; !loaded && ms < 10000; ++ms) rt().advance(1);
    EXPECT_TRUE(loaded) << "the pickers' assets did not load";
    frames();  // the model's first load and the locale table
}

PickerWorld::~PickerWorld() {
    // Members would otherwise be destroyed after this body, that is after resetShared. Dropping
    // the model and the stage by hand first means the shared state is reset once this world no
    // longer holds either.
    model_.reset();
    backdrop_.reset();
    resetShared();
}

void PickerWorld::unloadTextures() {
    for (const auto& bundle : pickerTextures()) bundle->unload();
}

void PickerWorld::loadTextures() {
    bool loaded = false;
    std::vector<std::shared_ptr<Future>> loads;
    for (const auto& bundle : pickerTextures()) loads.push_back(bundle->load());
    Future::forEach(std::move(loads))->then([&loaded] { loaded = true; });
    for (int ms = 0; !loaded && ms < 10000; ++ms) rt().advance(1);
    EXPECT_TRUE(loaded) << "the pickers' textures did not load again";
}

void PickerWorld::tapOn(const platform::display::DisplayObject& object) {
    // Bounds are taken in stage coordinates, the ones press expects. A box at x 100 and 40 wide is
    // tapped at 120.
    const auto box = object.getBounds(nullptr);
    tap(box.x + box.width / 2, box.y + box.height / 2);
}

void PickerWorld::place(const std::shared_ptr<components::itemrenderers::BaseItemRenderer>& card) {
    using namespace gaming::layouts;
    screen().addElement(card, {$x(0), $y(0)});
    card->enabled = true;
}

// Sends the stored finger place with the phase, always as pointer 0, and runs one frame to have it
// handled. A tap therefore takes two frames, one for the press and one for the release.
void PickerWorld::queue(TouchPhase phase) {
    platform::display::GpuList::current()->queuePointer(
        {.id = 0, .phase = phase, .x = fingerX_, .y = fingerY_});
    frames();
}

void PickerWorld::press(double x, double y) {
    fingerX_ = x;
    fingerY_ = y;
    queue(TouchPhase::Began);
}

void PickerWorld::moveTo(double x, double y) {
    fingerX_ = x;
    fingerY_ = y;
    queue(TouchPhase::Moved);
}

void PickerWorld::release() {
    // Lifts the finger where press or moveTo last put it, so a drag ends at its last move.
    queue(TouchPhase::Ended);
}

std::vector<std::string> PickerWorld::takeSwitches() {
    return std::exchange(switches_, {});
}

std::vector<std::string> PickerWorld::takeOpenedPages() {
    std::vector<std::string> pages;
    for (const auto& [url, target] : rt().browser().opened()) pages.push_back(url + " " + target);
    rt().browser().clear();
    return pages;
}

int PickerWorld::takeClicks() {
    auto& audio = static_cast<platform::runtime::RecordingAudio&>(rt().runtime().audio());
    const auto& calls = audio.calls();
    const auto clicks = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("play clickSound ");
    });
    // Empties the whole log, other sounds included, so a test that also wants those must read them
    // before it counts clicks.
    audio.clearCalls();
    return static_cast<int>(clicks);
}

}  // namespace corvath::games::brambletap::views::test
