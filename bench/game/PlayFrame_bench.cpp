// The busiest play frame against the plainest one. The game itself runs (the
// application, its splash ended by a tap, the first level of the first room
// opened from the screen graph) on the headless runtime at 768 x 1024 and 64
// frames per second, on the virtual clock. The busiest frame has 40 items
// falling (every kind of box, candies and time items, spread over the screen),
// three particle bursts (the fire blast, the snow blast and the toy part's)
// and the backdrop; the plainest has the backdrop alone. Both run the
// level's generator (with a template that spawns nothing, so the count stays
// as set), for a player who has seen every hint, so no bubble stops the play.
//
// One iteration is one frame. The *PlayFrame benchmarks time the CPU time of
// the game's own update: the due timers and timeouts and the frame's steps up
// to the end of the main juggler's advance (the game juggler with the
// countdown, the items and the generator, the particles, the effects, and the
// layout they cause); their frames are not drawn. The *PlayFrameDrawing ones
// time the drawing and presenting of each frame instead (on the software
// renderer). What keeps the scene steady between frames (items started to
// replace those that left, bursts fired again) is not counted. The last line
// gives the busiest frame's times over the plainest one's.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "framework/gaming/binding/Value.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "game/Brambletap.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/views/GameView.h"
#include "game/views/MainView.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/GameJuggler.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/RenderHost.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/VirtualLoop.h"
#include "support/Ratios.h"

namespace {

using corvath::games::brambletap::Brambletap;
using corvath::games::brambletap::factories::GameFactory;
using corvath::games::brambletap::views::GameView;
using corvath::games::brambletap::views::MainView;
using corvath::games::brambletap::views::game::GameItem;
using platform::runtime::FramePhase;
namespace model = corvath::games::brambletap::model;

constexpr int WIDTH = 768, HEIGHT = 1024;
constexpr std::size_t ITEMS = 40;
constexpr int SPAWN_EVERY_FRAMES = 8;    // 40 items over the 5 s of a fall
constexpr int BURSTS_EVERY_FRAMES = 72;  // the longest burst, 1.1 s, fits in
constexpr int WARM_UP_FRAMES = 400;
// Frames timed per repetition: the manual times are a small part of each
// frame's cost, so a fixed count keeps a run short (5 s and 1.5 s of play).
constexpr int UPDATE_FRAMES = 320, DRAWN_FRAMES = 96;

double threadCpuSec() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The generator's template of the played level: every kind in it, none ever
// coming, so each tick still walks the spawn trials and advances every chance.
std::shared_ptr<corvath::gaming::utils::ClassFactory> quietGenerator() {
    using corvath::games::brambletap::factories::LevelFactory;
    using corvath::games::brambletap::factories::support::Randomizer;
    using emberlith::core::utils::classOf;
    auto generator = std::make_shared<corvath::gaming::utils::ClassFactory>(classOf<LevelFactory>());
    for (const auto& slot : LevelFactory::SLOTS)
        generator->set(std::string(slot.name),
                       std::make_shared<corvath::gaming::utils::ClassFactory>(
                           classOf<Randomizer>(),
                           emberlith::core::utils::Values{0.0, 0.0, 0.0, 0.0, Randomizer::UNLIMITED, 1.0}));
    return generator;
}

// The game, started once for the program, on the play screen of the first level.
class Game {
public:
    // Made on first use; main ends it before the process does.
    static std::unique_ptr<Game>& instance() {
        static std::unique_ptr<Game> game;
        return game;
    }
    static Game& get() {
        auto& game = instance();
        if (!game) game.reset(new Game());
        return *game;
    }
    ~Game() {
        play_.reset();
        app_.reset();
        host_.reset();
        runtime_.reset();
        platform::display::GpuSurface::instance().resetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(storage_, ignored);
    }

    GameView& play() { return *play_; }
    // Whether the play's clock runs (no pause, no hint, no end).
    bool running() const {
        return play_->isPlaying() && app_->lumoraInstance()->juggler().contains(play_->juggler);
    }
    platform::runtime::VirtualLoop& loop() { return *loop_; }

    // One frame; its update's and its drawing's CPU seconds.
    struct FrameTimes {
        double updateSec, renderSec;
    };
    FrameTimes frame() {
        const double start = threadCpuSec();
        loop_->runFrames(1);
        const double end = threadCpuSec();
        return {(drawStart_ - start) + (end - drawEnd_), drawEnd_ - drawStart_};
    }

