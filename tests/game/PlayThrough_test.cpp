// The play-through: the whole game as a first-time player meets it, on the
// headless runtime and the virtual clock, driven only by touches, keys and
// activation. Every step is named, and a failure says in which one it
// happened; a step that cannot go on ends the walk there.
//
// The first level is played on a generator template of the test's own (a
// paper box every tick, the first opened box holding a toy part), and what to
// tap is found in the play screen's item layer, so a change of the rules shows
// here as a failure rather than as a tap that misses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Emberlith.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/ToggleButton.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/sounds/GameMusicLodexClass.h"
#include "game/sounds/MenuMusicLodexClass.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/GameTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/AppWorld.h"
#include "game/views/GameScoreView.h"
#include "game/views/GameView.h"
#include "game/views/LevelsView.h"
#include "game/views/LoadingView.h"
#include "game/views/MenuView.h"
#include "game/views/RoomsView.h"
#include "game/views/SettingsView.h"
#include "game/views/components/itemrenderers/LevelItemRenderer.h"
#include "game/views/components/itemrenderers/RoomItemRenderer.h"
#include "game/views/components/itemrenderers/RoomMoreItemRenderer.h"
#include "game/views/dialogs/ExitPopupView.h"
#include "game/views/dialogs/PausePopUpView.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/game/ItemClasses.h"
#include "game/views/help/HelpView.h"
#include "game/views/splash/CompanySplash.h"
#include "game/views/splash/GameSplashPuzzle.h"
#include "game/views/twoDigits.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/Screenshot.h"

namespace corvath::games::brambletap {
namespace {

using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::classOf;
using emberlith::core::utils::Values;
using factories::support::Randomizer;
using gaming::components::Button;
using gaming::components::TextField;
using gaming::components::ToggleButton;
using gaming::utils::ClassFactory;
using test::AppWorld;
using views::game::GameItem;
using views::game::ItemClasses;
using namespace views;
using namespace views::components::itemrenderers;

constexpr int WIDTH = 384;
constexpr int HEIGHT = 512;

// The steps of one walk. Each step's name is on every failure inside it; after
// a fatal failure the later steps are skipped, with one failure naming the step.
class Walk {
public:
    void step(const std::string& name, const std::function<void()>& body) {
        if (stopped_) return;
        SCOPED_TRACE("step of the walk: " + name);
        body();
        if (::testing::Test::HasFatalFailure()) {
            stopped_ = true;
            ADD_FAILURE() << "the walk ends at the step \"" << name << "\"";
        }
    }

private:
    bool stopped_ = false;
};

// The stage as it is drawn now, against its committed reference.
void expectScreen(AppWorld& w, const std::string& name) {
    w.rt().display().renderNow();
    auto shot = w.rt().display().readPixels({0, 0, WIDTH, HEIGHT});
    EXPECT_TRUE(support::matchesReference(*shot, "walk_" + name + ".png"));
}

// The application's splash of that type, while it is on the classic stage.
template <class Splash>
std::shared_ptr<Splash> splashShown(AppWorld& w) {
    for (int i = 0; i < w.app().numChildren(); ++i)
        if (auto splash = std::dynamic_pointer_cast<Splash>(w.app().getChildAt(i))) return splash;
    return nullptr;
}

// The first text field under the container whose localised text starts so.
std::shared_ptr<TextField> textStarting(const platform::display::Sprite& container,
                                        const std::string& start) {
    return AppWorld::find<TextField>(
        container, [&start](const TextField& t) { return t.textLocalized().starts_with(start); });
}

std::shared_ptr<ToggleButton> toggle(const platform::display::Sprite& container,
                                     const std::shared_ptr<platform::display::Texture>& picture) {
    return AppWorld::find<ToggleButton>(
        container, [&picture](const ToggleButton& b) { return picture && b.upStateNormal == picture; });
}

// The settings' two switches, sound effects first. The game's art swaps their
// pictures: the sound effects' switch shows the "sound" picture, the music's
// the "sfx" one.
std::pair<std::shared_ptr<ToggleButton>, std::shared_ptr<ToggleButton>> muteSwitches(
    const SettingsView& settings) {
    auto menu = TextureBundle::get<textures::MenuTextures>();
    return {toggle(settings, menu->soundOnUpButton()), toggle(settings, menu->sfxOnUpButton())};
}

template <class Card>
std::shared_ptr<Card> card(PickerView& picker, std::size_t index) {
    const auto& cards = picker.dataRenderer->renderers;
    return index < cards.size() ? std::dynamic_pointer_cast<Card>(cards[index]) : nullptr;
}

// What the recording audio back end was asked since a mark: the sounds that
// were audible at some moment (played, or raised, above volume 0), and what
// sounds now.
class Ears {
public:
    // Listens to whichever application runs in the world.
    explicit Ears(const std::unique_ptr<AppWorld>& w) : w_(w) {}
    void mark() { mark_ = w_->audio().calls().size(); }

