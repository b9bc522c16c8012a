#pragma once
// ViewNavigator: the screen flow of an application inside one container (its
// main view, which keeps the navigator in its `navigator` field). It keeps a
// registry of named view states (full-screen views and pop-ups, each with its
// asset state), shows one full-screen view and a stack of open pop-ups above
// a dimming cover, and turns triggers into screen changes, each played by the
// transition the table picks. Hold it in a std::shared_ptr (transitions keep
// it weakly); the container is not owned and must outlive it.
//   navigator = std::make_shared<ViewNavigator>(this);
//   navigator->addView(viewClass<MenuView>(), "menu", menuState);
//   navigator->addPopUpView(viewClass<ExitView>(), "exit", menuState);
//   navigator->addTransition(std::make_shared<PopUpTransition>("openPoPup", "*", "exit"));
//
// Attached while the container has a parent (from the container setter, or
// when it is added to the stage) and detached when it leaves the stage; only
// an attached navigator hears:
//   the container      every ViewStateEvent trigger (they bubble up from the
//                      views) and "closePoPup"
//   the system manager "deactivate" -> the trigger "deactivate"; "activate" and
//                      "contextLost" -> activateHandler
//   the GPU surface    "contextLost" -> contextLostHandler; "contextCreated"
//                      -> contextCreateHandler
//   the runtime stage  "keyDown" of the back key (not yet prevented) -> the
//                      trigger "back", and the key's default is prevented
// The navigator dispatches its own triggers on the container, so the views
// inside never see them.
//
// A trigger (startTransitionHandler):
//   1. "back" with a pop-up open closes the top pop-up, as "closePoPup" does.
//   2. The target is the state named by the event, else (when there is a
//      current state) the to-state of the first table row with that trigger
//      from the current state, failing that from "*". Without a target, or
//      with a pop-up target that is open already, nothing happens (silently).
//   3. A pop-up target is pushed on the pop-up stack with the cover moved under
//      it and plays from no state; a full-screen target first closes every open
//      pop-up and the cover, then becomes currentViewState at once.
//   4. The transition is the first row matching (trigger, previous, target),
//      then (trigger, "*", target), then (trigger, previous, "*"), then
//      (trigger, "*", "*"), exact strings, the searches naming the previous
//      state and the last one only when there is a current state; else the
//      instant basicTransition.
//   5. The chosen transition plays, from the previous state (a pop-up: from
//      no state), and advances generation(): a completion that arrives after
//      the navigator moved on (a newer change, a closed pop-up) is stale and
//      shows nothing again.
// "closePoPup" closes the named pop-up at once, without a transition or
// ViewEvent: its view goes, the cover moves under the next open pop-up or goes
// too. Naming anything but an open pop-up logs and does nothing.
//
// One change at a time:
//   | state    | edge                      | what happens                                |
//   |----------|---------------------------|---------------------------------------------|
//   | idle     | a trigger                 | steps 1 to 5; changing until the transition |
//   |          |                           | calls back (instant ones do within the step)|
//   | changing | a trigger                 | held; it replaces a held one, unless it     |
//   |          |                           | would change nothing (then it is dropped)   |
//   | changing | "closePoPup"              | the transition is ended first (where its    |
//   |          |                           | kind allows), then the pop-up closes        |
//   | changing | the transition calls back | idle; the held trigger runs now             |
// Triggers that views send from their own handlers during a step are held the
// same way. A handler that throws while a change starts lets the exception
// reach the dispatcher; the navigator is idle again for the next trigger.
//
// Assets (switchToAssetsOf): a full-screen state switches the assetManager to
// its asset state (bundles it does not share are released); a pop-up only
// loads its own asset state's bundles on top of the screen's, and gives back
// on closing those that neither the screen's state nor another open pop-up's
// names, so a pop-up never unloads the screen beneath.
//
// Activation and the GPU context (the covering views over time):
//   | edge                       | what happens                                       |
//   |----------------------------|----------------------------------------------------|
//   | deactivation               | the trigger "deactivate" (a row from the play      |
//   |                            | state to a pause pop-up pauses the game)           |
//   | activation with a context  | the trigger "activate"; loading enabled;           |
//   |                            | hibernateView added at 100% x 100% above           |
//   |                            | everything; the current assets reload              |
//   | the GPU context is lost    | loading disabled; the current asset state          |
//   | (the surface's loss, or an | released; lostContextView sized to the stage on    |
//   | activation without one)    | the GPU list's classic overlay; an activation also |
//   |                            | sends the trigger "contextLost"                    |
//   | the context is created     | the trigger "contextCreate"; loading enabled;      |
//   |                            | lostContextView shown; the current assets reload   |
//   | a reload completes         | its covering view goes, if no later reload or loss |
//   |                            | has shown it since                                 |
// Views shown meanwhile go beneath the hibernate view.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/assets/AssetManager.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/classic/Sprite.h"
#include "framework/gaming/navigation/PopUpCover.h"
#include "framework/gaming/navigation/ViewState.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::transitions {
class ITransition;
class BasicTransition;
}  // namespace corvath::gaming::transitions

namespace corvath::gaming::navigation {

using emberlith::core::async::Future;
using platform::events::Event;

class ViewNavigator : public std::enable_shared_from_this<ViewNavigator> {
public:
    using AssetState = emberlith::core::assets::AssetState;
    using ITransition = transitions::ITransition;

    // The back key's code.
    static constexpr std::int32_t BACK_KEY = 16777238;

    explicit ViewNavigator(components::Sprite* container);
    virtual ~ViewNavigator();
    ViewNavigator(const ViewNavigator&) = delete;
    ViewNavigator& operator=(const ViewNavigator&) = delete;

