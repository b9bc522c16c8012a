#include "PlayWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/audio/SFXAndroid.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/SingletonLocator.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/model/Level.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/LevelTextureState.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemFixtures.h"
#include "game/views/help/HelpRequest.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/TextField.h"
#include "support/TestPaths.h"

namespace corvath::games::brambletap::views::test {

using namespace gaming::layouts;
using emberlith::core::utils::classOf;
using emberlith::core::utils::Values;
using factories::GameFactory;
using factories::LevelFactory;
using factories::support::Randomizer;
using gaming::core::GameGlobals;
using gaming::utils::ClassFactory;
using platform::runtime::PointerPhase;

PlayModel::PlayModel() : room(std::make_shared<model::Room>("roomOne", "2013")) {
    room->cityLayerClass = classOf<components::CityLayer2013>();
    setMarkupRooms({room});
    selectedRoom->setValue(room);
}

void PlayWorld::resetProcessState() {
    GameGlobals::gp_internal::resetForTests();
    gaming::core::SingletonLocator::resetForTests();
    emberlith::core::utils::SingletonLocator::resetForTests();
    emberlith::core::audio::AudioBundle::resetForTests();
    emberlith::core::audio::SFXAndroid::resetForTests();
    emberlith::core::textures::TextureBundle::resetForTests();
    sounds::GameItemSoundManager::resetForTests();
    platform::display::GpuSurface::instance().resetForTests();
    help::HelpRequest::setHandler(nullptr);
}

bool PlayWorld::complete(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs) {
    auto done = std::make_shared<bool>(false);
    future->then([done] { *done = true; });
    for (double t = 0; !*done && t < maxMs; ++t) f.rt.advance(1);
    return *done;
}

void PlayModel::save(StoreData& data) {
    ++saves;
    Model::save(data);
}

PlayWorld::PlayWorld(const PlayWorldOptions& options)
    : f({.width = 768, .height = 1024, .frameRate = options.frameRate}),
      gameItems_(options.gameItems),
      fixtures_(options.fixtures),
      frameMs_(1000 / options.frameRate) {
    GameGlobals::gp_internal::preinitialize(nullptr);
    GameGlobals::gp_internal::setDesignSize({768, 1024});
    GameGlobals::gp_internal::setDesignDPI(240);
    f.startWithGpuContext();
    gpu.start();
    f.rt.runFrames(1);
    std::static_pointer_cast<gaming::components::Sprite>(gpu.root())->setActualSize(768, 1024);

    // The game's font, as the application registers it (its glyphs measure
    // the texts; the page is not needed to lay them out).
    std::ifstream descriptor(support::assetRoot() + "/fonts/Gabriela.xml");
    platform::display::TextField::registerBitmapFont(std::make_shared<platform::display::BitmapFont>(
        nullptr, std::string(std::istreambuf_iterator<char>(descriptor), {}), "fonts/Gabriela.xml"));

    auto locales = gaming::locale::LocaleManager::getInstance();
    locales->register_(std::make_shared<gaming::locale::LocaleBundle>("en", "locale/en.xml"));
    locales->setLocale("en");
    EXPECT_TRUE(complete(emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()->load()));
    if (options.loadSounds) {
        EXPECT_TRUE(complete(emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->load()));
    }
    for (int i = 0; i < 10; ++i) f.rt.runFrames(1);  // the locale table

    model_ = std::make_shared<PlayModel>();
    gaming::core::SingletonLocator::register_<model::Model>(model_);
    textures::LevelTextureState::create("gameState");
}

PlayWorld::~PlayWorld() {
    if (view_) view_->removeFromParent();
    platform::display::TextField::unregisterBitmapFont("Gabriela");
}

std::shared_ptr<ClassFactory> PlayWorld::generator(const std::vector<std::pair<std::string, Chance>>& slots) {
    auto factory = std::make_shared<ClassFactory>(classOf<LevelFactory>());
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
    for (int i = 0; i < parts; ++i) list.push_back(std::make_shared<model::Part>(10.0 * i, 20.0 * i));
    level->setMarkupParts(list);
    model_->room->setMarkupLevels({level});
    return level;
}

const std::shared_ptr<GameView>& PlayWorld::viewPtr() {
    if (!view_) {
        view_ = std::make_shared<GameView>();
        if (!gameItems_) view_->factory = std::make_shared<GameFactory>(view_.get(), false);
        if (fixtures_) {
            auto& pool = *view_->factory;
            using Getter = GameFactory::Getter;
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

bool PlayWorld::clockRuns() {
    return main().contains(view().juggler);
}

GameView& PlayWorld::view() {
    return *viewPtr();
}

void PlayWorld::startPlay(const std::shared_ptr<model::Level>& level) {
    auto& v = viewPtr();
    model_->room->selectedLevel->setValue(level);
    level->start();
    auto root = std::static_pointer_cast<gaming::components::Sprite>(gpu.root());
    root->addElement(v, {$width(100)->pct(), $height(100)->pct()});
}

void PlayWorld::endPlay() {
    if (view_) view_->removeFromParent();
}

void PlayWorld::touch(PointerPhase phase, double x, double y, int id) {
    f.rt.runtime().injectPointer({.id = id, .phase = phase, .x = x, .y = y});
}

void PlayWorld::tap(double x, double y) {
    touch(PointerPhase::Began, x, y);
    touch(PointerPhase::Ended, x, y);
    f.rt.runFrames(1);
}

}  // namespace corvath::games::brambletap::views::test