    // Names (the sound's name as played) of the sounds heard since the mark.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        std::map<int, std::string> onChannel;
        const auto& calls = w_->audio().calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            std::istringstream line(calls[i]);
            std::string verb, name, on, from, loops, volumeWord;
            int channel = -1;
            double startMs = 0, volume = 0;
            int loopCount = 0;
            line >> verb;
            if (verb == "play") {
                line >> name >> on >> channel >> from >> startMs >> loops >> loopCount >> volumeWord >>
                    volume;
                onChannel[channel] = name;
            } else if (verb == "volume") {
                line >> channel >> volume;
                name = onChannel[channel];
            } else {
                continue;
            }
            if (i >= mark_ && volume > 0) out.push_back(name);
        }
        return out;
    }
    bool heardAny() const { return !heard().empty(); }
    bool heard(std::string_view fragment) const {
        for (const auto& name : heard())
            if (name.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Whether a sound of that name plays now at a volume above 0.
    bool sounding(std::string_view fragment) const {
        std::map<int, std::string> onChannel;
        for (const auto& call : w_->audio().calls()) {
            std::istringstream line(call);
            std::string verb, name, on;
            int channel = -1;
            line >> verb;
            if (verb == "play") {
                line >> name >> on >> channel;
                onChannel[channel] = name;
            } else if (verb == "stop") {
                line >> channel;
                onChannel.erase(channel);
            }
        }
        for (const auto& [channel, name] : onChannel)
            if (name.find(fragment) != std::string::npos && w_->audio().channelVolume(channel) > 0)
                return true;
        return false;
    }

private:
    const std::unique_ptr<AppWorld>& w_;
    std::size_t mark_ = 0;
};

const std::string MENU_MUSIC(sounds::MenuMusicLodexClass::QUALIFIED_NAME);
const std::string GAME_MUSIC(sounds::GameMusicLodexClass::QUALIFIED_NAME);
constexpr std::string_view CLICK = "click";

std::shared_ptr<model::Room> room(AppWorld& w, std::string_view uid) {
    for (const auto& r : w.model().roomList())
        if (r->uid == uid) return r;
    return nullptr;
}

// The toy levels of the first room, in card order.
std::shared_ptr<model::Level> toyLevel(AppWorld& w, std::size_t k) {
    auto levels = room(w, "roomOne")->levelList();
    return k + 1 < levels.size() ? levels[k + 1] : nullptr;
}

// The test's generator: a paper box at every tick of the level; an opened box
// holds a toy part while one is still to be collected and none is falling,
// the first one always and later ones with a chance that regrows over two
// seconds after each collected part; candies otherwise.
std::shared_ptr<ClassFactory> scriptedGenerator() {
    auto generator = std::make_shared<ClassFactory>(classOf<factories::LevelFactory>());
    auto slot = [&](const char* name, Values settings) {
        generator->set(name, std::make_shared<ClassFactory>(classOf<Randomizer>(), std::move(settings)));
    };
    slot("paperBoxRandomizer", Values{1.0, 1.0, 1.0, 1.0, Randomizer::UNLIMITED, 1.0});
    slot("giftPartRandomizer", Values{1.0, 0.0, 1.0, 0.0, Randomizer::UNLIMITED, 2.0});
    return generator;
}

GameView& playScreen(AppWorld& w) {
    return *w.view<GameView>("game");
}

// Whether the game clock runs (it stands while paused, while a hint shows and
// after the end).
bool clockRuns(AppWorld& w) {
    return w.app().lumoraInstance()->juggler().contains(playScreen(w).juggler);
}

// The falling items of the play screen, as the player sees them.
std::vector<std::shared_ptr<GameItem>> fallingItems(AppWorld& w) {
    std::vector<std::shared_ptr<GameItem>> out;
    auto& layer = *playScreen(w).gameContainer;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto item = std::dynamic_pointer_cast<GameItem>(layer.getChildAt(i)); item && item->isActive())
            out.push_back(std::move(item));
    return out;
}

bool onScreen(const GameItem& item) {
    const auto b = item.getBounds(nullptr);
    const double y = b.y + b.height / 2;
    return y > 0 && y < HEIGHT;
}

// The hint whose bubble holds the play now, or null.
std::shared_ptr<help::HelpView> shownHint(AppWorld& w) {
    return AppWorld::find<help::HelpView>(*playScreen(w).helpContainer, [](const help::HelpView& hint) {
        return hint.state() == help::HelpView::State::Shown;
    });
}

// A hint that holds the play is dismissed by a touch half a second after it
// shows; its index, or -1 when none showed.
int dismissHint(AppWorld& w) {
    auto hint = shownHint(w);
    if (!hint || w.popUp() != "") return -1;
    w.advance(help::HelpView::ARMING_SEC * 1000 + 100);
    w.tap(*playScreen(w).helpContainer);
    EXPECT_EQ(hint->state(), help::HelpView::State::Released) << "hint " << hint->index;
    return hint->index;
}

// Runs the virtual clock in frames until the condition holds (at most maxMs).
bool waitUntil(AppWorld& w, const std::function<bool()>& condition, double maxMs) {
    const double until = w.nowMs() + maxMs;
    while (!condition() && w.nowMs() < until) w.rt().runFrames(1);
    return condition();
}

struct Taps {
    int boxes = 0, parts = 0, candies = 0;
    std::vector<int> hints;  // the indices of the hints dismissed, in order
};

// Plays the level on show as a player would until it ends (or maxMs pass):
// each frame a hint that holds the play is dismissed, or else one falling
// item on the screen is tapped, the toy parts first, then the candies, then
// the box nearest the bottom.
Taps playToTheEnd(AppWorld& w, double maxMs) {
    Taps taps;
    auto& game = playScreen(w);
    const double until = w.nowMs() + maxMs;
    while (game.isPlaying() && w.nowMs() < until) {
        if (const int hint = dismissHint(w); hint >= 0) {
            taps.hints.push_back(hint);
            continue;
        }
        std::shared_ptr<GameItem> target;
        int rank = 0;
        for (const auto& item : fallingItems(w)) {
            if (!onScreen(*item)) continue;
            const int r = item->isKindOf(ItemClasses::GIFT_PART) ? 3
                          : item->isKindOf(ItemClasses::CANDY)   ? 2
                          : item->isKindOf(ItemClasses::BOX)     ? 1
                                                                 : 0;
            if (r > rank || (r == rank && r > 0 && item->y() > target->y())) target = item, rank = r;
        }
        if (!target) {
            w.rt().runFrames(1);
            continue;
        }
        (rank == 3 ? taps.parts : rank == 2 ? taps.candies : taps.boxes) += 1;
        w.tap(*target);
    }
    return taps;
}

// Waits, touching nothing but the hints, until the level on show ends.
void waitToTheEnd(AppWorld& w, double maxMs) {
    const double until = w.nowMs() + maxMs;
    while (playScreen(w).isPlaying() && w.nowMs() < until)
        if (dismissHint(w) < 0) w.advance(100);
}

nlohmann::json storedSave(const std::string& key) {
    platform::runtime::KeyValueStore::resetForTests();  // read the file, as the next run will
    auto store = platform::runtime::KeyValueStore::open(std::string(model::Model::STORE_NAME));
    return store->data().value(key, nlohmann::json());
}

std::string currentLocale() {
    auto bundle = gaming::locale::LocaleManager::getInstance()->currentBundle();
    return bundle ? bundle->locale() : "";
}

TEST(PlayThrough, AFirstRunFromTheSplashToTheResultsAndASecondRunOnTheSameSave) {
    Walk walk;
    std::string storage;
    auto w = std::make_unique<AppWorld>(test::AppWorldOptions{.toMenu = false});
    Ears ears(w);
    // The catalogues of the application running now.
    auto menuTextures = [] { return TextureBundle::get<textures::MenuTextures>(); };
    auto commonTextures = [] { return TextureBundle::get<textures::CommonTextures>(); };
    auto gameTextures = [] { return TextureBundle::get<textures::GameTextures>(); };
    auto tapButton = [&](const platform::display::Sprite& screen,
                         const std::shared_ptr<platform::display::Texture>& picture) {
        auto button = AppWorld::button(screen, picture);
        ASSERT_NE(button, nullptr);
        w->tap(*button);
    };
    auto tapCard = [&](PickerView& picker, std::size_t index) {
        const auto& cards = picker.dataRenderer->renderers;
        ASSERT_LT(index, cards.size());
        w->tap(dynamic_cast<platform::display::DisplayObject&>(*cards[index]));
    };
    auto loadingText = [&] {
        auto loading = w->shown<LoadingView>();
        auto text = loading.empty() ? nullptr : AppWorld::find<TextField>(*loading.back());
        return text ? text->textLocalized() : std::string("(no loading view)");
    };
    Taps firstPlay;

    walk.step("the company splash", [&] {
        ASSERT_EQ(w->app().numChildren(), 1);
        EXPECT_NE(splashShown<splash::CompanySplash>(*w), nullptr);
        w->rt().runFrames(2);
        auto puzzle = splashShown<splash::GameSplashPuzzle>(*w);
        ASSERT_NE(puzzle, nullptr) << "added, not yet shown";
        EXPECT_EQ(puzzle->alpha(), 0);
        w->advance(1000);
        EXPECT_EQ(splashShown<splash::CompanySplash>(*w), nullptr);
        EXPECT_EQ(puzzle->alpha(), 1);
    });

    walk.step("the puzzle splash and its tap prompt", [&] {
        w->reachTapPrompt();
        auto puzzle = splashShown<splash::GameSplashPuzzle>(*w);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(puzzle->state(), splash::GameSplashPuzzle::State::Prompting);
        EXPECT_EQ(w->current(), "menu") << "built behind the splash";
        expectScreen(*w, "splash");
    });

    walk.step("a tap ends the splash on the menu", [&] {
        w->tapThroughSplash();
        EXPECT_EQ(splashShown<splash::GameSplashPuzzle>(*w), nullptr);
        EXPECT_EQ(w->current(), "menu");
        EXPECT_TRUE(storedSave("startDate").is_string()) << "the splash's end saves the first run's date";
        auto menu = w->view<MenuView>("menu");
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(textStarting(*menu, "00"), nullptr) << "the score badge";
        w->advance(w->firstMenuMs + 2100 - w->nowMs());
        EXPECT_TRUE(ears.sounding(MENU_MUSIC)) << "two seconds after the menu";
        expectScreen(*w, "menu");
    });

    walk.step("the room list", [&] {
        ears.mark();
        tapButton(*w->view<MenuView>("menu"), menuTextures()->playUpButton());
        EXPECT_TRUE(ears.heard(CLICK));
        EXPECT_STREQ(AppWorld::changeName(w->changeShown("rooms")), "through loading");
        EXPECT_TRUE(loadingText().starts_with("Loading")) << loadingText();
        w->settle();
        w->advance(600);  // the glide to the first room
        ASSERT_EQ(w->current(), "rooms");
        auto rooms = w->view<RoomsView>("rooms");
        EXPECT_EQ(rooms->headerLabel->textLocalized(), "Your score");
        EXPECT_EQ(rooms->headerValue->text(), "x 00");
        auto roomTwo = card<RoomItemRenderer>(*rooms, 2);
        ASSERT_NE(roomTwo, nullptr);
        EXPECT_TRUE(roomTwo->lock->visible()) << "2014 is locked";
        auto more = card<RoomMoreItemRenderer>(*rooms, 3);
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->text->textLocalized(), "MORE rooms coming soon!");
        expectScreen(*w, "rooms");
    });

