// The application's robustness: the whole game on the headless runtime and the
// virtual clock, driven for thousands of steps by a seeded random "monkey":
// taps at random points and on what can be touched, double taps, drags and
// swipes, a second finger, the back key, deactivation and activation, GPU
// context losses, stage resizes and random waits. A crash, a sanitizer
// report, an exception out of the loop or a stuck screen fails the run; the
// failure names the seed and the step, and the last actions before it.
//
// The suite runs three fixed seeds of 200 steps. More seeds and steps, with
// what each reached and logged, and every action as it is taken:
//   MONKEY_SEEDS=40 MONKEY_FIRST_SEED=100 MONKEY_STEPS=3000 MONKEY_REPORT=1 game_tests
//   --gtest_filter='*AppMonkey*'
// (MONKEY_TRACE=1 also prints each action and each logged line as they come.)
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/Level.h"
#include "game/model/Room.h"
#include "game/views/AppWorld.h"
#include "game/views/BlackView.h"
#include "game/views/LoadingView.h"
#include "game/views/game/GameItem.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/KeyboardEvent.h"

namespace corvath::games::brambletap {
namespace {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::runtime::PointerPhase;
using test::AppWorld;

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class Monkey {
public:
    Monkey(std::uint64_t seed, int steps) : seed_(seed), steps_(steps), rng_(seed) {}

    // Runs the steps; returns a description of the first fault, or "".
    std::string run() {
        try {
            start();
            for (step_ = 0; step_ < steps_; ++step_) {
                act();
                if (auto fault = check(); !fault.empty()) return describe(fault);
            }
            finish();
        } catch (const std::exception& e) {
            return describe(std::string("exception: ") + e.what());
        } catch (...) {
            return describe("unknown exception");
        }
        return "";
    }

    const std::set<std::string>& screens() const { return screens_; }
    const std::map<std::string, int>& logLines() const { return logLines_; }
    int restarts() const { return restarts_; }

private:
    std::string describe(const std::string& fault) {
        std::ostringstream out;
        out << "seed " << seed_ << ", step " << step_ << ": " << fault << "\n  last actions:";
        for (const auto& a : recent_) out << "\n    " << a;
        return out.str();
    }

    void note(std::string action) {
        if (std::getenv("MONKEY_TRACE"))
            std::cerr << "[monkey " << seed_ << ":" << step_ << "] " << action << "\n";
        recent_.push_back(std::move(action));
        if (recent_.size() > 12) recent_.pop_front();
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return real(0, 1) < p; }

    void start() {
        test::AppWorldOptions options;
        options.toMenu = chance(0.7);
        options.storageDir = storage_;
        // Phones of several sizes and shapes, one per seed (a second run keeps it).
        static constexpr int sizes[][2] = {{384, 512}, {384, 512}, {320, 480},
                                           {360, 640}, {240, 320}, {450, 600}};
        if (!sized_) size_ = pick(0, int(std::size(sizes)) - 1), sized_ = true;
        options.width = sizes[size_][0];
        options.height = sizes[size_][1];
        w_ = std::make_unique<AppWorld>(options);
        storage_ = w_->rt().storageDir();
        width_ = options.width;
        height_ = options.height;
        active_ = true;
        held_ = false;
        shownAtMs_ = w_->nowMs();
    }

    // The application exited (the exit pop-up's yes): a new run on the same save.
    void restart() {
        collectLog();
        note("restart on the same save");
        w_.reset();
        ++restarts_;
        start();
    }

    void finish() {
        if (!active_) w_->rt().runtime().simulateActivate();
        if (held_) platform::display::GpuSurface::instance().holdContextRecreation(false);
        w_->advance(3000);
        collectLog();
    }

    void collectLog() {
        if (!w_) return;
        for (const auto& line : w_->log.lines()) {
            std::string shape;  // the line with each run of digits as one N
            for (const char c : line)
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    shape += c;
                else if (shape.empty() || shape.back() != 'N')
                    shape += 'N';
            ++logLines_[shape];
        }
        w_->log.clear();
        traced_ = 0;
    }

    void pointer(int id, PointerPhase phase, Point at) {
        w_->rt().runtime().injectPointer({.id = id, .phase = phase, .x = at.x, .y = at.y});
    }

    Point randomPoint() { return {real(-10, width_ + 10), real(-10, height_ + 10)}; }

    // Every object on the GPU list that takes touches now: visible and
    // touchable with its ancestors, listening to "touch" (buttons, cards,
    // boxes, pop-ups' parts) or a falling item, its middle on the stage.
    std::vector<std::shared_ptr<DisplayObject>> touchables() {
        std::vector<std::shared_ptr<DisplayObject>> out;
        auto* gpu = w_->app().lumoraInstance();
        auto root = gpu ? gpu->root() : nullptr;
        if (root) collect(root, out);
        return out;
    }

    void collect(const std::shared_ptr<DisplayObject>& object,
                 std::vector<std::shared_ptr<DisplayObject>>& out) {
        if (!object->visible() || !object->touchable()) return;
        if (object->hasEventListener(platform::display::TouchEvent::kType) ||
            std::dynamic_pointer_cast<views::game::GameItem>(object)) {
            const auto at = middleOf(*object);
            if (at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_) out.push_back(object);
        }
        if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(object))
            for (int i = 0; i < sprite->numChildren(); ++i) collect(sprite->getChildAt(i), out);
    }

