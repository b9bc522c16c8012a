/*
 * Connects each switch and language button to the model in both directions. The constructor sets
 * the controls from the model, and listen gives each of them a handler that writes the choice to
 * the model and a restore method that reads it back. The model is thus the one source of truth,
 * while a control's own selected state is only provisional during a touch. The credits and back
 * buttons just ask for another screen.
 */
#include "game/views/SettingsView.h"

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "game/model/Model.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/CityLayer2013.h"
#include "platform/display/TouchEvent.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using consts::AppConsts;
using consts::ViewStates;
using emberlith::core::textures::TextureBundle;
using gaming::components::ToggleButton;
using gaming::events::ViewStateEvent;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::events::Event;
using platform::events::ScopedListener;

namespace {
constexpr double SWITCHES_TOP = 380, CREDITS_TOP = 500, LANGUAGES_TOP = 640;
// Offsets from the middle of the view: the two switches stand at -70 and 70, so their centres are
// 140 apart, while the language buttons are 210 apart around a centred one.
constexpr double SWITCH_STEP = 70, LANGUAGE_STEP = 210;

// The order of the pictures matters: normal and selected at rest, then the same two while pressed.
// The language buttons pass null for the pressed pair.
std::shared_ptr<ToggleButton> toggle(std::shared_ptr<platform::display::Texture> normal,
                                     std::shared_ptr<platform::display::Texture> selected,
                                     std::shared_ptr<platform::display::Texture> downNormal,
                                     std::shared_ptr<platform::display::Texture> downSelected) {
    auto sounds = emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>();
    return std::make_shared<ToggleButton>(std::move(normal), std::move(selected), "", "",
                                          std::move(downNormal), std::move(downSelected),
                                          sounds->clickSound());
}
}  // namespace

SettingsView::SettingsView()
    : commonTextureBundle(TextureBundle::get<textures::CommonTextures>()),
      menuTextureBundle(TextureBundle::get<textures::MenuTextures>()),
      model(model::Model::getInstance()),
      lm(gaming::locale::LocaleManager::getInstance()),
      group(std::make_shared<gaming::components::supportClasses::RadioButtonGroup>()) {
    auto& menu = *menuTextureBundle;
    background = ViewUtil::addBackdrop(*this);

    gameName = ViewUtil::picture(menu.gameName());
    addElement(gameName, {$hCenter(0), $top(70)->acpx()});

    // The sfx pictures belong to the music switch.
    soundsButton = toggle(menu.soundOnUpButton(), menu.soundOffUpButton(), menu.soundOnDownButton(),
                          menu.soundOffDownButton());
    // Selected means muted. That is why the "On" pictures are passed as the normal ones and the
    // "Off" pictures as the selected ones, for both switches.
    soundsButton->setSelected(model->muteSounds());
    addElement(soundsButton, {$hCenter(-SWITCH_STEP)->rcpx(), $top(SWITCHES_TOP)->acpx()});
    listen(*soundsButton, &SettingsView::soundsHandler, &SettingsView::showSounds);

    musicButton =
        toggle(menu.sfxOnUpButton(), menu.sfxOffUpButton(), menu.sfxOnDownButton(), menu.sfxOffDownButton());
    musicButton->setSelected(model->muteMusic());
    addElement(musicButton, {$hCenter(SWITCH_STEP)->rcpx(), $top(SWITCHES_TOP)->acpx()});
    listen(*musicButton, &SettingsView::musicHandler, &SettingsView::showMusic);

    creditsButton = ViewUtil::button(menu.creditsUpButton(), menu.creditsDownButton());
    addElement(creditsButton, {$hCenter(0), $top(CREDITS_TOP)->acpx()});
    listeners_.push_back(ViewUtil::onTriggered(*creditsButton, [this] {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::CREDITS);
    }));

    // Selected, a language shows its Down picture; none has a pressed look of its own.
    enButton = toggle(menu.langEngUpButton(), menu.langEngDownButton(), nullptr, nullptr);
    ruButton = toggle(menu.langRuUpButton(), menu.langRuDownButton(), nullptr, nullptr);
    uaButton = toggle(menu.langUaUpButton(), menu.langUaDownButton(), nullptr, nullptr);
    addElement(enButton, {$hCenter(-LANGUAGE_STEP)->rcpx(), $top(LANGUAGES_TOP)->acpx()});
    addElement(ruButton, {$hCenter(0), $top(LANGUAGES_TOP)->acpx()});
    addElement(uaButton, {$hCenter(LANGUAGE_STEP)->rcpx(), $top(LANGUAGES_TOP)->acpx()});
    // The order of adding gives each button its index in the group. It has to match the order of
    // AppConsts::LOCALES, because languageIndex returns a position in that list and the result is
    // used as the group's index.
    for (const auto& b : {enButton, ruButton, uaButton}) group->addButton(b);
    // All three share one restore method, since touching one language button also changes which of
    // the others is selected.
    listen(*enButton, &SettingsView::enHandler, &SettingsView::showLanguage);
    listen(*ruButton, &SettingsView::ruHandler, &SettingsView::showLanguage);
    listen(*uaButton, &SettingsView::uaHandler, &SettingsView::showLanguage);
    // An unset language is looked up as an empty string. Without a match the index is -1 and the
    // group is left with no selection made here.
    if (const int index = languageIndex(model->locale.value_or("")); index >= 0)
        group->setSelectedIndex(index);

    backButton = ViewUtil::button(commonTextureBundle->backUpButton(), commonTextureBundle->backDownButton());
    addElement(backButton, {$left(30)->rcpx(), $bottom(30)->rcpx()});
    listeners_.push_back(ViewUtil::onTriggered(*backButton, [this] {
        ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::MENU);
    }));
}