    components::Sprite* container() const { return _container; }
    // Detaches from the previous container and attaches to the new one when it
    // has a parent.
    void setContainer(components::Sprite* container);

    // Registers a full-screen state under `name`, replacing any state of that
    // name; its asset state joins the asset manager's states.
    void addView(ViewState::ViewClass viewClass, const std::string& name,
                 std::shared_ptr<AssetState> assetState = nullptr,
                 const std::string& creaionPolicy = consts::CreationPolicy::ONDEMAND);
    // The same for a pop-up state.
    void addPopUpView(ViewState::ViewClass viewClass, const std::string& name,
                      std::shared_ptr<AssetState> assetState = nullptr,
                      const std::string& creaionPolicy = consts::CreationPolicy::ONDEMAND);
    // Takes the state's view out of the container (nothing when it is no child).
    void hideViewState(const std::shared_ptr<ViewState>& state);
    // Puts the state's view on top (below the hibernate view while that shows),
    // unless the container holds it already; the view keeps its own rules.
    void showViewState(const std::shared_ptr<ViewState>& state);
    // Appends a row to the transition table (there is no removal).
    void addTransition(std::shared_ptr<ITransition> transition);

    // The registered state of that name, or null.
    std::shared_ptr<ViewState> getViewState(std::string_view name) const;
    // The top open pop-up, or null.
    std::shared_ptr<ViewState> currentPopUpState() const;
    // The open pop-ups, bottom first.
    const std::vector<std::shared_ptr<ViewState>>& openPopUps() const { return popUps_; }
    // Whether a screen change is running.
    bool isChanging() const { return running_.has_value(); }

    // For transitions: the number of the navigator's latest screen change
    // (a change started, a pop-up closed).
    std::uint64_t generation() const { return generation_; }
    // For transitions: loads the state's assets (see above); the future
    // completes no earlier than the next frame.
    std::shared_ptr<Future> switchToAssetsOf(const ViewState& state);

    // Shown on the classic overlay while the GPU context is gone and its
    // assets reload; none by default.
    std::shared_ptr<components::classic::Sprite> lostContextView;
    // Shown over everything while the assets reload after an activation; none by default.
    std::shared_ptr<components::Sprite> hibernateView;
    // The full-screen state shown now; none until the first change.
    std::shared_ptr<ViewState> currentViewState;
    emberlith::core::assets::AssetManager assetManager;
    // Put under the top pop-up; may be replaced, or set to none for pop-ups without a cover.
    std::shared_ptr<PopUpCover> poPupCover;
    // The change when no row matches: instant, trigger "default", which no lookup matches.
    std::shared_ptr<transitions::BasicTransition> basicTransition;

protected:
    virtual void activateHandler(Event& event);
    virtual void deactivateHandler(Event& event);
    virtual void contextCreateHandler(Event& event);
    virtual void contextLostHandler(Event& event);
    virtual void onBackKeyDown(Event& event);
    virtual void startTransitionHandler(Event& event);
    virtual void closePoPupHandler(Event& event);
    // Puts the cover directly under the top pop-up (adding it when absent).
    virtual void showPoPupCover();
    virtual void hidePoPupCover();

private:
    struct Request {
        std::string trigger;
        std::string state;
    };
    struct Running {
        std::shared_ptr<ITransition> transition;
        std::uint64_t generation;
    };
    // Holds triggers back while the navigator is inside one of its own steps.
    class Busy;

    void addTriggerListeners();
    void removeTriggerListeners();
    void addedToStageHandler();
    void removedFromStageHandler();

    void request(const Request& r);
    void perform(const Request& r);
    void runPending();
    // The state a trigger leads to, or null.
    std::shared_ptr<ViewState> targetOf(const Request& r) const;
    bool wouldChange(const Request& r) const;
    std::optional<std::string> resolveToState(const std::string& trigger, const std::string& from) const;
    std::shared_ptr<ITransition> getAppropriateTransition(const std::string& trigger,
                                                          const std::shared_ptr<ViewState>& previous,
                                                          const std::shared_ptr<ViewState>& target) const;
    std::shared_ptr<ITransition> searchTransition(const std::string& trigger, const std::string& from,
                                                  const std::string& to) const;
    void play(const std::shared_ptr<ITransition>& transition, std::shared_ptr<ViewState> from,
              std::shared_ptr<ViewState> to);
    void transitionComplete(std::uint64_t generation);

    bool isOpen(const ViewState* state) const;
    void closePopUp(const std::shared_ptr<ViewState>& state);
    void closeAllPopUps();
    // Unloads the bundles of a closed pop-up's asset state that nothing shown names.
    void releasePopUpAssets(const ViewState& closed);
    // The current asset state and the open pop-ups' ones, loaded again.
    std::shared_ptr<Future> reloadAssets();
    void contextGone();
    // The index at which a view goes on top: below the hibernate view while it shows.
    int topIndex() const;
    void register_(const std::string& name, std::shared_ptr<ViewState> state);

    components::Sprite* _container = nullptr;  // not owned
    std::map<std::string, std::shared_ptr<ViewState>, std::less<>> _viewStates;
    std::vector<std::shared_ptr<ITransition>> transitions_;  // the table, in registration order

    std::vector<std::shared_ptr<ViewState>> popUps_;
    std::optional<Running> running_;
    std::optional<Request> pending_;
    int busy_ = 0;
    std::uint64_t generation_ = 0;
    // Numbers the reloads; a covering view goes only with the latest.
    std::uint64_t hibernateLoad_ = 0, lostContextLoad_ = 0;
    std::shared_ptr<components::classic::Sprite> shownLostView_;

    platform::events::ScopedListener addedToStage_, removedFromStage_;
    std::vector<platform::events::ScopedListener> triggerListeners_;
};

}  // namespace corvath::gaming::navigation
