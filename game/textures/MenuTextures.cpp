/*
 * Registers the menu's 28 drawings as separate textures and gives each one a getter. A drawing's
 * symbol address is its key: regTextures passes it to the bundle, and the getter passes the same
 * address to getTexture. The class holds no state and makes no choice between drawings, so which
 * of a button's pictures is shown is up to the caller.
 */
#include "game/textures/MenuTextures.h"

#include "artwork/textures/Symbols.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;
using TexturePtr = std::shared_ptr<platform::display::Texture>;

// Any instance, not only get<MenuTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<MenuTextures>();
}  // namespace

// The base class registers first, as in the other bundles here. The list holds two labels, ten
// pairs of up and down button pictures and two pictures for each of three languages.
void MenuTextures::regTextures() {
    TextureBundle::regTextures();
    // Up and down pictures are not listed in a fixed order: the close button and the last language
    // have theirs the other way round. The getters go by symbol and not by position, so this makes
    // no difference to them.
    for (const platform::vector::SymbolInfo* symbol : {
             &art::GameName,
             &art::buttons::CloseDownButton,
             &art::buttons::CloseUpButton,
             &art::buttons::PlayUpButton,
             &art::buttons::PlayDownButton,
             &art::buttons::SettingsUpButton,
             &art::buttons::SettingsDownButton,
             &art::buttons::FacebookUpButton,
             &art::buttons::FacebookDownButton,
             &art::buttons::TwitterUpButton,
             &art::buttons::TwitterDownButton,
             &art::buttons::SoundOnUpButton,
             &art::buttons::SoundOnDownButton,
             &art::buttons::SoundOffUpButton,
             &art::buttons::SoundOffDownButton,
             &art::buttons::SfxOnUpButton,
             &art::buttons::SfxOnDownButton,
             &art::buttons::SfxOffUpButton,
             &art::buttons::SfxOffDownButton,
             &art::buttons::CreditsUpButton,
             &art::buttons::CreditsDownButton,
             &art::MenuScoreLabel,
             &art::buttons::LangEngSelectedButton,
             &art::buttons::LangEngNormalButton,
             &art::buttons::LangRuSelectedButton,
             &art::buttons::LangRuNormalButton,
             &art::buttons::LangUaNormalButton,
             &art::buttons::LangUaSelectedButton,
         })
        regVectartTexture(symbol);
}

// A new drawing needs both an entry in the list above and a getter like this one. With the getter
// alone, getTexture would be asked for a symbol this class never registered.
TexturePtr MenuTextures::gameName() {
    return getTexture(&art::GameName);
}
TexturePtr MenuTextures::menuScoreLabel() {
    return getTexture(&art::MenuScoreLabel);
}
TexturePtr MenuTextures::closeUpButton() {
    return getTexture(&art::buttons::CloseUpButton);
}
TexturePtr MenuTextures::closeDownButton() {
    return getTexture(&art::buttons::CloseDownButton);
}
TexturePtr MenuTextures::playUpButton() {
    return getTexture(&art::buttons::PlayUpButton);
}
TexturePtr MenuTextures::playDownButton() {
    return getTexture(&art::buttons::PlayDownButton);
}
TexturePtr MenuTextures::settingsUpButton() {
    return getTexture(&art::buttons::SettingsUpButton);
}
TexturePtr MenuTextures::settingsDownButton() {
    return getTexture(&art::buttons::SettingsDownButton);
}
TexturePtr MenuTextures::facebookUpButton() {
    return getTexture(&art::buttons::FacebookUpButton);
}
TexturePtr MenuTextures::facebookDownButton() {
    return getTexture(&art::buttons::FacebookDownButton);
}
TexturePtr MenuTextures::twitterUpButton() {
    return getTexture(&art::buttons::TwitterUpButton);
}
TexturePtr MenuTextures::twitterDownButton() {
    return getTexture(&art::buttons::TwitterDownButton);
}
// Sound has four pictures, on and off, each up and down. Nothing here reads the current setting,
// so a caller must take the pair that matches it and change both pictures together when the
// setting changes.
TexturePtr MenuTextures::soundOnUpButton() {
    return getTexture(&art::buttons::SoundOnUpButton);
}
TexturePtr MenuTextures::soundOnDownButton() {
    return getTexture(&art::buttons::SoundOnDownButton);
}
TexturePtr MenuTextures::soundOffUpButton() {
    return getTexture(&art::buttons::SoundOffUpButton);
}
TexturePtr MenuTextures::soundOffDownButton() {
    return getTexture(&art::buttons::SoundOffDownButton);
}
// The effects switch follows the same four-picture scheme as the sound switch, with symbols of its
// own, so the two can be shown in different states.
TexturePtr MenuTextures::sfxOnUpButton() {
    return getTexture(&art::buttons::SfxOnUpButton);
}
TexturePtr MenuTextures::sfxOnDownButton() {
    return getTexture(&art::buttons::SfxOnDownButton);
}
TexturePtr MenuTextures::sfxOffUpButton() {
    return getTexture(&art::buttons::SfxOffUpButton);
}
TexturePtr MenuTextures::sfxOffDownButton() {
    return getTexture(&art::buttons::SfxOffDownButton);
}
TexturePtr MenuTextures::creditsUpButton() {
    return getTexture(&art::buttons::CreditsUpButton);
}
TexturePtr MenuTextures::creditsDownButton() {
    return getTexture(&art::buttons::CreditsDownButton);
}
// The language getters are named like the other buttons, but their symbols are not: up returns the
// Normal drawing and down the Selected one. The same mapping holds for all three languages, and
// swapping it would make an unchosen language look chosen.
TexturePtr MenuTextures::langEngUpButton() {
    return getTexture(&art::buttons::LangEngNormalButton);
}
TexturePtr MenuTextures::langEngDownButton() {
    return getTexture(&art::buttons::LangEngSelectedButton);
}
TexturePtr MenuTextures::langRuUpButton() {
    return getTexture(&art::buttons::LangRuNormalButton);
}
TexturePtr MenuTextures::langRuDownButton() {
    return getTexture(&art::buttons::LangRuSelectedButton);
}
TexturePtr MenuTextures::langUaUpButton() {
    return getTexture(&art::buttons::LangUaNormalButton);
}
// Last of the six language pictures. Another language would need a Normal and a Selected symbol in
// the list, then an up and a down getter in this pattern.
TexturePtr MenuTextures::langUaDownButton() {
    return getTexture(&art::buttons::LangUaSelectedButton);
}

}  // namespace corvath::games::brambletap::textures
