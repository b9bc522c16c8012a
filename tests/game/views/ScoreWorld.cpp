/*
 * Prepares the score screen with a two-room model, a recorder for the screens it asks for and a
 * way to arrive from a finished or failed play. The constructor loads textures and sounds in one
 * go, then registers the model and listens at the stage's root. Tests add levels to a room, then
 * call arrive, which selects the level, writes the play's result into it and shows the screen. The
 * sound count, the stored data and the picture are read from the running platform at the moment of
 * the call.
 */
#include "ScoreWorld.h"

#include <gtest/gtest.h>

#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/CityLayer2014.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/RecordingAudio.h"

namespace corvath::games::brambletap::views::test {

using namespace gaming::layouts;
using emberlith::core::async::Future;
using emberlith::core::utils::classOf;
using gaming::events::ViewStateEvent;

ScoreModel::ScoreModel()
    : roomOne(std::make_shared<model::Room>("roomOne", "2013")),
      roomTwo(std::make_shared<model::Room>("roomTwo", "2014")) {
    roomOne->cityLayerClass = classOf<components::CityLayer2013>();
    roomTwo->cityLayerClass = classOf<components::CityLayer2014>();
    roomOne->locked->setValue(false);
    // Each room gets its own "levelAd" object, which is why a room with no test levels has a list
    // of one; addLevels relies on that.
    for (const auto& room : {roomOne, roomTwo})
        room->setMarkupLevels({std::make_shared<model::Level>("levelAd")});
    setMarkupRooms({roomOne, roomTwo});
    selectedRoom->setValue(roomOne);
}

ScoreWorld::ScoreWorld() {
    startScreens(f, gpu, WIDTH, HEIGHT);
    platform::ads::installInterstitialAds(ads);
    using emberlith::core::textures::TextureBundle;
    EXPECT_TRUE(completeOn(
        f, Future::forEach({TextureBundle::get<textures::LevelCommonTextures>()->load(),
                            TextureBundle::get<textures::CommonTextures>()->load(),
                            TextureBundle::get<textures::GameTextures>()->load(),
                            emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load()})));
    f.rt.runFrames(2);  // the locale table

    model_ = std::make_shared<ScoreModel>();
    gaming::core::SingletonLocator::register_<model::Model>(model_);
    // This frame must come after the model is registered and before a test changes it, so the
    // first load cannot overwrite what the test sets.
    f.rt.runFrames(1);  // the model's first load (an empty store: nothing)

    auto root = gpu.root();
    switchListener_ = platform::events::ScopedListener(
        *root, root->addEventListener(ViewStateEvent::SWITCH_TO_STATE, [this](platform::display::Event& e) {
            // Just the state is kept, "score" and not "switchToState score".
            requests.push_back(e.as<ViewStateEvent>().state());
        }));
}

ScoreWorld::~ScoreWorld() {
    leave();
}

std::vector<std::shared_ptr<model::Level>> ScoreWorld::addLevels(const std::shared_ptr<model::Room>& room,
                                                                 const std::vector<std::string>& uids) {
    std::vector<std::shared_ptr<model::Level>> levels;
    for (const std::string& uid : uids) levels.push_back(std::make_shared<model::Level>(uid));
    // A list of one means no test levels have been added yet, so the first new level is unlocked
    // to give the room a playable start. Later calls leave the locks as the levels were made, and
    // an empty list unlocks nothing.
    if (room->levelList().size() == 1 && !levels.empty()) levels.front()->locked->setValue(false);
    room->setMarkupLevels(levels);
    return levels;
}

GameScoreView& ScoreWorld::view() {
    if (!view_) view_ = std::make_shared<GameScoreView>();
    return *view_;
}

void ScoreWorld::arrive(const std::shared_ptr<model::Level>& level, const PlayResult& result) {
    // Makes the screen before the result is written, so it already exists while the level changes.
    view();
    for (const auto& room : model_->roomList()) {
        for (const auto& l : room->levelList()) {
            // Compared by pointer, so two levels with the same id in different rooms are not mixed
            // up. A level that is in no room leaves the selection as it was.
            if (l != level) continue;
            model_->selectedRoom->setValue(room);
            room->selectedLevel->setValue(level);
        }
    }
    level->start();
    // Written after start, so the result replaces whatever start left. For a failed play the score
    // and remaining time are not touched.
    level->completed->setValue(result.completed);
    if (result.completed) {
        level->everCompleted->setValue(true);
        level->score = result.score;
        level->remainingTime = result.remainingTimeMs;
    }
    show();
}

void ScoreWorld::show() {
    view();
    // Lets pending work finish before the screen goes on the stage, so it starts from a settled
    // model.
    f.rt.runFrames(1);
    auto root = std::static_pointer_cast<gaming::components::Sprite>(gpu.root());
    root->addElement(view_, {$width(100)->pct(), $height(100)->pct()});
}

void ScoreWorld::leave() {
    // The screen is taken off but kept, so a later show puts the same one back.
    if (view_) view_->removeFromParent();
}

int ScoreWorld::stampSounds() {
    int plays = 0;
    for (const std::string& call :
         static_cast<platform::runtime::RecordingAudio&>(f.rt.runtime().audio()).calls())
        if (call.starts_with("play stampSound ")) ++plays;
    return plays;
}

const nlohmann::ordered_json& ScoreWorld::stored() {
    return platform::runtime::KeyValueStore::open("brambletap2013")->data();
}

std::shared_ptr<platform::vector::Bitmap> ScoreWorld::shot() {
    // Draws first, so the pixels include changes made since the last frame.
    f.rt.display().renderNow();
    return f.rt.display().readPixels({0, 0, double(WIDTH), double(HEIGHT)});
}

}  // namespace corvath::games::brambletap::views::test
