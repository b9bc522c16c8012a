/*
 * Turns view-state events on a container into view changes, pop-ups and asset loads. Handlers
 * build a Request, which request() performs at once or, while a step or transition runs, keeps in
 * pending_. perform() finds the target, updates currentViewState or popUps_ and starts a
 * transition, whose completion lets the pending request run. popUps_ is ordered from bottom to
 * top, with one cover placed under the last. Activation and GPU-context events disable, release or
 * reload assets and put placeholder views up until the reload is done.
 */
#include "framework/gaming/navigation/ViewNavigator.h"

#include <algorithm>
#include <utility>

#include "framework/core/assets/AssetState.h"
#include "framework/core/async/Future.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/events/SystemEvent.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/transitions/BasicTransition.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/classic/Sprite.h"

namespace corvath::gaming::navigation {

using core::GameGlobals;
using emberlith::core::utils::Log;
using events::SystemEvent;
using events::ViewStateEvent;
using layouts::$height;
using layouts::$width;
using platform::display::GpuList;
using platform::display::GpuSurface;
using platform::events::ScopedListener;
using platform::runtime::KeyboardEvent;
using platform::runtime::Runtime;

namespace {

// Stands for any state in a transition's from or to. As a to-state it names no view, so targetOf()
// finds no target through it.
constexpr const char* ANY = "*";

// An event of another class gives an empty name, which targetOf() reads as "let the transitions
// decide". The static string is there because a reference is returned.
const std::string& stateOf(const Event& event) {
    static const std::string none;
    const auto* e = dynamic_cast<const ViewStateEvent*>(&event);
    return e ? e->state() : none;
}

}  // namespace

// Triggers that arrive while the navigator is inside one of its own steps
// (a view's handler dispatching during a show) wait as if a change ran.
class ViewNavigator::Busy {
public:
    // A counter rather than a flag, because steps nest: perform() holds one Busy while the
    // closePopUp() it calls takes another. The destructor also lowers it when a view's handler
    // throws.
    explicit Busy(ViewNavigator& navigator) : navigator_(navigator) { ++navigator_.busy_; }
    ~Busy() { --navigator_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ViewNavigator& navigator_;
};

ViewNavigator::ViewNavigator(components::Sprite* container)
    : poPupCover(std::make_shared<PopUpCover>()),
      basicTransition(std::make_shared<transitions::BasicTransition>("default", ANY, ANY)) {
    setContainer(container);
}

ViewNavigator::~ViewNavigator() = default;

void ViewNavigator::setContainer(components::Sprite* container) {
    addedToStage_.reset();
    removedFromStage_.reset();
    removeTriggerListeners();
    _container = container;
    if (!_container) return;
    addedToStage_ = ScopedListener(
        *_container, _container->addEventListener("addedToStage", [this](Event&) { addedToStageHandler(); }));
    removedFromStage_ = ScopedListener(
        *_container,
        _container->addEventListener("removedFromStage", [this](Event&) { removedFromStageHandler(); }));
    // A container that already has a parent may get no further "addedToStage", so its triggers are
    // connected now.
    if (_container->parent()) addTriggerListeners();
}

void ViewNavigator::addedToStageHandler() {
    addTriggerListeners();
}

void ViewNavigator::removedFromStageHandler() {
    removeTriggerListeners();
}

// Starts by clearing the list, so a call from setContainer() followed by one from "addedToStage"
// still leaves one listener per event; with two, each trigger would be handled twice.
void ViewNavigator::addTriggerListeners() {
    removeTriggerListeners();
    auto& c = *_container;
    auto on = [this](auto& dispatcher, const std::string& type, void (ViewNavigator::*handler)(Event&)) {
        triggerListeners_.emplace_back(dispatcher,
                                       dispatcher.addEventListener(type, [this, handler](Event& e) {
                                           // A view's handler may drop the navigator's last owner while it
                                           // works.
                                           auto keep = weak_from_this().lock();
                                           (this->*handler)(e);
                                       }));
    };
    for (const char* type : {ViewStateEvent::ACTIVATE, ViewStateEvent::DEACTIVATE, ViewStateEvent::BACK,
                             ViewStateEvent::CONTEXT_LOST, ViewStateEvent::CONTEXT_CREATE,
                             ViewStateEvent::OPEN_POPUP, ViewStateEvent::SWITCH_TO_STATE})
        on(c, type, &ViewNavigator::startTransitionHandler);
    // Closing has its own handler because it is not a Request: it is carried out at once, even
    // while a transition runs, and never waits in pending_.
    on(c, ViewStateEvent::CLOSE_POPUP, &ViewNavigator::closePoPupHandler);
    if (auto* manager = GameGlobals::systemManager()) {
        on(*manager, SystemEvent::ACTIVATE, &ViewNavigator::activateHandler);
        // Our system manager reports an activation without a GPU context as
        // "contextLost"; activateHandler tells the two apart itself.
        on(*manager, SystemEvent::CONTEXT_LOST, &ViewNavigator::activateHandler);
        on(*manager, SystemEvent::DEACTIVATE, &ViewNavigator::deactivateHandler);
    }
    auto& surface = GpuSurface::instance();
    on(surface, "contextCreated", &ViewNavigator::contextCreateHandler);
    on(surface, "contextLost", &ViewNavigator::contextLostHandler);
    if (auto* runtime = Runtime::currentOrNull())
        on(runtime->stage(), KeyboardEvent::KEY_DOWN, &ViewNavigator::onBackKeyDown);
}

void ViewNavigator::removeTriggerListeners() {
    triggerListeners_.clear();
}

void ViewNavigator::addView(ViewState::ViewClass viewClass, const std::string& name,
                            std::shared_ptr<AssetState> assetState, const std::string& creaionPolicy) {
    register_(name, std::make_shared<ViewState>(std::move(viewClass), false, name, std::move(assetState),
                                                creaionPolicy));
}

void ViewNavigator::addPopUpView(ViewState::ViewClass viewClass, const std::string& name,
                                 std::shared_ptr<AssetState> assetState, const std::string& creaionPolicy) {
    register_(name, std::make_shared<ViewState>(std::move(viewClass), true, name, std::move(assetState),
                                                creaionPolicy));
}

void ViewNavigator::register_(const std::string& name, std::shared_ptr<ViewState> state) {
    if (state->assetState) assetManager.addState(state->assetState);
    _viewStates[name] = std::move(state);
}

void ViewNavigator::hideViewState(const std::shared_ptr<ViewState>& state) {
    if (!state || !_container) return;
    auto view = state->getView();
    if (view->parent() == _container) _container->removeElement(view);
}

void ViewNavigator::showViewState(const std::shared_ptr<ViewState>& state) {
    if (!state || !_container) return;
    auto view = state->viewForShowing();
    if (!_container->contains(view.get())) _container->addElementAt(view, topIndex());
}

// The index for a new top view, which is just below the hibernate view while that is shown. With
// the hibernate view at 3 a new view goes in at 3 and pushes it to 4; otherwise the view goes to
// the end.
int ViewNavigator::topIndex() const {
    if (hibernateView && hibernateView->parent() == _container)
        return _container->getChildIndex(hibernateView.get());
    return _container->numChildren();
}

void ViewNavigator::addTransition(std::shared_ptr<ITransition> transition) {
    if (transition) transitions_.push_back(std::move(transition));
}

std::shared_ptr<ViewState> ViewNavigator::getViewState(std::string_view name) const {
    auto it = _viewStates.find(name);
    return it == _viewStates.end() ? nullptr : it->second;
}

std::shared_ptr<ViewState> ViewNavigator::currentPopUpState() const {
    return popUps_.empty() ? nullptr : popUps_.back();
}

// ---- triggers

void ViewNavigator::startTransitionHandler(Event& event) {
    request({event.type(), stateOf(event)});
}

// One request can wait, and a newer one replaces it: if C and then D are asked for during a change
// from A to B, only D runs afterwards. A request that would change nothing is dropped here, so it
// cannot push out a useful one.
void ViewNavigator::request(const Request& r) {
    if (busy_ > 0 || running_) {
        if (wouldChange(r)) pending_ = r;
        return;
    }
    perform(r);
    runPending();
}

void ViewNavigator::runPending() {
    // A transition may complete inside perform(), where the raised busy_ keeps
    // transitionComplete() from starting the next request; this loop picks it up after perform()
    // returns. pending_ is emptied beforehand, so a request made meanwhile is kept for the next
    // round.
    while (busy_ == 0 && !running_ && pending_) {
        const Request next = *std::exchange(pending_, std::nullopt);
        perform(next);
    }
}

// Judged by the state at the time of asking; perform() checks again when the request runs. Asking
// for a pop-up that is already open is no change, but asking for the current full view is, since
// it closes the pop-ups and plays a transition.
bool ViewNavigator::wouldChange(const Request& r) const {
    if (r.trigger == ViewStateEvent::BACK && !popUps_.empty()) return true;
    auto target = targetOf(r);
    return target && !(target->popUp && isOpen(target.get()));
}

// A state named in the event wins over the transitions. Without one, the search starts from the
// current full view, even if pop-ups lie over it, and finds nothing before the first view is
// shown.
std::shared_ptr<ViewState> ViewNavigator::targetOf(const Request& r) const {
    if (!r.state.empty()) return getViewState(r.state);
    if (!currentViewState) return nullptr;
    auto to = resolveToState(r.trigger, currentViewState->name);
    if (!to || *to == ANY) return nullptr;
    return getViewState(*to);
}

void ViewNavigator::perform(const Request& r) {
    // play() calls shared_from_this() and the completion callback holds a weak pointer, so a
    // navigator without a shared owner is refused before anything changes.
    if (weak_from_this().expired()) throw std::logic_error("A ViewNavigator must be held by std::shared_ptr");
    Busy busy(*this);
    // Back closes the top pop-up first; only with none open does it look for a target view.
    if (r.trigger == ViewStateEvent::BACK && !popUps_.empty()) return closePopUp(popUps_.back());
    auto target = targetOf(r);
    if (!target) return;
    auto previous = currentViewState;
    if (target->popUp) {
        if (isOpen(target.get())) return;
        // Added before the cover is placed, since showPoPupCover() works from the last entry. The
        // view beneath helps to choose the transition but is passed to play() as null, so the
        // transition is given no view to leave.
        popUps_.push_back(target);
        showPoPupCover();
        ++generation_;
        play(getAppropriateTransition(r.trigger, previous, target), nullptr, target);
    } else {
        closeAllPopUps();
        currentViewState = target;
        ++generation_;
        play(getAppropriateTransition(r.trigger, previous, target), previous, target);
    }
}

// An exact from-state beats the wildcard whatever the order of adding; within each pass the first
// added wins. With "*" to "home" added before "menu" to "quit" for the same trigger, coming from
// "menu" gives "quit".
std::optional<std::string> ViewNavigator::resolveToState(const std::string& trigger,
                                                         const std::string& from) const {
    for (const auto& t : transitions_)
        if (t->trigger() == trigger && t->fromState() == from) return t->toState();
    for (const auto& t : transitions_)
        if (t->trigger() == trigger && t->fromState() == ANY) return t->toState();
    return std::nullopt;
}

std::shared_ptr<transitions::ITransition> ViewNavigator::getAppropriateTransition(
    const std::string& trigger, const std::shared_ptr<ViewState>& previous,
    const std::shared_ptr<ViewState>& target) const {
    // Tried from specific to general: previous to target, any to target, previous to any, any to
    // any. A match on the target thus beats one on the previous view. With no previous view only
    // the second is tried, before falling back to basicTransition.
    std::shared_ptr<ITransition> found;
    if (previous) found = searchTransition(trigger, previous->name, target->name);
    if (!found) found = searchTransition(trigger, ANY, target->name);
    if (!found && previous) found = searchTransition(trigger, previous->name, ANY);
    if (!found && previous) found = searchTransition(trigger, ANY, ANY);
    return found ? found : basicTransition;
}

std::shared_ptr<transitions::ITransition> ViewNavigator::searchTransition(const std::string& trigger,
                                                                          const std::string& from,
                                                                          const std::string& to) const {
    for (const auto& t : transitions_)
        if (t->trigger() == trigger && t->fromState() == from && t->toState() == to) return t;
    return nullptr;
}

void ViewNavigator::play(const std::shared_ptr<ITransition>& transition, std::shared_ptr<ViewState> from,
                         std::shared_ptr<ViewState> to) {
    const std::uint64_t generation = generation_;
    // Set before play(), because the transition may call back before play() returns. Set
    // afterwards, running_ would never be cleared and later requests would wait for good.
    running_ = Running{transition, generation};
    transition->setNavigator(shared_from_this());
    std::weak_ptr<ViewNavigator> weak = weak_from_this();
    try {
        transition->play(std::move(from), std::move(to),
                         [weak, generation](const emberlith::core::utils::Values&) {
                             if (auto self = weak.lock()) self->transitionComplete(generation);
                         });
    } catch (...) {
        // A view's handler threw: the change will not call back, so the next one may start.
        if (running_ && running_->generation == generation) running_.reset();
        throw;
    }
}

// Accepts only the callback of the change now running. If change 5 has replaced change 4, a late
// call carrying 4 fails the comparison and cannot end change 5; a second call for the same change
// finds running_ empty.
void ViewNavigator::transitionComplete(std::uint64_t generation) {
    if (!running_ || running_->generation != generation) return;
    running_.reset();
    runPending();
}

// ---- pop-ups

bool ViewNavigator::isOpen(const ViewState* state) const {
    return std::any_of(popUps_.begin(), popUps_.end(), [state](const auto& p) { return p.get() == state; });
}

void ViewNavigator::closePoPupHandler(Event& event) {
    const std::string& name = stateOf(event);
    auto state = getViewState(name);
    if (!state) return Log::warn("closePoPup names no registered state: {0}", name);
    if (!isOpen(state.get())) return Log::info("closePoPup: {0} is not an open pop-up; nothing closed", name);
    closePopUp(state);
    // Ending a running transition inside closePopUp() cannot start the waiting request, as busy_
    // is raised there, so it is started here.
    runPending();
}

void ViewNavigator::closePopUp(const std::shared_ptr<ViewState>& state) {
    Busy busy(*this);
    // A pop-up still zooming in finishes first, so its completion cannot bring it back.
    if (running_) {
        // The copy keeps the transition alive through end(), whose completion callback resets
        // running_.
        auto transition = running_->transition;
        transition->end();
    }
    if (!isOpen(state.get())) return;  // the ended change's callback closed it
    // Erased before its assets are released: releasePopUpAssets() spares whatever the pop-ups in
    // this list use, so a state still listed would keep its own assets loaded.
    std::erase(popUps_, state);
    ++generation_;
    hideViewState(state);
    releasePopUpAssets(*state);
    if (popUps_.empty())
        hidePoPupCover();
    else
        showPoPupCover();
}

void ViewNavigator::closeAllPopUps() {
    if (popUps_.empty()) return;
    ++generation_;
    // The list is emptied before the views are removed, so the release spares only what the
    // current asset state uses, and a handler run by a removal finds no pop-up open. Closing goes
    // from the top down.
    auto closing = std::exchange(popUps_, {});
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
        hideViewState(*it);
        releasePopUpAssets(**it);
    }
    hidePoPupCover();
}

void ViewNavigator::showPoPupCover() {
    if (!poPupCover || !_container || popUps_.empty()) return;
    auto top = popUps_.back()->getView();
    const int topAt = top->parent() == _container ? _container->getChildIndex(top.get()) : -1;
    if (poPupCover->parent() != _container) {
        _container->addElementAt(poPupCover, topAt >= 0 ? topAt : topIndex(),
                                 {$width(100)->pct(), $height(100)->pct()});
        return;
    }
    // Moving within the container is no new showing: no fade.
    const int coverAt = _container->getChildIndex(poPupCover.get());
    // A top pop-up not yet in the container will be added at topIndex(), so the cover becomes the
    // last view below that; the 1 is taken off because the cover itself is counted. Otherwise,
    // taking the cover out shifts the views above it: with the cover at 1 and the pop-up at 3, the
    // pop-up drops to 2, and putting the cover in at 2 leaves it directly beneath. A cover above
    // the pop-up causes no such shift.
    if (topAt < 0)
        _container->setChildIndex(poPupCover.get(), std::max(0, topIndex() - 1));
    else
        _container->setChildIndex(poPupCover.get(), coverAt < topAt ? topAt - 1 : topAt);
}

void ViewNavigator::hidePoPupCover() {
    if (poPupCover && _container && poPupCover->parent() == _container) _container->removeElement(poPupCover);
}

// ---- assets

std::shared_ptr<Future> ViewNavigator::switchToAssetsOf(const ViewState& state) {
    // Only a full view switches the manager's state; a pop-up loads its assets beside those of the
    // view beneath. When there is nothing to load, or loading is disabled, the caller still gets a
    // future to wait on.
    if (!state.popUp) return assetManager.switchToState(state.assetState);
    if (!state.assetState || state.assetState == assetManager.currentState() || !assetManager.enabled)
        return Future::nextFrame();
    return state.assetState->load();
}

void ViewNavigator::releasePopUpAssets(const ViewState& closed) {
    const auto& current = assetManager.currentState();
    if (!closed.assetState || closed.assetState == current) return;
    // Collects the bundles still in use. If the closed state has a, b and c, the current state a
    // and another open pop-up b, then a and b are listed as kept and c is left to release.
    AssetState::Bundles shown = current ? current->getBundles() : AssetState::Bundles{};
    for (const auto& open : popUps_) {
        if (open->assetState == closed.assetState) return;  // still needed as a whole
        if (open->assetState)
            for (auto& bundle : open->assetState->getBundles()) shown.push_back(std::move(bundle));
    }
    AssetState stillShown("", std::move(shown));
    closed.assetState->releaseDifference(&stillShown);
}

std::shared_ptr<Future> ViewNavigator::reloadAssets() {
    // The current state comes first, and pop-ups sharing it are skipped below so that it is not
    // loaded a second time.
    std::vector<std::shared_ptr<Future>> loads{assetManager.loadCurrentState()};
    for (const auto& open : popUps_)
        if (open->assetState && open->assetState != assetManager.currentState() && assetManager.enabled)
            loads.push_back(open->assetState->load());
    return loads.size() == 1 ? loads.front() : Future::forEach(std::move(loads));
}

// ---- keys, activation and the GPU context

void ViewNavigator::onBackKeyDown(Event& event) {
    if (event.isDefaultPrevented() || !_container || !_container->parent()) return;
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (!key || key->keyCode != BACK_KEY) return;
    // Goes through the container like any other trigger and so reaches startTransitionHandler().
    // The key is then marked as handled even if no transition answered it.
    _container->dispatchEvent(ViewStateEvent(ViewStateEvent::BACK));
    event.preventDefault();
}

void ViewNavigator::deactivateHandler(Event&) {
    if (_container) _container->dispatchEvent(ViewStateEvent(ViewStateEvent::DEACTIVATE));
}

void ViewNavigator::activateHandler(Event&) {
    if (!_container) return;
    if (!GpuSurface::instance().hasContext()) {
        contextGone();
        _container->dispatchEvent(ViewStateEvent(ViewStateEvent::CONTEXT_LOST));
        return;
    }
    _container->dispatchEvent(ViewStateEvent(ViewStateEvent::ACTIVATE));
    assetManager.enabled = true;
    auto view = hibernateView;
    if (view) _container->addElement(view, {$width(100)->pct(), $height(100)->pct()});
    // Each activation takes a new number, and only the latest reload may remove the hibernate
    // view: if a second activation raises it to 2, the reload carrying 1 leaves the view up. The
    // view itself is captured, so replacing hibernateView meanwhile does not matter.
    const std::uint64_t load = ++hibernateLoad_;
    std::weak_ptr<ViewNavigator> weak = weak_from_this();
    reloadAssets()->then([weak, view, load] {
        auto self = weak.lock();
        if (!self || !view || load != self->hibernateLoad_ || view->parent() != self->_container) return;
        self->_container->removeElement(view);
    });
}

void ViewNavigator::contextLostHandler(Event&) {
    contextGone();
}

// Reached both from the surface's own event and from an activation without a context, so it can
// run twice for one loss.
void ViewNavigator::contextGone() {
    // Nothing is loaded into a missing context; the re-created one reloads.
    assetManager.enabled = false;
    assetManager.releaseCurrentState();
    auto* gpu = GpuList::current();
    if (!lostContextView || !gpu || !gpu->classicOverlay()) return;
    const auto size = GameGlobals::stageSize();
    lostContextView->setActualSize(size.x, size.y);
    gpu->classicOverlay()->addChild(lostContextView);
    // Remembers the view actually put up, so the right one is taken down even if lostContextView
    // is replaced in between.
    shownLostView_ = lostContextView;
    ++lostContextLoad_;  // a reload under way no longer takes it off
}

void ViewNavigator::contextCreateHandler(Event&) {
    if (!_container) return;
    _container->dispatchEvent(ViewStateEvent(ViewStateEvent::CONTEXT_CREATE));
    // Must come before reloadAssets(), which leaves out the assets of open pop-ups while loading
    // is disabled.
    assetManager.enabled = true;
    auto* gpu = GpuList::current();
    if (lostContextView && gpu && gpu->classicOverlay()) {
        const auto size = GameGlobals::stageSize();
        lostContextView->setActualSize(size.x, size.y);
        // Added here too, as contextGone() may have found no overlay to put it on; the size is
        // read again in case the stage has changed.
        gpu->classicOverlay()->addChild(lostContextView);
        shownLostView_ = lostContextView;
    }
    const std::uint64_t load = ++lostContextLoad_;
    std::weak_ptr<ViewNavigator> weak = weak_from_this();
    reloadAssets()->then([weak, load] {
        auto self = weak.lock();
        if (!self || load != self->lostContextLoad_) return;
        // The exchange empties the member before the view is removed, and a view that has already
        // lost its parent is left alone.
        if (auto view = std::exchange(self->shownLostView_, nullptr); view && view->parent())
            view->parent()->removeChild(*view);
    });
}

}  // namespace corvath::gaming::navigation
