/*
 * Passes on what the application and the GPU surface report as SystemEvents, and moves models in
 * and out of their key/value stores. Writes go through writeStore, which performs a pending first
 * load before the model may write, while load and wakeUp are skipped for an empty store. Model
 * operations run inside guarded, so a JSON error in one model does not keep the next from its
 * turn. The models list may change while a model runs, so loops that call models walk a copy.
 */
#include "framework/gaming/core/SystemManager.h"

#include <algorithm>

#include "framework/core/utils/Log.h"
#include "framework/gaming/async/AsyncManager.h"
#include "framework/gaming/async/callNextFrame.h"
#include "framework/gaming/consts/SystemType.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/SystemEvent.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/Runtime.h"

namespace corvath::gaming::core {

using consts::SystemType;
using emberlith::core::utils::Log;
using events::SystemEvent;
using model::IStoreable;
using platform::display::Event;
using platform::display::GpuList;
using platform::display::GpuSurface;
using platform::events::ScopedListener;
using platform::runtime::Application;
using platform::runtime::KeyValueStore;
using platform::runtime::Runtime;

namespace {

constexpr double DEACTIVATION_STEP_SEC = 10;

std::shared_ptr<KeyValueStore> storeOf(const IStoreable& model) {
    return KeyValueStore::open(model.path(), "/");
}

// Runs one model operation on stored data; a JSON type error (stored data of
// an unexpected shape) is logged instead of escaping.
template <class Step>
bool guarded(const IStoreable& model, const char* operation, Step&& step) {
    // Only JSON exceptions stop here; anything else that a step throws goes on to the caller.
    try {
        step();
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::error("Model {0} failed to {1} its stored data: {2}", model.path(), operation, e.what());
        return false;
    }
}

void flushAsyncCalls() {
    SingletonLocator::getInstance<async::AsyncManager>()->flush();
}

void advanceMainJuggler() {
    if (auto* gpu = GpuList::current()) gpu->juggler().advanceTime(DEACTIVATION_STEP_SEC);
}

}  // namespace

SystemManager::SystemManager(GameApplication* app) : app(app) {
    const auto& kind = GameGlobals::systemType();
    if (kind != SystemType::WEB && kind != SystemType::UNDEFINED) {
        auto& application = Runtime::current().application();
        // The handlers capture a bare this, so the listeners must not outlive the manager. A weak
        // pointer would not work here, since weak_from_this is still empty during construction.
        activate_ = ScopedListener(
            application,
            application.addEventListener(Application::ACTIVATE, [this](Event& e) { activateHandler(e); }));
        deactivate_ = ScopedListener(
            application, application.addEventListener(Application::DEACTIVATE,
                                                      [this](Event& e) { deactivateHandler(e); }));
    }
    auto& surface = GpuSurface::instance();
    contextCreated_ = ScopedListener(
        surface, surface.addEventListener("contextCreated", [this](Event& e) { contextCreateHandler(e); }));
}

SystemManager::~SystemManager() = default;

void SystemManager::exit() {
    // The result of each save is dropped, so a failed one does not hold up the exit.
    for (const Registered& entry : std::vector<Registered>(models)) saveModel(*entry.model);
    Runtime::current().application().exit();
}

bool SystemManager::saveModel(IStoreable& model) {
    return writeStore(model, &IStoreable::save, "save");
}

void SystemManager::loadModel(IStoreable& model) {
    auto store = storeOf(model);
    if (store->size() > 0) guarded(model, "load", [&] { model.load(store->data()); });
}

void SystemManager::addStoreable(IStoreable* model) {
    models.push_back({model, true});
    // The manager is held weakly and the model as a bare address, which is dereferenced only once
    // find has matched it in the list. A manager without a shared owner would give an empty weak
    // pointer, and the deferred load would not happen.
    async::callNextFrame([weak = weak_from_this(), model] {
        // The model may have been destroyed, or loaded early by a save, meanwhile.
        if (auto self = weak.lock(); self && self->find(model)) self->loadIfPending(*model);
    });
}

void SystemManager::removeStoreable(IStoreable* model) {
    // Removes every entry with this address, so a model added twice is gone after one call.
    std::erase_if(models, [model](const Registered& entry) { return entry.model == model; });
}

SystemManager::Registered* SystemManager::find(const IStoreable* model) {
    const auto it =
        std::find_if(models.begin(), models.end(), [model](const auto& e) { return e.model == model; });
    // Points into the vector, so it is valid only until the next add or remove.
    return it == models.end() ? nullptr : &*it;
}

void SystemManager::loadIfPending(IStoreable& model) {
    Registered* entry = find(&model);
    if (!entry || !entry->loadPending) return;
    // Cleared before the load, so a save made from inside the model's load does not start it
    // again. A load that fails is therefore not retried.
    entry->loadPending = false;
    loadModel(model);
}

bool SystemManager::writeStore(IStoreable& model, void (IStoreable::*write)(model::StoreData&),
                               const char* operation) {
    // A model that is not registered has no entry, so nothing is loaded and it is written as it
    // stands.
    loadIfPending(model);
    auto store = storeOf(model);
    if (!guarded(model, operation, [&] { (model.*write)(store->data()); })) return false;
    return store->flush();
}

void SystemManager::contextCreateHandler(Event&) {
    dispatchEvent(SystemEvent(SystemEvent::CONTEXT_CREATE));
}

void SystemManager::activateHandler(Event&) {
    dispatchEvent(
        SystemEvent(GpuSurface::instance().hasContext() ? SystemEvent::ACTIVATE : SystemEvent::CONTEXT_LOST));
    for (const Registered& entry : std::vector<Registered>(models)) {
        // An earlier model's wakeUp may have removed this one since the copy was taken.
        if (!find(entry.model)) continue;
        auto store = storeOf(*entry.model);
        // loadPending is left alone, so a model woken before its first frame still gets its load
        // afterwards.
        if (store->size() > 0)
            guarded(*entry.model, "wake up with", [&] { entry.model->wakeUp(store->data()); });
    }
    Runtime::current().stage().setFrameRate(GameGlobals::defaultFrameRate());
    if (auto* gpu = GpuList::current()) gpu->start();
}

void SystemManager::deactivateHandler(Event&) {
    dispatchEvent(SystemEvent(SystemEvent::DEACTIVATE));
    for (const Registered& entry : std::vector<Registered>(models)) {
        if (find(entry.model)) writeStore(*entry.model, &IStoreable::sleep, "sleep with");
    }
    if (auto* gpu = GpuList::current()) gpu->stop();
    // Everything deferred or animated completes before the application sleeps.
    flushAsyncCalls();
    // Two rounds follow chains: a deferred call may start a 2 s tween whose completion queues
    // another call that starts a 5 s tween. This advance ends the first tween; the second flush
    // and advance run the call and end the other. A tween with 25 s left would still have 5 s to
    // go.
    advanceMainJuggler();
    flushAsyncCalls();
    advanceMainJuggler();
    Runtime::current().stage().setFrameRate(1);
}

}  // namespace corvath::gaming::core
