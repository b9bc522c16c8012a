/*
 * Sets up the play screen with a one-room model and an item pool the test chooses, and lets the
 * test start a level, touch the stage and read the screen requests sent. The constructor starts
 * the screens, loads the catalogues and registers the model; the play screen itself waits for the
 * first call that needs it. A test normally builds a generator, passes it to addLevel, calls
 * startPlay with the level and then advances the clock. Requests that bubble up to the stage's
 * root are appended to one list, which is not emptied here.
 */
#include "PlayWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/Timer.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/LevelTextureState.h"
#include "game/views/components/CityLayer.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemFixtures.h"

namespace corvath::games::brambletap::views::test {

using namespace gaming::layouts;
using emberlith::core::utils::classOf;
using emberlith::core::utils::Values;
using factories::GameFactory;
using factories::LevelFactory;
using factories::support::Randomizer;
using gaming::utils::ClassFactory;
using platform::runtime::PointerPhase;

// The room is selected here, so startPlay has just the level left to choose.
PlayModel::PlayModel() : room(std::make_shared<model::Room>("roomOne", "2013")) {
    room->cityLayerClass = classOf<components::CityLayer2013>();
    setMarkupRooms({room});
    selectedRoom->setValue(room);
}

void PlayModel::save(StoreData& data) {
    ++saves;
    // The count goes up before the real save runs, and that save still happens, so tests can check
    // both how often and what was stored.
    Model::save(data);
}

PlayWorld::PlayWorld(const PlayWorldOptions& options)
    : f({.width = options.width, .height = options.height, .frameRate = options.frameRate}),
      gpu([] { return std::make_shared<gaming::components::Sprite>(); },
          {0, 0, double(options.width), double(options.height)}),
      gameItems_(options.gameItems),
      fixtures_(options.fixtures),
      frameMs_(1000 / options.frameRate) {
    startScreens(f, gpu, options.width, options.height);
    EXPECT_TRUE(complete(emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()->load()));
    if (options.loadSounds) {
        EXPECT_TRUE(complete(emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load()));
    }
    for (int i = 0; i < 10; ++i) f.rt.runFrames(1);  // the locale table

    model_ = std::make_shared<PlayModel>();
    // The model is in the locator before viewPtr can make the play screen, so a screen that looks
    // it up finds this one.
    gaming::core::SingletonLocator::register_<model::Model>(model_);
    textures::LevelTextureState::create("gameState");
}

PlayWorld::~PlayWorld() {
    // Takes the screen off the stage while the listeners, the root and the runtime are all still
    // alive; the members go after this body, the listeners first.
    if (view_) view_->removeFromParent();
}

bool PlayWorld::complete(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs) {
    return completeOn(f, future, maxMs);
}

std::shared_ptr<ClassFactory> PlayWorld::generator(const std::vector<std::pair<std::string, Chance>>& slots) {
    auto factory = std::make_shared<ClassFactory>(classOf<LevelFactory>());
    // Each slot is itself a template: the level factory gets a class factory that carries the six
    // values as constructor arguments, in the order Randomizer takes them, not a finished
    // randomizer.
    for (const auto& [name, c] : slots)
        factory->set(name, std::make_shared<ClassFactory>(classOf<Randomizer>(),
                                                          Values{c.initialValue, c.minValue, c.maxValue,
                                                                 c.repeatValue, c.totalCount, c.speed}));
    return factory;
}

std::shared_ptr<model::Level> PlayWorld::addLevel(double timeLimitMs, int parts,
                                                  std::shared_ptr<ClassFactory> generator, std::string uid) {
    auto level = std::make_shared<model::Level>(std::move(uid));
    level->timeLimit = timeLimitMs;
    level->levelFactory = std::move(generator);
    std::vector<std::shared_ptr<model::Part>> list;
    // Three parts stand at (0, 0), (10, 20) and (20, 40), so a part can be told from the others by
    // its place.
    for (int i = 0; i < parts; ++i) list.push_back(std::make_shared<model::Part>(10.0 * i, 20.0 * i));
    level->setMarkupParts(list);
    model_->room->setMarkupLevels({level});
    return level;
}

const std::shared_ptr<GameView>& PlayWorld::viewPtr() {
    // Made once and kept, so startPlay after endPlay puts the same screen back. The options are
    // read at this point and the listeners attached once, which keeps a request from being
    // recorded twice.
    if (!view_) {
        view_ = std::make_shared<GameView>();
        // Replaces the pool the screen made for itself, and must come before the fixtures, which
        // are registered in whichever pool the screen holds by then.
        if (!gameItems_) view_->factory = std::make_shared<GameFactory>(view_.get(), false);
        if (fixtures_) {
            auto& pool = *view_->factory;
            using Getter = GameFactory::Getter;
            // A getter that already has a class keeps it, so with gameItems set the fixtures just
            // fill the gaps.
            if (!pool.hands(Getter::PaperBox)) pool.regGameItem<game::test::FixtureBox>(Getter::PaperBox);
            if (!pool.hands(Getter::GiftPart)) pool.regGameItem<game::test::FixtureGift>(Getter::GiftPart);
            if (!pool.hands(Getter::Candy)) pool.regGameItem<game::test::FixtureCandy>(Getter::Candy);
        }
        auto record = [this](platform::display::Event& e) {
            requests.push_back(e.type() + " " + e.as<gaming::events::ViewStateEvent>().state());
        };
        auto root = gpu.root();
        switchListener_ =
            platform::events::ScopedListener(*root, root->addEventListener("switchToState", record));
        closeListener_ =
            platform::events::ScopedListener(*root, root->addEventListener("closePoPup", record));
    }
    return view_;
}

gaming::components::Timer& PlayWorld::countdown() {
    // Looks through the screen's direct children and returns the first timer. With none it throws,
    // so a test stops there instead of using a bad reference.
    auto& screen = view();
    for (int i = 0; i < screen.numChildren(); ++i)
        if (auto timer = std::dynamic_pointer_cast<gaming::components::Timer>(screen.getChildAt(i)))
            return *timer;
    throw std::logic_error("The play screen has no countdown");
}

bool PlayWorld::clockRuns() {
    // The play clock counts as running while the screen's own juggler is in the stage's main one.
    // Asking makes the screen if there is none yet.
    return main().contains(view().juggler);
}

GameView& PlayWorld::view() {
    return *viewPtr();
}

void PlayWorld::startPlay(const std::shared_ptr<model::Level>& level) {
    auto& v = viewPtr();
    model_->room->selectedLevel->setValue(level);
    // The level is selected and started before the screen goes on the stage, so the screen finds a
    // running level when it is added.
    level->start();
    // The cast holds because the constructor gives the GPU list a function that makes a Sprite as
    // its root.
    auto root = std::static_pointer_cast<gaming::components::Sprite>(gpu.root());
    root->addElement(v, {$width(100)->pct(), $height(100)->pct()});
    // The backdrop's pictures are most of a frame's drawing on the software
    // renderer, and no test looks at them.
    for (int i = 0; i < v->numChildren(); ++i)
        if (auto city = std::dynamic_pointer_cast<components::CityLayer>(v->getChildAt(i))) {
            city->background->setVisible(false);
            for (const auto& row : {city->cityOne, city->cityTwo, city->cityThree, city->cityFour})
                row->setVisible(false);
        }
}

void PlayWorld::endPlay() {
    if (view_) view_->removeFromParent();
}

void PlayWorld::touch(PointerPhase phase, double x, double y, int id) {
    // Just injects the event; nothing is handled until the caller runs a frame.
    f.rt.runtime().injectPointer({.id = id, .phase = phase, .x = x, .y = y});
}

void PlayWorld::tap(double x, double y) {
    // Both phases are injected before the one frame runs, so press and release arrive in the same
    // frame.
    touch(PointerPhase::Began, x, y);
    touch(PointerPhase::Ended, x, y);
    f.rt.runFrames(1);
}

}  // namespace corvath::games::brambletap::views::test