    walk.step("the first level list", [&] {
        auto roomOne = card<RoomItemRenderer>(*w->view<RoomsView>("rooms"), 1);
        ASSERT_NE(roomOne, nullptr);
        w->tap(*roomOne);
        EXPECT_STREQ(AppWorld::changeName(w->changeShown("roomOne")), "through black");
        w->settle();
        w->advance(600);
        ASSERT_EQ(w->current(), "roomOne");
        auto levels = w->view<LevelsView>("roomOne");
        auto first = card<LevelItemRenderer>(*levels, 1);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->lock->visible());
        EXPECT_EQ(first->scoreText->text(), "x 00");
        EXPECT_EQ(first->description->textLocalized(), "Best Score");
        auto second = card<LevelItemRenderer>(*levels, 2);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->lock->visible());
        expectScreen(*w, "levels");
    });

    walk.step("the play screen", [&] {
        auto first = card<LevelItemRenderer>(*w->view<LevelsView>("roomOne"), 1);
        ASSERT_EQ(first->level(), toyLevel(*w, 0));
        first->level()->levelFactory = scriptedGenerator();
        w->tap(*first);
        EXPECT_STREQ(AppWorld::changeName(w->changeShown("game")), "through loading");
        EXPECT_FALSE(ears.sounding(MENU_MUSIC)) << "stopped when play is asked for";
        // The play starts when the screen joins the stage (views are built on first use).
        for (int frames = 0; frames < 300 && w->shown<GameView>().empty(); ++frames) w->rt().runFrames(1);
        ASSERT_FALSE(w->shown<GameView>().empty());
        auto& game = playScreen(*w);
        ASSERT_TRUE(game.isPlaying());
        EXPECT_TRUE(ears.sounding(GAME_MUSIC));
        auto countdown = textStarting(game, "Time: ");
        ASSERT_NE(countdown, nullptr);
        const auto limitSec = std::uint32_t(first->level()->timeLimit / 1000);
        EXPECT_THAT(countdown->textLocalized(), testing::AnyOf("Time: " + twoDigits(limitSec) + ":0",
                                                               "Time: " + twoDigits(limitSec - 1) + ":9"))
            << "the full time, or a frame less";
        EXPECT_NE(textStarting(game, "00"), nullptr) << "the candy counter";
        w->settle();
        ASSERT_EQ(w->current(), "game");
        // The first paper box brings its hint, whose bubble holds the clock.
        ASSERT_TRUE(waitUntil(
            *w, [&] { return shownHint(*w) != nullptr; }, 3000));
        EXPECT_FALSE(clockRuns(*w));
        EXPECT_EQ(dismissHint(*w), help::HelpView::PAPER_BOX);
        EXPECT_TRUE(clockRuns(*w));
        w->advance(1000);
        EXPECT_FALSE(fallingItems(*w).empty()) << "a box at every tick";
        expectScreen(*w, "play");
    });

    walk.step("pause and resume", [&] {
        auto& game = playScreen(*w);
        tapButton(game, gameTextures()->pauseUpButton());
        ASSERT_EQ(w->popUp(), "pause");
        EXPECT_STREQ(AppWorld::changeName(w->changeShown("pause")), "instant");
        auto countdown = textStarting(game, "Time: ");
        ASSERT_NE(countdown, nullptr);
        const std::string frozen = countdown->textLocalized();
        w->advance(3000);
        EXPECT_EQ(countdown->textLocalized(), frozen) << "the countdown stands while paused";
        expectScreen(*w, "pause");
        tapButton(*w->view<dialogs::PausePopUpView>("pause"), gameTextures()->continueUpButton());
        EXPECT_EQ(w->popUp(), "");
        w->advance(500);
        EXPECT_NE(countdown->textLocalized(), frozen) << "and runs again";
    });

    walk.step("the first level, won by opening boxes and collecting every part", [&] {
        auto level = toyLevel(*w, 0);
        std::shared_ptr<GameItem> box;
        for (const auto& item : fallingItems(*w))
            if (onScreen(*item) && item->isKindOf(ItemClasses::BOX) && (!box || item->y() > box->y()))
                box = item;
        ASSERT_NE(box, nullptr);
        w->tap(*box);
        EXPECT_FALSE(box->isActive()) << "a paper box opens at the first tap";
        int parts = 0;
        for (const auto& item : fallingItems(*w)) parts += item->isKindOf(ItemClasses::GIFT_PART);
        EXPECT_EQ(parts, 1) << "the first box opened holds a toy part";
        firstPlay = playToTheEnd(*w, 60000);
        EXPECT_EQ(playScreen(*w).playState(), GameView::PlayState::Completed)
            << firstPlay.boxes << " boxes and " << firstPlay.parts << " parts tapped";
        EXPECT_TRUE(level->completed->value());
        EXPECT_EQ(level->openedParts.size(), level->parts.size()) << "every toy part collected";
        EXPECT_THAT(firstPlay.hints, testing::ElementsAre(help::HelpView::GIFT_PART))
            << "the toy part's hint, once";
        EXPECT_GT(firstPlay.candies, 0);
        EXPECT_GT(level->score, 0u) << "the candies collected";
        EXPECT_EQ(level->score, playScreen(*w).candiesCount());
        EXPECT_GT(level->remainingTime, 0u);
        // The toy's pulse, then the result screen through black.
        ASSERT_TRUE(waitUntil(
            *w, [&] { return w->current() == "score" && !w->navigator().isChanging(); }, 5000))
            << w->current();
    });

    walk.step("the result of the win", [&] {
        auto level = toyLevel(*w, 0);
        auto result = w->view<GameScoreView>("score");
        EXPECT_EQ(result->levelStatusTxt->textLocalized(), "Level Completed!");
        w->advance(2500);  // the count
        const auto total = GameScoreView::totalScore(*level);
        EXPECT_EQ(total, level->score + std::uint32_t(std::lround(level->remainingTime / 1000.0)));
        EXPECT_EQ(result->levelScoreTxt->text(), "x " + twoDigits(total));
        EXPECT_EQ(level->bestScore->value(), total);
        EXPECT_FALSE(toyLevel(*w, 1)->locked->value()) << "the next level opens";
        expectScreen(*w, "result");
    });

    walk.step("back to the menu through the first level list", [&] {
        auto result = w->view<GameScoreView>("score");
        w->tap(*result->menuButton);
        w->settle();
        w->advance(600);
        ASSERT_EQ(w->current(), "roomOne");
        auto levels = w->view<LevelsView>("roomOne");
        const auto best = toyLevel(*w, 0)->bestScore->value();
        EXPECT_EQ(card<LevelItemRenderer>(*levels, 1)->scoreText->text(), "x " + twoDigits(best));
        EXPECT_FALSE(card<LevelItemRenderer>(*levels, 2)->lock->visible());
        tapButton(*levels, commonTextures()->backUpButton());
        w->settle();
        ASSERT_EQ(w->current(), "rooms");
        w->back();
        w->settle();
        ASSERT_EQ(w->current(), "menu");
        EXPECT_EQ(w->popUp(), "") << "no rate pop-up within the first 90 s";
    });

    walk.step("both mute switches silence effects and music", [&] {
        tapButton(*w->view<MenuView>("menu"), menuTextures()->settingsUpButton());
        w->settle();
        ASSERT_EQ(w->current(), "settings");
        auto [sounds, music] = muteSwitches(*w->view<SettingsView>("settings"));
        ASSERT_TRUE(sounds && music);
        EXPECT_TRUE(ears.sounding(MENU_MUSIC));
        w->tap(*sounds);
        w->tap(*music);
        w->advance(1100);  // the music's fade
        EXPECT_TRUE(w->model().muteSounds());
        EXPECT_TRUE(w->model().muteMusic());
        EXPECT_FALSE(ears.sounding(MENU_MUSIC)) << "faded out";
        ears.mark();
        w->tap(*music);  // on, and off again: each tap clicks, unheard
        w->tap(*music);
        w->advance(1100);
        EXPECT_FALSE(ears.heard(CLICK)) << testing::PrintToString(ears.heard());
        EXPECT_TRUE(w->model().muteMusic());
        EXPECT_FALSE(ears.sounding(MENU_MUSIC)) << "faded out again";
    });

    walk.step("Russian: the menu, the cards and the play screen", [&] {
        auto settings = w->view<SettingsView>("settings");
        w->tap(*toggle(*settings, menuTextures()->langRuUpButton()));
        w->advance(100);  // the table is read
        ASSERT_EQ(currentLocale(), "ru");
        tapButton(*settings, commonTextures()->backUpButton());
        w->settle();
        ASSERT_EQ(w->current(), "menu");
        w->back();
        w->settle();
        ASSERT_EQ(w->popUp(), "exit");
        EXPECT_NE(textStarting(*w->view<dialogs::ExitPopupView>("exit"), "Вы действительно хотите выйти?"),
                  nullptr);
        w->back();
        w->settle();
        ASSERT_EQ(w->popUp(), "");

        tapButton(*w->view<MenuView>("menu"), menuTextures()->playUpButton());
        EXPECT_TRUE(loadingText().starts_with("Загрузка")) << loadingText();
        w->settle();
        w->advance(600);
        auto rooms = w->view<RoomsView>("rooms");
        EXPECT_EQ(rooms->headerLabel->textLocalized(), "Результат");
        EXPECT_EQ(card<RoomMoreItemRenderer>(*rooms, 3)->text->textLocalized(),
                  "Больше уровней уже очень скоро!");
        tapCard(*rooms, 1);
        w->settle();
        w->advance(600);
        ASSERT_EQ(w->current(), "roomOne");
        auto second = card<LevelItemRenderer>(*w->view<LevelsView>("roomOne"), 2);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->description->textLocalized(), "Результат");
        ears.mark();
        w->tap(*second);
        w->settle();
        ASSERT_EQ(w->current(), "game");
        EXPECT_NE(textStarting(playScreen(*w), "Время: "), nullptr);
    });

    walk.step("deactivation in the middle of the second level", [&] {
        w->advance(5000);
        EXPECT_FALSE(ears.heardAny()) << "muted: " << testing::PrintToString(ears.heard());
        auto countdown = textStarting(playScreen(*w), "Время: ");
        ASSERT_NE(countdown, nullptr);
        w->rt().runtime().simulateDeactivate();
        w->advance(0);
        EXPECT_EQ(w->popUp(), "pause");
        const std::string frozen = countdown->textLocalized();
        w->advance(3000);
        EXPECT_EQ(countdown->textLocalized(), frozen);
        EXPECT_EQ(storedSave("locale"), "ru") << "saved at the deactivation";
        storage = w->rt().storageDir();
        // The system ends the application in the background: nothing more is saved.
    });

    w.reset();
    w = std::make_unique<AppWorld>(test::AppWorldOptions{.storageDir = storage});

    walk.step("a second run finds the save as it was", [&] {
        EXPECT_EQ(w->current(), "menu");
        EXPECT_EQ(currentLocale(), "ru");
        EXPECT_TRUE(w->model().muteSounds());
        EXPECT_TRUE(w->model().muteMusic());
        auto& mixer = *emberlith::core::Emberlith::current()->audioMixer();
        w->advance(1100);
        EXPECT_EQ(mixer.sfxVolume(), 0);
        EXPECT_EQ(mixer.musicVolume(), 0);
        auto first = toyLevel(*w, 0);
        EXPECT_TRUE(first->everCompleted->value());
        EXPECT_GT(first->bestScore->value(), 0u);
        EXPECT_FALSE(toyLevel(*w, 1)->locked->value());
        EXPECT_TRUE(toyLevel(*w, 2)->locked->value());
        EXPECT_EQ(w->model().totalScore->value(), first->bestScore->value());
        EXPECT_FALSE(w->model().showHelp.at(0)) << "the paper box's hint was shown";
        EXPECT_FALSE(w->model().showHelp.at(1)) << "the toy part's hint was shown";
        EXPECT_TRUE(w->model().showHelp.at(2)) << "no wooden box came";
    });

    walk.step("the second level, lost to the countdown", [&] {
        ears.mark();
        tapButton(*w->view<MenuView>("menu"), menuTextures()->playUpButton());
        w->settle();
        w->advance(600);
        tapCard(*w->view<RoomsView>("rooms"), 1);
        w->settle();
        w->advance(600);
        ASSERT_EQ(w->current(), "roomOne");
        tapCard(*w->view<LevelsView>("roomOne"), 2);
        w->settle();
        ASSERT_EQ(w->current(), "game");
        auto level = toyLevel(*w, 1);
        waitToTheEnd(*w, level->timeLimit + 5000);
        EXPECT_EQ(playScreen(*w).playState(), GameView::PlayState::Failed);
        EXPECT_NE(textStarting(playScreen(*w), "Время: 00:0"), nullptr);
        // The countdown's pulse, then the result screen through black.
        ASSERT_TRUE(waitUntil(
            *w, [&] { return w->current() == "score" && !w->navigator().isChanging(); }, 5000))
            << w->current();
        auto result = w->view<GameScoreView>("score");
        EXPECT_EQ(result->levelStatusTxt->textLocalized(), "Неудача!");
        EXPECT_FALSE(level->completed->value());
        EXPECT_TRUE(toyLevel(*w, 2)->locked->value()) << "a failure opens nothing";
        EXPECT_FALSE(ears.heardAny()) << "muted: " << testing::PrintToString(ears.heard());
    });

    walk.step("English again: the cards and the result", [&] {
        w->back();  // the result's back key: the menu
        w->settle();
        ASSERT_EQ(w->current(), "menu");
        if (w->popUp() == "rate") {  // once the application has run 90 s
            w->back();
            w->settle();
        }
        tapButton(*w->view<MenuView>("menu"), menuTextures()->settingsUpButton());
        w->settle();
        auto settings = w->view<SettingsView>("settings");
        w->tap(*toggle(*settings, menuTextures()->langEngUpButton()));
        w->advance(100);
        ASSERT_EQ(currentLocale(), "en");
        EXPECT_EQ(w->view<GameScoreView>("score")->levelStatusTxt->textLocalized(), "Level Failed!");
        EXPECT_EQ(card<LevelItemRenderer>(*w->view<LevelsView>("roomOne"), 1)->description->textLocalized(),
                  "Best Score");
        EXPECT_EQ(w->view<RoomsView>("rooms")->headerLabel->textLocalized(), "Your score");
    });

    walk.step("the switches on again: effects and music are heard", [&] {
        auto settings = w->view<SettingsView>("settings");
        auto [sounds, music] = muteSwitches(*settings);
        ASSERT_TRUE(sounds && music);
        ears.mark();
        w->tap(*music);
        EXPECT_FALSE(ears.heard(CLICK)) << "the music's switch clicks, unheard";
        w->tap(*sounds);
        EXPECT_TRUE(ears.heard(CLICK)) << "the sound effects' switch clicks, heard";
        w->advance(1100);
        EXPECT_FALSE(w->model().muteSounds());
        EXPECT_FALSE(w->model().muteMusic());
        ears.mark();
        tapButton(*settings, commonTextures()->backUpButton());
        EXPECT_TRUE(ears.heard(CLICK));
        w->settle();
        w->advance(2500);
        EXPECT_TRUE(ears.sounding(MENU_MUSIC));
    });
}

}  // namespace
}  // namespace corvath::games::brambletap
