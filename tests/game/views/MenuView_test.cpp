/*
 * Checks the menu screen: its score text, what its buttons request or open, and the offers it
 * makes on arriving on the stage. Button tests tap real positions and listen on the view itself,
 * while arrival tests put a menu on the stage repeatedly, directly or by way of settings. The rate
 * offer depends on the running time and a flag in the model, the interstitial on a counter in the
 * model, so the order and number of arrivals decide the results.
 */
#include "game/views/MenuView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWorld.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "game/consts/AppConsts.h"
#include "game/textures/MenuTextures.h"

namespace corvath::games::brambletap::views {
namespace {

using consts::AppConsts;
using emberlith::core::textures::TextureBundle;
using gaming::components::TextField;
using gaming::events::ViewStateEvent;
using test::AppWorld;

// "type state" of each screen request the view makes.
struct Requests {
    // The callbacks capture `this`, so the object has to stay where it was built while its
    // listeners are attached.
    explicit Requests(platform::display::EventDispatcher& view) {
        for (const char* type : {ViewStateEvent::SWITCH_TO_STATE, ViewStateEvent::OPEN_POPUP})
            listeners.emplace_back(view, view.addEventListener(type, [this](platform::events::Event& e) {
                heard.push_back(e.type() + " " + e.as<ViewStateEvent>().state());
            }));
    }
    std::vector<std::string> heard;
    // Declared after `heard` and so destroyed before it: the listeners go while the vector they
    // write to still exists.
    std::vector<platform::events::ScopedListener> listeners;
};

TEST(MenuView, ShowsTheTotalScoreWithAtLeastTwoDigitsAndFollowsIt) {
    AppWorld w;
    auto text = AppWorld::find<TextField>(*w.view<MenuView>("menu"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textLocalized(), "00") << "a total of 0 is written too";
    struct Case {
        std::uint32_t total;
        const char* shown;
    };
    // Totals below 10 gain a leading zero, so 7 reads "07", while 123 keeps its three digits. The
    // final 0 checks the way back from a longer text.
    for (Case c : {Case{7, "07"}, Case{10, "10"}, Case{123, "123"}, Case{0, "00"}}) {
        w.model().totalScore->setValue(c.total);
        EXPECT_EQ(text->textLocalized(), c.shown) << c.total;
    }
}

TEST(MenuView, ActsOnItsButtons) {
    AppWorld w;
    auto menu = w.view<MenuView>("menu");
    auto textures = TextureBundle::get<textures::MenuTextures>();
    Requests requests(*menu);
    struct Case {
        std::shared_ptr<platform::display::Texture> picture;
        // A null request marks a link button, which must open one page in the browser and request
        // no screen; the other buttons must do the reverse.
        const char* request;  // or none
        std::string_view url;
    };
    const Case cases[] = {
        {textures->playUpButton(), "switchToState rooms", ""},
        {textures->settingsUpButton(), "switchToState settings", ""},
        {textures->closeUpButton(), "openPoPup exit", ""},
        {textures->twitterUpButton(), nullptr, AppConsts::TWITTER_URL},
        {textures->facebookUpButton(), nullptr, AppConsts::FACEBOOK_URL},
    };
    for (const Case& c : cases) {
        requests.heard.clear();
        w.rt().browser().clear();
        auto button = AppWorld::button(*menu, c.picture);
        ASSERT_NE(button, nullptr);
        w.tap(*button);
        // The condition matters: a null request must not become a string, so link buttons are
        // named by their address instead.
        SCOPED_TRACE(c.request ? c.request : std::string(c.url));
        if (c.request) {
            EXPECT_EQ(requests.heard, std::vector<std::string>{c.request});
            EXPECT_TRUE(w.rt().browser().opened().empty());
        } else {
            EXPECT_TRUE(requests.heard.empty());
            ASSERT_EQ(w.rt().browser().opened().size(), 1u);
            EXPECT_EQ(w.rt().browser().opened()[0].first, c.url);
            EXPECT_EQ(w.rt().browser().opened()[0].second, "_blank");
        }
        // Lets the change finish, then undoes it, pop-up first, so that the next button is on the
        // stage and can be tapped.
        w.settle();
        if (!w.popUp().empty()) w.request(ViewStateEvent::CLOSE_POPUP, w.popUp());
        if (w.current() != "menu") w.request(ViewStateEvent::SWITCH_TO_STATE, "menu");
        w.settle();
    }
}

TEST(MenuView, HasNoExitButtonOnIos) {
    for (const char* system : {"ios", "android", "desktop"}) {
        SCOPED_TRACE(system);
        AppWorld w({.systemType = system});
        auto exit = AppWorld::button(*w.view<MenuView>("menu"),
                                     TextureBundle::get<textures::MenuTextures>()->closeUpButton());
        // Equality checks both directions: the button must be missing on "ios" and present on the
        // other two systems.
        EXPECT_EQ(exit == nullptr, std::string(system) == "ios");
    }
}

TEST(MenuView, OffersTheRatePopUpOnTheFirstArrivalAfterNinetySecondsOfRunningOnce) {
    AppWorld w({.frameRate = 4});  // a minute and a half of few frames
    // A menu of its own, put on the stage at chosen moments.
    auto menu = std::make_shared<MenuView>();
    Requests requests(*menu);
    struct Arrival {
        double atMs;
        bool offers;
    };
    // The limit is exclusive: at exactly 90,000 ms nothing is offered, one millisecond later the
    // offer comes. At 95,000 ms the time condition still holds, but the offer has been made, so
    // the arrival stays silent.
    for (Arrival a :
         {Arrival{89'999, false}, Arrival{90'000, false}, Arrival{90'001, true}, Arrival{95'000, false}}) {
        // At 4 frames a second the ninety seconds take about 360 frames, which keeps the test
        // short.
        w.advance(a.atMs - w.nowMs());
        requests.heard.clear();
        w.mainView().addElement(menu);
        EXPECT_EQ(requests.heard,
                  a.offers ? std::vector<std::string>{"openPoPup rate"} : std::vector<std::string>{})
            << "at " << a.atMs;
        EXPECT_EQ(w.model().rateShowed, a.atMs > 90'000);
        // Taken off again, so that the next addElement counts as a new arrival.
        w.mainView().removeElement(menu);
    }
}

TEST(MenuView, RequestsAnInterstitialOnEverySecondArrivalWhereAdvertisingIsSupported) {
    for (bool supported : {true, false}) {
        SCOPED_TRACE(supported ? "supported" : "unsupported");
        AppWorld w({.ads = supported});  // the first arrival is behind us
        std::vector<int> requestedOn;
        // Starts at 2 because building the world brought the menu up once. Five round trips
        // through settings take the counter to 6, and the even arrivals 2, 4 and 6 request an ad.
        for (int arrival = 2; arrival <= 6; ++arrival) {
            // Cleared before each trip, so that the calls found afterwards belong to this arrival.
            w.ads().clearCalls();
            w.request(ViewStateEvent::SWITCH_TO_STATE, "settings");
            w.settle();
            w.request(ViewStateEvent::SWITCH_TO_STATE, "menu");
            w.settle();
            if (!w.ads().calls().empty()) {
                EXPECT_EQ(w.ads().calls(),
                          std::vector<std::string>{"loadInterstitial(" +
                                                   std::string(AppConsts::ADNET_INTERSTITIAL_AD_ID) + ")"});
                requestedOn.push_back(arrival);
            }
        }
        const std::vector<int> expected = supported ? std::vector<int>{2, 4, 6} : std::vector<int>{};
        EXPECT_EQ(requestedOn, expected);
        EXPECT_EQ(w.model().interstitialCountOnMenu, supported ? 6u : 0u) << "read only where supported";
    }
}

TEST(MenuView, ChoosesEnglishForAPlayerWhoHasChosenNoLanguage) {
    struct Case {
        nlohmann::json store;
        const char* locale;
    };
    // The null store stands for a player with nothing saved, who gets "en"; the nested braces
    // build an object with one key, whose saved "ua" must not be replaced by the default.
    for (const Case& c : {Case{nullptr, "en"}, Case{{{"locale", "ua"}}, "ua"}}) {
        SCOPED_TRACE(c.locale);
        AppWorld w({.store = c.store});
        EXPECT_EQ(w.model().locale, c.locale);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views
