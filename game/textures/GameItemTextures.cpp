/*
 * Registers one atlas with the falling items' drawings plus a separate TNT circle, and serves
 * single textures and frame lists from them. Frame lists may be requested before the atlas exists:
 * frameList() then returns an empty list and queues its frame names on the shared instance, and
 * onLoaded() fills that same list object in place. Single-texture getters have no such queue, so
 * they must be called again after the load. A frame name has to match in the artwork, the layout
 * and the getter that builds it.
 */
#include "game/textures/GameItemTextures.h"

#include <algorithm>
#include <stdexcept>

#include "artwork/textures/Symbols.h"
#include "game/textures/AtlasEntry.h"

namespace corvath::games::brambletap::textures {

namespace {
namespace art = ::textures;
using platform::display::TextureAtlas;
using TexturePtr = std::shared_ptr<platform::display::Texture>;
using TextureListPtr = std::shared_ptr<emberlith::core::textures::TextureBundle::TextureList>;

// Any instance, not only get<GameItemTextures>(), finds the shared one.
[[maybe_unused]] const auto registered = emberlith::core::utils::classOf<GameItemTextures>();

// The frame names stem1 .. stemN in play order.
std::vector<std::string> frames(std::string_view stem, int count) {
    std::vector<std::string> names;
    // Numbering starts at 1 without zero padding: frames("PaperBoxRed", 13) gives PaperBoxRed1 to
    // PaperBoxRed13, and a count of 0 gives none.
    for (int n = 1; n <= count; ++n) names.push_back(std::string(stem) + std::to_string(n));
    return names;
}

// Turns four drawings into a six-frame swing, 1 2 3 4 3 2; leaving out a closing 1 keeps a looped
// beam from showing frame 1 twice in a row.
std::vector<std::string> beam(std::string_view colour) {
    const std::string stem = "LaserEffect" + std::string(colour) + "StringState";
    return {stem + "1", stem + "2", stem + "3", stem + "4", stem + "3", stem + "2"};
}

// Appends without clearing, so a list must be filled once: a second pass over thirteen names would
// leave twenty-six frames.
void fill(GameItemTextures::TextureList& list, const TextureAtlas& atlas,
          const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A layout without the entry (the loader has warned) leaves a gap, not a null frame.
        if (auto frame = atlas.getTexture(name)) list.push_back(std::move(frame));
    }
}

// The atlas's drawings in drawing order: each family from its last frame down.
std::vector<platform::vector::SymbolClass> atlasSymbols() {
    std::vector<std::string> names;
    auto add = [&names](std::vector<std::string> more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    auto downFrom = [](std::string_view stem, int count) {
        auto names = frames(stem, count);
        std::reverse(names.begin(), names.end());
        return names;
    };
    for (const char* colour : {"Red", "Blue"}) {
        add(downFrom(std::string("LaserEffect") + colour + "StringState", 4));
        add({std::string("LaserEffect") + colour + "Right", std::string("LaserEffect") + colour + "Left"});
    }
    add({"TimerPlus", "TimerMinus", "TimeMachine", "Shield", "FrostEffect", "CandyLollipop", "CandyJar",
         "CandyHorn", "CandyBoy"});
    add(downFrom("EnergyBallPurpleState", 6));
    // Eleven stems of thirteen frames make 143 drawings; with the 12 laser, 9 single and 6 energy
    // ball ones the atlas holds 170.
    for (const char* stem : {"BoxMetalDamagedD", "BoxMetalDamagedC", "BoxMetalDamagedB", "BoxMetalDamagedA",
                             "box_metal_grey_state_", "BoxWoodTnt", "BoxWoodDamaged", "box_brown_state_",
                             "PaperBoxGreen", "PaperBoxYellow", "PaperBoxRed"})
        add(downFrom(stem, 13));

    std::vector<platform::vector::SymbolClass> symbols;
    for (const std::string& name : names) {
        auto symbol = art::symbols().byShortName(name);
        // A missing symbol throws here, while registering, whereas an entry missing from the
        // layout just shortens a frame list later in fill().
        if (!symbol) throw std::logic_error("GameItemTextures: no artwork symbol " + name);
        symbols.push_back(symbol);
    }
    return symbols;
}
}  // namespace

void GameItemTextures::regTextures() {
    TextureBundle::regTextures();
    regVectartTextureAtlas(std::string(ATLAS), atlasSymbols(), "../textures/GameItemsAtlas.xml");
    // Registered outside the atlas and keyed by the symbol itself, which is why tNTCircle() uses
    // getTexture() and not entry().
    regVectartTexture(&art::effects::tntbox::TNTCircle);
}

void GameItemTextures::onLoaded() {
    TextureBundle::onLoaded();
    auto atlas = getTextureAtlas(ATLAS);
    if (!atlas) return;  // no layout: the lists wait for a load that builds the atlas
    // The queue holds weak references, so a list its requester has dropped is skipped; a caller
    // waiting for frames must keep the pointer from frameList().
    for (const PendingList& pending : pending_)
        if (auto list = pending.list.lock()) fill(*list, *atlas, pending.frames);
    // Emptied after filling, since fill() appends and a later load would otherwise add the same
    // frames again.
    pending_.clear();
}

TextureListPtr GameItemTextures::frameList(std::vector<std::string> names) {
    auto list = std::make_shared<TextureList>();
    if (auto atlas = getTextureAtlas(ATLAS)) {
        fill(*list, *atlas, names);
        return list;
    }
    // Queues on the shared instance whichever instance was asked, so the requests wait in one
    // place. The cast relies on singleton() being a GameItemTextures.
    auto& shared = static_cast<GameItemTextures&>(singleton());
    // Clears out requests whose lists are gone, so repeated calls before a load don't let the
    // queue grow with dead entries.
    std::erase_if(shared.pending_, [](const PendingList& p) { return p.list.expired(); });
    shared.pending_.push_back({list, std::move(names)});
    return list;
}

TexturePtr GameItemTextures::entry(const platform::vector::SymbolInfo& symbol) {
    return atlasEntry(*this, ATLAS, symbol.shortName);
}

TexturePtr GameItemTextures::tNTCircle() {
    return getTexture(&art::effects::tntbox::TNTCircle);
}
TexturePtr GameItemTextures::timerPlus() {
    return entry(art::effects::TimerPlus);
}
TexturePtr GameItemTextures::timerMinus() {
    return entry(art::effects::TimerMinus);
}
TexturePtr GameItemTextures::timeMachine() {
    return entry(art::effects::TimeMachine);
}
TexturePtr GameItemTextures::shield() {
    return entry(art::effects::Shield);
}
TexturePtr GameItemTextures::frostEffect() {
    return entry(art::effects::FrostEffect);
}
TexturePtr GameItemTextures::candyLollipop() {
    return entry(art::effects::CandyLollipop);
}
TexturePtr GameItemTextures::candyJar() {
    return entry(art::effects::CandyJar);
}
TexturePtr GameItemTextures::candyHorn() {
    return entry(art::effects::CandyHorn);
}
TexturePtr GameItemTextures::candyBoy() {
    return entry(art::effects::CandyBoy);
}
TexturePtr GameItemTextures::laserEffectRedRight() {
    return entry(art::effects::laserRed::LaserEffectRedRight);
}
TexturePtr GameItemTextures::laserEffectRedLeft() {
    return entry(art::effects::laserRed::LaserEffectRedLeft);
}
TexturePtr GameItemTextures::laserEffectBlueRight() {
    return entry(art::effects::laserBlue::LaserEffectBlueRight);
}
TexturePtr GameItemTextures::laserEffectBlueLeft() {
    return entry(art::effects::laserBlue::LaserEffectBlueLeft);
}

// Builds a new list on each call, so a caller that changes its list doesn't touch another's.
TextureListPtr GameItemTextures::laserEffectRed() {
    return frameList(beam("Red"));
}
TextureListPtr GameItemTextures::laserEffectBlue() {
    return frameList(beam("Blue"));
}
TextureListPtr GameItemTextures::boxRed() {
    return frameList(frames("PaperBoxRed", 13));
}
TextureListPtr GameItemTextures::boxYellow() {
    return frameList(frames("PaperBoxYellow", 13));
}
TextureListPtr GameItemTextures::boxGreen() {
    return frameList(frames("PaperBoxGreen", 13));
}
TextureListPtr GameItemTextures::boxWood() {
    return frameList(frames("box_brown_state_", 13));
}
TextureListPtr GameItemTextures::boxWoodDamaged() {
    return frameList(frames("BoxWoodDamaged", 13));
}
TextureListPtr GameItemTextures::boxTnt() {
    return frameList(frames("BoxWoodTnt", 13));
}
// Six frames where the boxes have thirteen; the count must match the one in atlasSymbols(), as
// names beyond it have no drawing registered.
TextureListPtr GameItemTextures::boxEnergy() {
    return frameList(frames("EnergyBallPurpleState", 6));
}
TextureListPtr GameItemTextures::boxMetal() {
    return frameList(frames("box_metal_grey_state_", 13));
}
TextureListPtr GameItemTextures::boxMetalDamagedA() {
    return frameList(frames("BoxMetalDamagedA", 13));
}
TextureListPtr GameItemTextures::boxMetalDamagedB() {
    return frameList(frames("BoxMetalDamagedB", 13));
}
TextureListPtr GameItemTextures::boxMetalDamagedC() {
    return frameList(frames("BoxMetalDamagedC", 13));
}
TextureListPtr GameItemTextures::boxMetalDamagedD() {
    return frameList(frames("BoxMetalDamagedD", 13));
}

}  // namespace corvath::games::brambletap::textures
