#include "game/model/Level.h"

#include <algorithm>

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
    part->index = static_cast<double>(parts.size() - 1);
}

void Level::openPart(const std::shared_ptr<Part>& part) {
    if (std::find(openedParts.begin(), openedParts.end(), part) != openedParts.end()) return;
    openedParts.push_back(part);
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
    auto generator = levelFactory->newInstanceAs<factories::LevelFactory>();
    if (generator) generator->availableGiftParts = parts;
    return generator;
}

void Level::start() {
    completed->setValue(false);
    openedParts.clear();
}

void Level::load(StoreData& data) {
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
