/*
 * Drives the settings screen inside a running application world and checks that its switches,
 * language buttons and navigation agree with the model, the mixer and the locale manager. The
 * fixture switches to the screen, waits for it to settle and then finds the controls by the
 * texture they show when not selected. Each test taps or slides on those controls, advances the
 * virtual clock where a fade or a language table needs time, and compares the buttons with the
 * state behind them.
 */
#include "game/views/SettingsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWorld.h"
#include "framework/core/Emberlith.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/CreditsView.h"

namespace corvath::games::brambletap::views {
namespace {

using emberlith::core::textures::TextureBundle;
using gaming::components::TextField;
using gaming::components::ToggleButton;
using gaming::events::ViewStateEvent;
using test::AppWorld;

// Looks the mixer up through the current framework on each call, because every test builds its own
// world and a kept reference would outlive it.
emberlith::core::audio::AudioMixer& mixer() {
    return *emberlith::core::Emberlith::current()->audioMixer();
}

// The world on the settings screen, with its controls found by their pictures.
struct Settings {
    // The order matters: the view can be looked up only after the switch has settled, and the
    // toggles are searched for inside that view.
    explicit Settings(const test::AppWorldOptions& options = {}) : w(options) {
        w.request(ViewStateEvent::SWITCH_TO_STATE, "settings");
        w.settle();
        view = w.view<SettingsView>("settings");
        auto m = TextureBundle::get<textures::MenuTextures>();
        // The effects switch is found by the "sound" picture and the music switch by the "sfx"
        // picture; the tests below confirm which volume each one drives.
        sounds = toggle(m->soundOnUpButton());
        music = toggle(m->sfxOnUpButton());
        en = toggle(m->langEngUpButton());
        ru = toggle(m->langRuUpButton());
        ua = toggle(m->langUaUpButton());
    }
    std::shared_ptr<ToggleButton> toggle(const std::shared_ptr<platform::display::Texture>& normal) {
        // Compares texture identity, not content, so the catalogue has to hand out the same
        // texture object that the view was built with.
        auto found = AppWorld::find<ToggleButton>(
            *view, [&normal](const ToggleButton& b) { return b.upStateNormal == normal; });
        EXPECT_NE(found, nullptr);
        return found;
    }
    // The selected language buttons, as "en", "ru", "ua".
    std::vector<std::string> selectedLanguages() const {
        // Collects every selected button in a fixed order, so comparing with a one-element list
        // also proves that the other two are off.
        std::vector<std::string> out;
        if (en->selected()) out.push_back("en");
        if (ru->selected()) out.push_back("ru");
        if (ua->selected()) out.push_back("ua");
        return out;
    }
    AppWorld w;
    std::shared_ptr<SettingsView> view;
    std::shared_ptr<ToggleButton> sounds, music, en, ru, ua;
};

// Covers how stored values reach the controls on the first build; a new world per case keeps one
// store from leaking into the next.
TEST(SettingsView, SelectsTheStoredLanguageAndSwitchesWhenFirstBuilt) {
    struct Case {
        const char* name;
        nlohmann::json store;
        std::vector<std::string> selected;
        bool muted;
    };
    // A null store stands for a first run and must give English with both switches unselected. A
    // selected switch means muted, so the stored true values expect selected buttons.
    const Case cases[] = {
        {"a first run", nullptr, {"en"}, false},
        {"a stored Russian with both switches off",
         {{"locale", "ru"}, {"muteSounds", true}, {"muteMusic", true}},
         {"ru"},
         true},
        {"a stored Ukrainian", {{"locale", "ua"}}, {"ua"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s({.store = c.store});
        EXPECT_EQ(s.selectedLanguages(), c.selected);
        EXPECT_EQ(s.sounds->selected(), c.muted);
        EXPECT_EQ(s.music->selected(), c.muted);
    }
}

// No time is advanced between the tap and the volume checks, so a fade on the effects would fail
// here. The music volume stays at 1, which shows the two switches are independent.
TEST(SettingsView, TheSoundSwitchMutesAndUnmutesTheEffectsAtOnce) {
    Settings s;
    s.w.tap(*s.sounds);
    EXPECT_TRUE(s.sounds->selected());
    EXPECT_TRUE(s.w.model().muteSounds());
    EXPECT_EQ(mixer().sfxVolume(), 0);
    EXPECT_EQ(mixer().musicVolume(), 1);
    s.w.tap(*s.sounds);
    EXPECT_FALSE(s.w.model().muteSounds());
    EXPECT_EQ(mixer().sfxVolume(), 1);
}

// Halfway through the one second fade the volume is near 0.5, with a tolerance of 0.05 for frame
// steps. The next 520 ms bring the total to 1020 ms, just past the end, so the exact 0 can be
// expected.
TEST(SettingsView, TheMusicSwitchFadesTheMusicOutOverASecondAndBackIn) {
    Settings s;
    s.w.tap(*s.music);
    EXPECT_TRUE(s.music->selected());
    EXPECT_TRUE(s.w.model().muteMusic());
    s.w.advance(500);
    EXPECT_NEAR(mixer().musicVolume(), 0.5, 0.05);
    s.w.advance(520);
    EXPECT_EQ(mixer().musicVolume(), 0);
    EXPECT_EQ(mixer().sfxVolume(), 1);
    s.w.tap(*s.music);
    EXPECT_FALSE(s.w.model().muteMusic());
    s.w.advance(1020);
    EXPECT_EQ(mixer().musicVolume(), 1);
}

// Watches a text field on the credits view while the settings screen is showing, so the change has
// to reach views other than the one tapped.
TEST(SettingsView, ALanguageButtonSwitchesEveryTextAndTheCurrentOneChangesNothing) {
    Settings s;
    auto credits = AppWorld::find<TextField>(*s.w.view<CreditsView>("credits"));
    ASSERT_NE(credits, nullptr);
    const std::string english = credits->textLocalized();
    s.w.tap(*s.ru);
    s.w.advance(100);  // the table is read
    EXPECT_EQ(s.w.model().locale, "ru");
    EXPECT_EQ(s.selectedLanguages(), std::vector<std::string>{"ru"});
    EXPECT_NE(credits->textLocalized(), english);
    EXPECT_EQ(credits->textLocalized(), gaming::locale::LocaleManager::getInstance()->localize("${credits}"));
    EXPECT_NE(credits->textLocalized().find("****"), std::string::npos);

    // A second tap on the selected language must not toggle it off, which would leave no language
    // selected.
    s.w.tap(*s.ru);
    EXPECT_EQ(s.selectedLanguages(), std::vector<std::string>{"ru"});
    EXPECT_EQ(s.w.model().locale, "ru");
    s.w.tap(*s.en);
    s.w.advance(100);
    EXPECT_EQ(credits->textLocalized(), english);
    EXPECT_EQ(s.selectedLanguages(), std::vector<std::string>{"en"});
}

// Sliding off must leave the model untouched and also put the button's look back to what the model
// says.
TEST(SettingsView, APressThatSlidesOffAControlChangesNothingAndShowsTheModelAgain) {
    Settings s;
    const auto& locales = *gaming::locale::LocaleManager::getInstance();
    // Holds the addresses of the fixture's members, so the trace can name the control by comparing
    // pointers. English comes last as the case where the control is already selected.
    for (auto* control : {&s.sounds, &s.music, &s.ru, &s.ua, &s.en}) {
        SCOPED_TRACE(control == &s.sounds ? "sounds" : control == &s.music ? "music" : "a language");
        s.w.slideOff(**control, 2, 2);
        s.w.advance(100);
        EXPECT_FALSE(s.w.model().muteSounds());
        EXPECT_FALSE(s.w.model().muteMusic());
        EXPECT_FALSE(s.sounds->selected());
        EXPECT_FALSE(s.music->selected());
        EXPECT_EQ(s.w.model().locale, "en");
        EXPECT_EQ(locales.currentBundle()->locale(), "en");
        EXPECT_EQ(s.selectedLanguages(), std::vector<std::string>{"en"});
    }
    EXPECT_EQ(mixer().sfxVolume(), 1);
    EXPECT_EQ(mixer().musicVolume(), 1);
}

// Walks the same routes twice, first with the on-screen buttons and then with the back key.
// Settling after each step lets one transition finish before the next input.
TEST(SettingsView, LeadsToTheCreditsAndBackToTheMenuAndTheCreditsBackToSettings) {
    Settings s;
    auto m = TextureBundle::get<textures::MenuTextures>();
    auto common = TextureBundle::get<textures::CommonTextures>();
    s.w.tap(*AppWorld::button(*s.view, m->creditsUpButton()));
    s.w.settle();
    EXPECT_EQ(s.w.current(), "credits");
    s.w.tap(*AppWorld::button(*s.w.view<CreditsView>("credits"), common->backUpButton()));
    s.w.settle();
    EXPECT_EQ(s.w.current(), "settings");
    s.w.tap(*AppWorld::button(*s.view, common->backUpButton()));
    s.w.settle();
    EXPECT_EQ(s.w.current(), "menu");
    // The back key goes the same ways.
    s.w.request(ViewStateEvent::SWITCH_TO_STATE, "settings");
    s.w.settle();
    s.w.request(ViewStateEvent::SWITCH_TO_STATE, "credits");
    s.w.settle();
    s.w.back();
    s.w.settle();
    EXPECT_EQ(s.w.current(), "settings");
    s.w.back();
    s.w.settle();
    EXPECT_EQ(s.w.current(), "menu");
}

}  // namespace
}  // namespace corvath::games::brambletap::views