    Point middleOf(const DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    // The object's class name without its namespaces.
    static std::string nameOf(const DisplayObject& object) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
        const std::string name = status == 0 && readable ? readable.get() : typeid(object).name();
        const auto last = name.rfind("::");
        return last == std::string::npos ? name : name.substr(last + 2);
    }

    void tapAt(Point at, int framesBetween = 0) {
        pointer(0, PointerPhase::Began, at);
        if (framesBetween) w_->rt().runFrames(framesBetween);
        pointer(0, PointerPhase::Ended, at);
        w_->rt().runFrames(1);
    }

    void wait(double ms) { w_->advance(ms); }

    void act() {
        int roll = pick(0, 99);
        if (roll < 59 && navigator() && w_->popUp() == "exit" && chance(0.85)) roll = 60;  // mostly stay
        if (navigator() && w_->current() == "game" && w_->popUp() == "" && chance(0.6)) {
            playing();
        } else if (roll < 30) {
            auto objects = touchables();
            if (objects.empty()) return act();
            auto target = objects[pick(0, int(objects.size()) - 1)];
            const auto at = middleOf(*target);
            note("tap " + nameOf(*target) + " at " + std::to_string(int(at.x)) + "," +
                 std::to_string(int(at.y)));
            tapAt(at, chance(0.2) ? pick(1, 20) : 0);
        } else if (roll < 42) {
            const auto at = randomPoint();
            note("tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
            tapAt(at);
        } else if (roll < 47) {
            auto objects = touchables();
            const auto at =
                objects.empty() ? randomPoint() : middleOf(*objects[pick(0, int(objects.size()) - 1)]);
            const int gap = pick(0, 3);
            note("double tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " gap " +
                 std::to_string(gap));
            tapAt(at);
            if (gap) w_->rt().runFrames(gap);
            tapAt(at);
        } else if (roll < 57) {
            const auto from = randomPoint();
            const auto to =
                chance(0.5) ? Point{real(-50, width_ + 50), from.y + real(-30, 30)} : randomPoint();
            const int moves = pick(1, 12);
            note("drag from " + std::to_string(int(from.x)) + "," + std::to_string(int(from.y)) + " to " +
                 std::to_string(int(to.x)) + "," + std::to_string(int(to.y)) + " in " +
                 std::to_string(moves));
            pointer(0, PointerPhase::Began, from);
            w_->rt().runFrames(1);
            for (int i = 1; i <= moves; ++i) {
                const double t = double(i) / moves;
                pointer(0, PointerPhase::Moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                if (chance(0.7)) w_->rt().runFrames(1);
            }
            pointer(0, PointerPhase::Ended, to);
            w_->rt().runFrames(1);
        } else if (roll < 59) {
            const auto hold = randomPoint(), tap = randomPoint();
            note("second finger");
            pointer(0, PointerPhase::Began, hold);
            w_->rt().runFrames(1);
            pointer(1, PointerPhase::Began, tap);
            pointer(1, PointerPhase::Ended, tap);
            w_->rt().runFrames(pick(1, 5));
            pointer(0, PointerPhase::Ended, hold);
            w_->rt().runFrames(1);
        } else if (roll < 67) {
            note("back");
            w_->back();
            if (chance(0.2)) w_->back();
        } else if (roll < 70) {
            if (active_) {
                note("deactivate");
                w_->rt().runtime().simulateDeactivate();
            } else {
                note("activate");
                w_->rt().runtime().simulateActivate();
            }
            active_ = !active_;
            w_->advance(0);
        } else if (roll < 72) {
            auto& surface = platform::display::GpuSurface::instance();
            if (held_) {
                note("context back");
                surface.holdContextRecreation(false);
                surface.simulateContextCreate();
                held_ = false;
            } else if (chance(0.5)) {
                note("context lost and held");
                surface.holdContextRecreation(true);
                w_->rt().runtime().simulateRenderReset(platform::runtime::RenderReset::DeviceReset);
                held_ = true;
            } else {
                note("context lost");
                w_->rt().runtime().simulateRenderReset(platform::runtime::RenderReset::DeviceReset);
            }
            w_->advance(0);
        } else if (roll < 73) {
            note("targets reset");
            w_->rt().runtime().simulateRenderReset(platform::runtime::RenderReset::TargetsReset);
            w_->advance(0);
        } else if (roll < 75) {
            const auto full = w_->rt().backend().maxStageSize();
            const int fullW = full.width, fullH = full.height;
            const int wdt = chance(0.5) ? fullW : pick(fullW / 2, fullW),
                      hgt = chance(0.5) ? fullH : pick(fullH / 2, fullH);
            note("resize to " + std::to_string(wdt) + "x" + std::to_string(hgt));
            w_->rt().runtime().resizeStage(wdt, hgt);
            w_->advance(0);
            width_ = w_->rt().stage().stageWidth();
            height_ = w_->rt().stage().stageHeight();
        } else if (roll < 76) {
            if (!unlocked_ && navigator() && chance(0.5)) {
                note("unlock every room and level");
                unlockAll();
            } else {
                note("wait for the end of a change");
                for (int i = 0; i < 200 && navigator() && navigator()->isChanging(); ++i) w_->advance(5);
            }
        } else if (roll < 86) {
            const double ms = real(0, 3000);
            note("wait " + std::to_string(int(ms)) + " ms");
            wait(ms);
        } else if (roll < 97) {
            const int frames = pick(0, 10);
            note("frames " + std::to_string(frames));
            w_->rt().runFrames(frames);
        } else if (roll < 98) {
            oddInput();
        } else if (roll < 99) {
            const double ms = real(5000, 40000);
            note("long wait " + std::to_string(int(ms)) + " ms");
            wait(ms);
        } else if (chance(0.3)) {
            note("quit");
            w_->rt().runtime().simulateQuit();
            w_->advance(0);
        } else {
            note("frames 1");
            w_->rt().runFrames(1);
        }
        if (w_->rt().loop().exiting()) restart();
    }

    // The main view's navigator, or null before the main view or while the GPU list has no root.
    gaming::navigation::ViewNavigator* navigator() {
        try {
            return &w_->navigator();
        } catch (const std::logic_error&) {
            return nullptr;
        }
    }

    // On the play screen: a falling item tapped (a hint's bubble too), or a
    // short wait, so that levels come to their end.
    void playing() {
        std::vector<std::shared_ptr<DisplayObject>> items;
        for (const auto& object : touchables())
            if (std::dynamic_pointer_cast<views::game::GameItem>(object) || chance(0.1))
                items.push_back(object);
        if (items.empty() || chance(0.3)) {
            const double ms = real(0, 800);
            note("play: wait " + std::to_string(int(ms)) + " ms");
            wait(ms);
            return;
        }
        auto target = items[pick(0, int(items.size()) - 1)];
        const auto at = middleOf(*target);
        note("play: tap " + nameOf(*target) + " at " + std::to_string(int(at.x)) + "," +
             std::to_string(int(at.y)));
        tapAt(at);
    }

    // Input the game rarely sees: a lift or a move of a finger that never
    // touched, a burst of back keys in one frame, other keys.
    void oddInput() {
        const auto at = randomPoint();
        switch (pick(0, 3)) {
            case 0:
                note("lift of a finger that never touched");
                pointer(pick(0, 3), PointerPhase::Ended, at);
                break;
            case 1:
                note("move of a finger that never touched");
                pointer(pick(0, 3), PointerPhase::Moved, at);
                break;
            case 2:
                note("back burst");
                for (int i = pick(2, 6); i > 0; --i)
                    w_->rt().runtime().injectKey(platform::runtime::KeyboardEvent::BACK);
                break;
            default:
                note("other keys");
                for (int i = pick(1, 4); i > 0; --i) w_->rt().runtime().injectKey(pick(0, 300));
        }
        w_->rt().runFrames(1);
    }

    void unlockAll() {
        unlocked_ = true;
        for (const auto& room : w_->model().roomList()) {
            room->locked->setValue(false);
            for (const auto& level : room->levelList()) level->locked->setValue(false);
        }
    }

    // A fault other than a crash: the application stuck without a screen.
    std::string check() {
        if (std::getenv("MONKEY_TRACE")) {
            const auto& lines = w_->log.lines();
            for (; traced_ < lines.size(); ++traced_) std::cerr << "  log: " << lines[traced_] << "\n";
        }
        if (!active_ || held_) {
            shownAtMs_ = w_->nowMs();
            return "";
        }
        bool shown = false;
        if (navigator() && w_->mainView().numChildren() > 10)
            return "the main view holds " + std::to_string(w_->mainView().numChildren()) + " children";
        if (auto* nav = navigator()) {
            if (nav->currentViewState && !nav->isChanging()) {
                screens_.insert(nav->currentViewState->name);
                if (auto popUp = nav->currentPopUpState()) screens_.insert(popUp->name);
                auto view = nav->currentViewState->getView();
                shown = view && view->stage() != nullptr && !covered(*nav);
            }
        } else {
            shown = w_->app().numChildren() > 0;  // a splash, before the main view
        }
        if (shown) shownAtMs_ = w_->nowMs();
        if (w_->nowMs() - shownAtMs_ > 20000) {
            std::string state = "no main view";
            if (navigator())
                state = "current \"" + w_->current() + "\", pop-up \"" + w_->popUp() + "\", changing " +
                        std::to_string(navigator()->isChanging());
            return "no screen shown for 20 s (" + state + ")";
        }
        return "";
    }

    // Whether a black view hides the screen: the cover of a context loss or of
    // a reload, or the black or loading view of a transition, left behind.
    bool covered(gaming::navigation::ViewNavigator& nav) {
        if (nav.lostContextView && nav.lostContextView->parent()) return true;
        if (nav.hibernateView && nav.hibernateView->parent()) return true;
        return !w_->shown<views::BlackView>().empty() || !w_->shown<views::LoadingView>().empty();
    }

    std::uint64_t seed_;
    int steps_;
    int step_ = 0;
    std::mt19937_64 rng_;
    std::unique_ptr<AppWorld> w_;
    std::string storage_;
    int width_ = 384, height_ = 512;
    bool active_ = true, held_ = false, unlocked_ = false, sized_ = false;
    int size_ = 0;
    double shownAtMs_ = 0;
    int restarts_ = 0;
    std::size_t traced_ = 0;
    std::deque<std::string> recent_;
    std::set<std::string> screens_;
    std::map<std::string, int> logLines_;
};

// The seeds to run: MONKEY_SEEDS from MONKEY_FIRST_SEED when set, else three fixed ones.
std::vector<int> monkeySeeds() {
    const int count = envInt("MONKEY_SEEDS", 0);
    if (count <= 0) return {2, 5, 12};
    std::vector<int> seeds;
    for (int seed = envInt("MONKEY_FIRST_SEED", 1); int(seeds.size()) < count; ++seed) seeds.push_back(seed);
    return seeds;
}

class AppMonkey : public ::testing::TestWithParam<int> {};

TEST_P(AppMonkey, RandomTouchesKeysAndSystemEventsNeitherCrashNorStrandTheGame) {
    Monkey monkey(std::uint64_t(GetParam()), envInt("MONKEY_STEPS", 200));
    EXPECT_EQ(monkey.run(), "");
    if (std::getenv("MONKEY_REPORT")) {
        std::cerr << "seed " << GetParam() << ": restarts " << monkey.restarts() << ", screens";
        for (const auto& s : monkey.screens()) std::cerr << " " << s;
        std::cerr << "\nlog lines:\n";
        for (const auto& [line, n] : monkey.logLines()) std::cerr << "  " << n << " x " << line << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AppMonkey, ::testing::ValuesIn(monkeySeeds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace corvath::games::brambletap
