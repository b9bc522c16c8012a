/*
 * Holds what one level knows: its declared parts, the parts collected in the current play and the
 * record that is stored. Parts join through addPart before any play; start then clears the play,
 * and openPart fills it until both part lists have the same length. The generator made for a play
 * gets its own list of the same parts.
 */
#include "game/model/Level.h"

#include <algorithm>
#include <exception>

#include "framework/core/utils/Log.h"
#include "game/factories/LevelFactory.h"
#include "game/model/Part.h"
#include "game/model/StoredField.h"

namespace corvath::games::brambletap::model {

using emberlith::core::utils::Log;
using gaming::binding::Value;

Level::Level(std::string uid, std::string)
    : uid(std::move(uid)),
      locked(std::make_shared<BindableBoolean>(true)),
      everCompleted(std::make_shared<BindableBoolean>(false)),
      bestScore(std::make_shared<BindableUint>(0)),
      completed(std::make_shared<BindableBoolean>(false)) {}

Level::~Level() = default;

void Level::setMarkupParts(const std::vector<std::shared_ptr<Part>>& markup) {
    for (const auto& part : markup) addPart(part);
}

void Level::addPart(const std::shared_ptr<Part>& part) {
    parts.push_back(part);
    part->level = this;
    // The part is already in the list here, so the first one gets index 0 and the fourth gets 3.
    part->index = static_cast<double>(parts.size() - 1);
}

void Level::openPart(const std::shared_ptr<Part>& part) {
    // A repeat leaves before the count below: of three parts, collecting the first, the second and
    // the first again gives two, and the level stays open.
    if (std::find(openedParts.begin(), openedParts.end(), part) != openedParts.end()) return;
    openedParts.push_back(part);
    // Comparing lengths is enough only while openedParts has no duplicates and callers pass parts
    // of this level; membership is not checked.
    if (openedParts.size() == parts.size()) {
        completed->setValue(true);
        everCompleted->setValue(true);
    }
}

std::shared_ptr<factories::LevelFactory> Level::createLevelFactory() const {
    if (!levelFactory) {
        Log::error("Level {0} has no generator template", uid);
        return nullptr;
    }
    std::shared_ptr<factories::LevelFactory> generator;
    try {
        generator = levelFactory->newInstanceAs<factories::LevelFactory>();
    } catch (const std::exception& e) {
        Log::error("Level {0} has a malformed generator template: {1}", uid, e.what());
        return nullptr;
    }
    if (!generator) return nullptr;
    // A chance that cannot grow at a positive pace is bad data: that kind
    // does not come in this level.
    for (const auto& slot : factories::LevelFactory::SLOTS) {
        auto& randomizer = (*generator).*slot.member;
        // Written as a negation so that a NaN speed, which fails every comparison, is dropped
        // together with zero and negative ones.
        if (randomizer && !(randomizer->speed > 0)) {
            Log::error("Level {0}: {1} has the speed {2}, which is not positive; that kind does not come",
                       uid, slot.name, randomizer->speed);
            randomizer = nullptr;
        }
    }
    generator->availableGiftParts = parts;
    return generator;
}

void Level::start() {
    completed->setValue(false);
    openedParts.clear();
}

void Level::load(StoreData& data) {
    // The third argument stands in for a missing key and the fourth for an unusable value.
    everCompleted->setValue(readField(data, "everCompleted", false, everCompleted->value()));
    locked->setValue(readField(data, "locked", locked->value(), locked->value()));
    bestScore->setValue(readField<std::uint32_t>(data, "bestScore", 0, bestScore->value()));
}

void Level::save(StoreData& data) {
    data["everCompleted"] = everCompleted->value();
    data["locked"] = locked->value();
    data["bestScore"] = bestScore->value();
}

std::optional<Value> Level::getProperty(std::string_view name) const {
    if (name == "locked") return Value(locked);
    if (name == "everCompleted") return Value(everCompleted);
    if (name == "bestScore") return Value(bestScore);
    if (name == "completed") return Value(completed);
    if (name == "uid") return Value(uid);
    return INamedProperties::getProperty(name);
}

}  // namespace corvath::games::brambletap::model
