/*
 * Ties a model's registration to its lifetime: the constructor gives the system manager a raw
 * pointer to the model and the destructor takes it back, each looking the manager up afresh.
 */
#include "framework/gaming/model/Model.h"

#include "framework/core/utils/Log.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"

namespace corvath::gaming::model {

using core::GameGlobals;

Model::Model(std::string path) : _path(std::move(path)) {
    if (auto* manager = GameGlobals::systemManager())
        manager->addStoreable(this);
    else
        emberlith::core::utils::Log::warn("Model {0} is not registered: there is no system manager", _path);
}

Model::~Model() {
    if (auto* manager = GameGlobals::systemManager()) manager->removeStoreable(this);
}

}  // namespace corvath::gaming::model
