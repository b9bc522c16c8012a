/*
 * Builds the running play the box tests share and reads back what happened in it. The constructor
 * prepares textures, hints and level before starting the play; tests then act through touches at
 * an item's position. Results are read from three places: the item layer for items, the recorded
 * audio calls for sounds, and the children of the play screen and its help container for bursts
 * and hints. Sound counts restart at clearSounds, while bursts remembers the particles it has
 * already named.
 */
#include "BoxWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/components/Particle.h"
#include "game/factories/EmbeddedParticles.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/views/help/HelpFocus.h"
#include "game/views/help/HelpView.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/runtime/RecordingAudio.h"

namespace corvath::games::brambletap::views::game::boxes::test {

using factories::LevelFactory;
using platform::particles::ParticleConfig;
using platform::runtime::PointerPhase;
using views::test::PlayWorld;

namespace {

constexpr PlayWorld::Chance NEVER{0, 0, 0, 0, PlayWorld::UNLIMITED, 1};

// The bursts the items play, told apart by their descriptions.
constexpr const char* kEffects[] = {"pickRed",      "pickGreen",     "pickYellow",   "pickWood",
                                    "pickMetal",    "pickEnergy",    "fireBlast",    "smoke",
                                    "snowBlast",    "snowFall",      "unfreeze",     "pickGiftPart",
                                    "pickCandyBoy", "pickCandyHorn", "pickLollipop", "pickCandyJar"};

// Compares a few fields exactly, with no tolerance, which works when both configurations were
// parsed from the same description. Effects that agree in all these fields count as the same one.
bool sameDescription(const ParticleConfig& a, const ParticleConfig& b) {
    return a.maxParticles == b.maxParticles && a.lifespan == b.lifespan && a.speed == b.speed &&
           a.angle == b.angle && a.startColor.red == b.startColor.red &&
           a.startColor.green == b.startColor.green && a.startColor.blue == b.startColor.blue;
}

// Parses the known descriptions in turn and takes the first match. An unknown burst becomes "?"
// instead of being dropped, so a test comparing whole lists still notices it.
std::string effectOf(const gaming::components::Particle& particle) {
    for (const char* name : kEffects)
        if (sameDescription(ParticleConfig::parse(factories::embeddedParticle(name)), particle.config()))
            return name;
    return "?";
}

}  // namespace

BoxWorld::BoxWorld(bool frames, const Slots& more) : w({.loadSounds = true, .gameItems = true}) {
    if (frames) {
        auto items = emberlith::core::textures::TextureBundle::get<textures::GameItemTextures>();
        EXPECT_TRUE(w.complete(items->load(), 60000));
    }
    // Done before the play starts, so that no hint is due when the first item falls.
    w.model().showHelp.assign(w.model().showHelp.size(), false);
    Slots slots;
    for (const char* slot :
         {"paperBoxRandomizer", "woodBoxRandomizer", "metalBoxRandomizer", "tntBoxRandomizer",
          "energyBoxRandomizer", "shieldBoxRandomizer", "fadeBoxRandomizer"})
        slots.emplace_back(slot, NEVER);
    // A setting for a slot already listed replaces the default in place; a new name is appended.
    // One override of "woodBoxRandomizer" thus leaves seven slots, and one unlisted name makes
    // eight.
    for (const auto& [name, chance] : more) {
        auto same = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == name; });
        if (same != slots.end())
            same->second = chance;
        else
            slots.emplace_back(name, chance);
    }
    w.startPlay(w.addLevel(600000, 3, PlayWorld::generator(slots)));
    // Forgets what sounded while the play started, so a test's counts begin at zero.
    clearSounds();
}

// Aims 8 above the item's own position: an item at (300, 500) is touched at (300, 492).
void BoxWorld::touchOn(const GameItem& item, PointerPhase phase, int id) {
    w.touch(phase, item.x(), item.y() - 8, id);
}

void BoxWorld::tapOn(const GameItem& item) {
    w.tap(item.x(), item.y() - 8);
}

std::vector<std::shared_ptr<GameItem>> BoxWorld::items() {
    std::vector<std::shared_ptr<GameItem>> found;
    for (const auto& child : layer().childrenSnapshot())
        if (auto item = std::dynamic_pointer_cast<GameItem>(child)) found.push_back(item);
    return found;
}

// The space after the name ends the match there, so asking for "woodBox" does not count calls for
// "woodBoxSound". The cast relies on the test runtime's audio being a RecordingAudio.
int BoxWorld::sounds(std::string_view name) {
    const auto& audio = static_cast<platform::runtime::RecordingAudio&>(w.f.rt.runtime().audio());
    const std::string play = "play " + std::string(name) + " ";
    return static_cast<int>(std::count_if(audio.calls().begin(), audio.calls().end(),
                                          [&](const std::string& call) { return call.starts_with(play); }));
}

void BoxWorld::clearSounds() {
    static_cast<platform::runtime::RecordingAudio&>(w.f.rt.runtime().audio()).clearCalls();
}

// Names each particle object once, even if it stays on the screen over several calls. Because
// seen_ holds shared pointers, a named particle stays alive and its address cannot turn up again
// as a new one. Tests also call this just to discard earlier bursts.
std::vector<std::string> BoxWorld::bursts() {
    std::vector<std::string> names;
    auto& screen = view();
    for (int i = 0; i < screen.numChildren(); ++i) {
        auto particle = std::dynamic_pointer_cast<gaming::components::Particle>(screen.getChildAt(i));
        if (!particle || std::find(seen_.begin(), seen_.end(), particle) != seen_.end()) continue;
        seen_.push_back(particle);
        names.push_back(effectOf(*particle));
    }
    return names;
}

void BoxWorld::allHintsDue() {
    for (int i = 0; i < help::HelpView::COUNT; ++i) hintDue(i);
}

// Loads the pictures if the hand is missing, so repeated calls skip the load. An index outside the
// list throws, through at().
void BoxWorld::hintDue(int index) {
    auto pictures = emberlith::core::textures::TextureBundle::get<textures::GameTextures>();
    if (!pictures->helpHand()) {
        EXPECT_TRUE(w.complete(pictures->load()));
    }
    w.model().showHelp.at(index) = true;
}

// The pointers are borrowed from the help container; they are for use before the play is cleared.
std::vector<help::HelpView*> BoxWorld::bubbles() {
    std::vector<help::HelpView*> shown;
    auto& layer = *view().helpContainer;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto* hint = dynamic_cast<help::HelpView*>(layer.getChildAt(i).get())) shown.push_back(hint);
    return shown;
}

// Holds one entry per overlay, so a box with two hints due appears twice.
std::vector<platform::display::DisplayObject*> BoxWorld::spotlit() {
    std::vector<platform::display::DisplayObject*> targets;
    auto& layer = *view().helpContainer;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto* focus = dynamic_cast<help::HelpFocus*>(layer.getChildAt(i).get()))
            targets.push_back(focus->target().get());
    return targets;
}

}  // namespace corvath::games::brambletap::views::game::boxes::test