SettingsView::~SettingsView() = default;

// Compares exactly, including case: "ru" gives 1, but "RU" gives -1.
int SettingsView::languageIndex(const std::string& locale) {
    for (std::size_t i = 0; i < AppConsts::LOCALES.size(); ++i)
        if (AppConsts::LOCALES[i] == locale) return static_cast<int>(i);
    return -1;
}

// Adds two listeners for each control. The second holds a reference to the control, so the control
// must outlive it; listeners_ is declared after the buttons and is therefore destroyed before
// them.
void SettingsView::listen(gaming::components::Button& control, void (SettingsView::*handler)(),
                          void (SettingsView::*restore)()) {
    listeners_.push_back(ViewUtil::onTriggered(control, [this, handler] { (this->*handler)(); }));
    // Registered after the button's own listeners, so a touch that triggers
    // has reached the model before this runs.
    listeners_.push_back(ScopedListener(
        control, control.addEventListener(TouchEvent::kType, [this, &control, restore](Event& e) {
            // Touches that begin or move are ignored here: restoring during them would undo the
            // provisional state before the handler could read it.
            if (e.as<TouchEvent>().getTouch(&control, TouchPhase::Ended)) (this->*restore)();
        })));
}

// Say the sound is on, so muteSounds is false. Touching the switch makes it selected; if the touch
// ends on it, this stores true, and showSounds then finds nothing to change. If the touch ends
// elsewhere, this does not run, the model still says false, and showSounds clears the switch.
void SettingsView::soundsHandler() {
    model->setMuteSounds(soundsButton->selected());
}

void SettingsView::musicHandler() {
    model->setMuteMusic(musicButton->selected());
}

// The languages have a method each because listen takes handlers without arguments.
void SettingsView::enHandler() {
    setLanguage("en");
}

void SettingsView::ruHandler() {
    setLanguage("ru");
}

void SettingsView::uaHandler() {
    setLanguage("ua");
}

void SettingsView::setLanguage(const std::string& locale) {
    // The model has to be written as well as the locale manager: showLanguage runs at the end of
    // the same touch and reads the model, so without this line it would select the previous
    // language again.
    model->locale = locale;
    lm->setLocale(locale);
}

void SettingsView::showSounds() {
    soundsButton->setSelected(model->muteSounds());
}

void SettingsView::showMusic() {
    musicButton->setSelected(model->muteMusic());
}

// Sets the whole group, not just the button touched, so that a touch on RU that slides off while
// the model holds "en" selects EN again.
void SettingsView::showLanguage() {
    const int index = languageIndex(model->locale.value_or(""));
    if (index >= 0) {
        group->setSelectedIndex(index);
        return;
    }
    // No index stands for a language outside the list, so the buttons are cleared one by one. With
    // "de" in the model, a touch that began on EN and ended off it leaves all three unselected.
    for (const auto& b : group->buttons()) b->setSelected(false);
}

}  // namespace corvath::games::brambletap::views
