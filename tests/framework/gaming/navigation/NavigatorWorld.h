#pragma once
// A headless application shell (64 x 96 stage, 64 frames per second, so a
// frame is 15.625 ms) whose GPU root holds a main view with a navigator, as a
// game sets it up. Views made by view() fill themselves with one colour and
// write what they hear into the journal ("a:addingToNavigator",
// "a:removedFromStage"); bundle() makes a fake bundle whose loads the test
// finishes; pixel() reads the composed frame.
//   NavigatorWorld w;
//   w.navigator->addView(w.view("a", RED), "a", w.state("s", {"A"}));
//   w.switchTo("a");
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/AssetState.h"
#include "framework/core/assets/FakeBundle.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/classic/Sprite.h"
#include "framework/gaming/core/GameApplication.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/ViewEvent.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "platform/display/GpuList.h"
#include "support/HeadlessRuntime.h"

namespace corvath::gaming::navigation::test {

using emberlith::core::assets::AssetState;
using emberlith::core::assets::testing::BundleLog;
using emberlith::core::assets::testing::FakeBundle;
using events::ViewEvent;
using events::ViewStateEvent;
using Journal = std::vector<std::string>;
using Names = std::vector<std::string>;

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;
constexpr std::uint32_t MAGENTA = 0xFF00FF;
constexpr double FRAME_MS = 15.625;

class ShellApp : public core::GameApplication {
public:
    ShellApp() { setDesignSize(768, 1024); }
};

// A view of one colour that notes its ViewEvents and stage events.
class TestView : public components::Sprite {
public:
    TestView(std::string name, std::uint32_t color, Journal& journal) : name(std::move(name)) {
        using namespace layouts;
        addElement(std::make_shared<components::Quad>(color), {$width(100)->pct(), $height(100)->pct()});
        for (const char* type : {ViewEvent::ADDING_TO_NAVIGATOR, ViewEvent::ADDED_TO_NAVIGATOR,
                                 ViewEvent::REMOVING_FROM_NAVIGATOR, ViewEvent::REMOVED_FROM_NAVIGATOR,
                                 "addedToStage", "removedFromStage"})
            (void)addEventListener(type, [this, &journal](platform::display::Event& e) {
                journal.push_back(this->name + ":" + e.type());
            });
    }
    std::string name;
};

// The cover shown after a GPU context loss: classic rectangles only.
class LostView : public components::classic::Sprite {
public:
    void setActualSize(double w, double h) override {
        components::classic::Sprite::setActualSize(w, h);
        graphics().clear();
        graphics().beginFill(MAGENTA);
        graphics().drawRect(0, 0, w, h);
        graphics().endFill();
    }
};

struct NavigatorWorld {
    NavigatorWorld() {
        app = rt.start<ShellApp>();
        rt.advance(1000);  // the shell's wait without splashes starts the GPU list
        rt.runFrames(1);   // its context and root
        main = std::make_shared<components::Sprite>();
        navigator = std::make_shared<ViewNavigator>(main.get());
        main->navigator = navigator;
        app->setMainView(main);
    }
    ~NavigatorWorld() {
        main.reset();
        navigator.reset();
        core::GameGlobals::gp_internal::resetForTests();
        core::SingletonLocator::resetForTests();
    }

    ViewState::ViewClass view(const std::string& name, std::uint32_t color = WHITE) {
        return [this, name, color] {
            ++built[name];
            return std::make_shared<TestView>(name, color, journal);
        };
    }
    // A fake bundle class: every call with one name stands for the same bundle.
    std::shared_ptr<FakeBundle> bundle(const std::string& name) {
        auto& log = bundles[name];
        if (!log) log = std::make_shared<BundleLog>();
        return std::make_shared<FakeBundle>(name, log);
    }
    std::shared_ptr<AssetState> state(const std::string& name, const std::vector<std::string>& bundleNames) {
        AssetState::Bundles list;
        for (const auto& b : bundleNames) list.push_back(bundle(b));
        return std::make_shared<AssetState>(name, list);
    }
    BundleLog& log(const std::string& bundleName) { return *bundles.at(bundleName); }
    void finish(const std::string& bundleName) { FakeBundle::finish(log(bundleName)); }

    void send(const char* type, const std::string& stateName = "") {
        main->dispatchEvent(ViewStateEvent(type, stateName));
    }
    void switchTo(const std::string& stateName) { send(ViewStateEvent::SWITCH_TO_STATE, stateName); }
    void open(const std::string& stateName) { send(ViewStateEvent::OPEN_POPUP, stateName); }
    void close(const std::string& stateName) { send(ViewStateEvent::CLOSE_POPUP, stateName); }

    std::shared_ptr<components::Sprite> viewOf(const std::string& stateName) {
        return navigator->getViewState(stateName)->getView();
    }
    bool shows(const std::string& stateName) { return viewOf(stateName)->parent() == main.get(); }
    // What the container holds, bottom first: view names, "cover", "hibernate".
    std::vector<std::string> children() {
        std::vector<std::string> names;
        for (int i = 0; i < main->numChildren(); ++i) {
            auto child = main->getChildAt(i);
            if (auto v = std::dynamic_pointer_cast<TestView>(child))
                names.push_back(v->name);
            else if (child == navigator->poPupCover)
                names.push_back("cover");
            else if (child == navigator->hibernateView)
                names.push_back("hibernate");
            else
                names.push_back("?");
        }
        return names;
    }
    // The journal lines of one view, emptied from the journal.
    Journal heard(const std::string& viewName, bool withStageEvents = false) {
        Journal mine, rest;
        for (auto& line : journal) {
            const bool stageEvent = line.ends_with("Stage");
            (line.starts_with(viewName + ":") && (withStageEvents || !stageEvent) ? mine : rest)
                .push_back(std::move(line));
        }
        journal = std::move(rest);
        return mine;
    }

    // Every view's ViewEvents so far, in order, emptied from the journal.
    Journal viewEvents() {
        Journal events;
        for (auto& line : journal)
            if (!line.ends_with("Stage")) events.push_back(std::move(line));
        journal.clear();
        return events;
    }

    void frames(int count) { rt.runFrames(count); }
    std::uint32_t pixel(int x, int y) {
        rt.display().renderNow();
        return rt.display().readPixels({0, 0, 64, 96})->pixel(x, y) & 0xFFFFFF;
    }
    platform::vector::classic::Sprite& overlay() {
        return *platform::display::GpuList::current()->classicOverlay();
    }

    support::HeadlessRuntime rt{{.width = 64, .height = 96}};
    std::shared_ptr<ShellApp> app;
    std::shared_ptr<components::Sprite> main;
    std::shared_ptr<ViewNavigator> navigator;
    Journal journal;
    std::map<std::string, int> built;
    std::map<std::string, std::shared_ptr<BundleLog>> bundles;
};

}  // namespace corvath::gaming::navigation::test