    // Keeps `count` items falling: at first one started every few frames,
    // spreading them over the height; once that many fall, each one that
    // leaves is replaced in the same frame.
    void keepItemsFalling(std::size_t count) {
        const std::size_t now = falling();
        if (now >= count) {
            filled_ = true;
            return;
        }
        if (!filled_ && ++sinceSpawn_ < SPAWN_EVERY_FRAMES) return;
        sinceSpawn_ = 0;
        static const GameFactory::Getter kinds[] = {
            GameFactory::Getter::PaperBox,  GameFactory::Getter::WoodBox,  GameFactory::Getter::MetalBox,
            GameFactory::Getter::EnergyBox, GameFactory::Getter::TNTBox,   GameFactory::Getter::ShieldBox,
            GameFactory::Getter::FadeBox,   GameFactory::Getter::Candy,    GameFactory::Getter::TimePlus,
            GameFactory::Getter::TimeMinus, GameFactory::Getter::SlowTime,
        };
        for (std::size_t tries = 0; tries < std::size(kinds); ++tries) {
            auto item = play_->factory->get(kinds[nextKind_++ % std::size(kinds)]);
            if (!item) continue;  // a kind the pool does not hand out
            item->start();
            return;
        }
    }
    // The three largest bursts, again whenever the longest has ended.
    void keepBurstsPlaying() {
        if (++sinceBursts_ < BURSTS_EVERY_FRAMES) return;
        sinceBursts_ = 0;
        auto& particles = *play_->particleFactory;
        particles.playFireBlast(*play_, WIDTH * 0.25, HEIGHT * 0.3);
        particles.playSnowBlast(*play_, WIDTH * 0.5, HEIGHT * 0.5);
        particles.playPickGiftPart(*play_, WIDTH * 0.75, HEIGHT * 0.7);
    }
    void clearItems() {
        play_->clear();
        filled_ = false;
    }
    // Whether the frames draw the GPU layer (else they only clear).
    void setDrawing(bool drawing) { app_->lumoraInstance()->root()->setVisible(drawing); }

    std::size_t falling() const {
        std::size_t n = 0;
        auto& layer = *play_->gameContainer;
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto* item = dynamic_cast<GameItem*>(layer.getChildAt(i).get()); item && item->isActive())
                ++n;
        return n;
    }

private:
    Game() {
        // A fresh storage folder: every run starts as a first run.
        std::string storage = (std::filesystem::temp_directory_path() / "bt-bench-XXXXXX").string();
        if (!mkdtemp(storage.data())) throw std::runtime_error("no temporary storage folder");
        storage_ = storage;
        setenv("PLATFORM_STORAGE_DIR", storage.c_str(), 1);
        auto loop = std::make_unique<platform::runtime::VirtualLoop>();
        loop_ = loop.get();
        loop_->setFrameRate(64);
        runtime_ = std::make_unique<platform::runtime::Runtime>(
            std::make_unique<platform::runtime::HeadlessBackend>(
                platform::runtime::HeadlessOptions{.width = WIDTH, .height = HEIGHT}),
            std::move(loop));
        platform::display::GpuSurface::instance().resetForTests();
        host_ = std::make_unique<platform::display::RenderHost>(*runtime_);
        runtime_->start([this] { return app_ = std::make_shared<Brambletap>(); });

        // The first loads, the tap on the splash, and the menu.
        for (int ms = 0; ms < 60000 && !mainView(); ms += 5) loop_->advance(5);
        if (!mainView()) throw std::runtime_error("the menu did not come");
        loop_->runFrames(2);
        runtime_->injectPointer({.id = 0, .phase = platform::runtime::PointerPhase::Began, .x = 1, .y = 1});
        runtime_->injectPointer({.id = 0, .phase = platform::runtime::PointerPhase::Ended, .x = 1, .y = 1});
        settle();

        // The first level of the first room, as its card opens it, for a
        // player who has seen every hint (a hint's bubble stops the play).
        auto game = model::Model::getInstance();
        game->showHelp.assign(game->showHelp.size(), false);
        auto room = game->roomList().at(1);
        auto level = room->levelList().at(1);
        level->levelFactory = quietGenerator();
        game->selectedRoom->setValue(corvath::gaming::binding::Value(room));
        room->selectedLevel->setValue(corvath::gaming::binding::Value(level));
        level->start();
        level->timeLimit = 24.0 * 3600 * 1000;  // no end within a run
        mainView()->dispatchEvent(corvath::gaming::events::ViewStateEvent("switchToState", "game"));
        settle();
        for (int i = 0; i < mainView()->numChildren() && !play_; ++i)
            play_ = std::dynamic_pointer_cast<GameView>(mainView()->getChildAt(i));
        if (!play_ || !play_->isPlaying()) throw std::runtime_error("the play screen did not come");

        // After the GPU list's own steps of the phase: the end of the update,
        // the end of the drawing.
        drawStartHook_ = loop_->onFrame(FramePhase::Advance, [this](auto&) { drawStart_ = threadCpuSec(); });
        drawEndHook_ = loop_->onFrame(FramePhase::Present, [this](auto&) { drawEnd_ = threadCpuSec(); });
    }

    MainView* mainView() const {
        auto* gpu = app_ ? app_->lumoraInstance() : nullptr;
        auto* root =
            gpu && gpu->root() ? dynamic_cast<platform::display::Sprite*>(gpu->root().get()) : nullptr;
        for (int i = 0; root && i < root->numChildren(); ++i)
            if (auto* main = dynamic_cast<MainView*>(root->getChildAt(i).get())) return main;
        return nullptr;
    }
    void settle() {
        for (int ms = 0; ms < 60000; ms += 5) {
            loop_->advance(5);
            if (app_->numChildren() == 0 && mainView() && !mainView()->navigator->isChanging()) return;
        }
        throw std::runtime_error("a screen change did not end");
    }

    std::filesystem::path storage_;
    platform::runtime::VirtualLoop* loop_;
    std::unique_ptr<platform::runtime::Runtime> runtime_;
    std::unique_ptr<platform::display::RenderHost> host_;
    std::shared_ptr<Brambletap> app_;
    std::shared_ptr<GameView> play_;
    platform::runtime::Subscription drawStartHook_, drawEndHook_;
    double drawStart_ = 0, drawEnd_ = 0;
    int sinceSpawn_ = 0, sinceBursts_ = BURSTS_EVERY_FRAMES;
    bool filled_ = false;
    std::size_t nextKind_ = 0;
};

enum class Measure { Update, Drawing };

// Frames of the busiest or the plainest scene, timing their update or their
// drawing. Frames that are not drawn run with the GPU layer hidden (the
// frame is then only cleared).
void runFrames(benchmark::State& state, bool busy, Measure measure) {
    auto& game = Game::get();
    auto steady = [&] {
        if (!busy) return;
        game.keepItemsFalling(ITEMS);
        game.keepBurstsPlaying();
    };
    game.setDrawing(false);
    if (!busy) game.clearItems();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        steady();
        game.frame();
    }
    if (!game.running()) {
        state.SkipWithError("the play's clock stands");
        return;
    }
    game.setDrawing(measure == Measure::Drawing);
    double itemsSeen = 0;
    for (auto _ : state) {
        steady();
        const auto times = game.frame();
        state.SetIterationTime(measure == Measure::Update ? times.updateSec : times.renderSec);
        itemsSeen += double(game.falling());
    }
    game.setDrawing(true);
    state.counters["items"] = itemsSeen / double(state.iterations());
}

void BM_BusiestPlayFrame(benchmark::State& state) {
    runFrames(state, true, Measure::Update);
}
void BM_BackdropOnlyPlayFrame(benchmark::State& state) {
    runFrames(state, false, Measure::Update);
}
void BM_BusiestPlayFrameDrawing(benchmark::State& state) {
    runFrames(state, true, Measure::Drawing);
}
void BM_BackdropOnlyPlayFrameDrawing(benchmark::State& state) {
    runFrames(state, false, Measure::Drawing);
}
// Both kinds of benchmark time a fixed count of frames, reporting the fastest
// repetition: the update in microseconds, the drawing in milliseconds.
void updateFrames(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Iterations(UPDATE_FRAMES)->ComputeStatistics("min", bench::fastest);
    b->Unit(benchmark::kMicrosecond);
}
void drawnFrames(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Iterations(DRAWN_FRAMES)->ComputeStatistics("min", bench::fastest);
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BusiestPlayFrame)->Apply(updateFrames);
BENCHMARK(BM_BackdropOnlyPlayFrame)->Apply(updateFrames);
BENCHMARK(BM_BusiestPlayFrameDrawing)->Apply(drawnFrames);
BENCHMARK(BM_BackdropOnlyPlayFrameDrawing)->Apply(drawnFrames);

}  // namespace

int main(int argc, char** argv) {
    const auto name = [](const char* benchmark, int frames) {
        return std::string(benchmark) + "/iterations:" + std::to_string(frames) + "/manual_time";
    };
    const int code =
        bench::runWithRatios(argc, argv,
                             {{"update busiest/backdrop", name("BM_BusiestPlayFrame", UPDATE_FRAMES),
                               name("BM_BackdropOnlyPlayFrame", UPDATE_FRAMES)},
                              {"drawing busiest/backdrop", name("BM_BusiestPlayFrameDrawing", DRAWN_FRAMES),
                               name("BM_BackdropOnlyPlayFrameDrawing", DRAWN_FRAMES)}});
    Game::instance().reset();
    return code;
}
