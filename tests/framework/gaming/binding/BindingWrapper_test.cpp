/*
 * Links made with next() are followed while the object their holder shows is swapped, changed or
 * taken away. A test puts a Level or Room into a BindableObject, asks for a link by property name,
 * registers a listener on it and then changes either the holder or the flag itself. Heard gathers
 * the values told, and take() cuts them into steps, so an expectation covers what came since the
 * last take(). Listeners capture locals of the test, which is why the tests unbind them by id,
 * keep them in a ScopedListener or let the holder go.
 */
#include "framework/gaming/binding/BindingWrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"

namespace corvath::gaming::binding {
namespace {

// A level as the model holds one: its flags are observable values reached by name.
struct Level : INamedProperties {
    // The flags are shared pointers, so a test can change one after the level was handed over, or
    // let two levels share one.
    explicit Level(bool isLocked = true) : locked(std::make_shared<BindableBoolean>(isLocked)) {}
    std::shared_ptr<BindableBoolean> locked;
    std::shared_ptr<BindableBoolean> everCompleted = std::make_shared<BindableBoolean>();
    std::shared_ptr<BindableUint> bestScore = std::make_shared<BindableUint>();
    std::string name = "level";

    std::optional<Value> getProperty(std::string_view property) const override {
        if (property == "locked") return Value(locked);
        if (property == "everCompleted") return Value(everCompleted);
        if (property == "bestScore") return Value(bestScore);
        if (property == "name") return Value(name);
        return INamedProperties::getProperty(property);
    }
};

// The property is itself a BindableObject, so a link to it has a value that can be asked for a
// further property.
struct Room : INamedProperties {
    std::shared_ptr<BindableObject> selectedLevel = std::make_shared<BindableObject>();
    std::optional<Value> getProperty(std::string_view property) const override {
        if (property == "selectedLevel") return Value(selectedLevel);
        return INamedProperties::getProperty(property);
    }
};

struct Heard {
    std::vector<Value> values;
    // The lambda keeps a pointer to this Heard, so the Heard must stay in place and outlive the
    // registration.
    IBinding::Listener listener() {
        return [this](BindingEvent& e) { values.push_back(e.value()); };
    }
    // Leaves the vector empty, so a value is returned by one take() and can't satisfy a later
    // expectation.
    std::vector<Value> take() { return std::exchange(values, {}); }
};

TEST(BindingWrapper, ALinkFollowsTheFlagOfWhicheverLevelItsHolderShows) {
    auto a = std::make_shared<Level>(true);
    auto b = std::make_shared<Level>(false);
    BindableObject shown;
    auto locked = shown.next("locked");
    Heard heard;
    auto id = locked->bindListener(heard.listener());
    EXPECT_TRUE(heard.take().empty());  // no level yet

    shown.setValue(a);  // a new target with a truthy value: told twice
    EXPECT_EQ(heard.take(), (List{true, true}));
    a->locked->setValue(false);
    EXPECT_EQ(heard.take(), (List{false}));

    shown.setValue(b);  // a new target with a falsy value: told once
    EXPECT_EQ(heard.take(), (List{false}));
    // The flag was set to false above, so this is a real change that a listener still registered
    // on a would hear.
    a->locked->setValue(true);
    EXPECT_TRUE(heard.take().empty());  // a is no longer followed
    b->locked->setValue(true);
    EXPECT_EQ(heard.take(), (List{true}));
    locked->unbindListener(id);
}

TEST(BindingWrapper, ALevelCardRedrawsOnEachOfItsThreeFlags) {
    auto level = std::make_shared<Level>(true);
    BindableObject shown;
    int redraws = 0;
    // Declared after redraws, so it is destroyed first, while the counter its callbacks write to
    // still exists.
    std::vector<ScopedListener> listeners;
    for (const char* flag : {"locked", "everCompleted", "bestScore"}) {
        auto link = shown.next(flag);
        listeners.push_back(link->scoped(link->bindListener([&](BindingEvent&) { ++redraws; })));
    }
    shown.setValue(level);
    EXPECT_EQ(redraws, 2 + 1 + 1);  // locked is truthy and told twice; the others once

    struct Step {
        const char* name;
        std::function<void()> change;
        int redraws;
    };
    // The steps run in order on one level and build on each other: "the same score" is silent
    // because the step before already set 120, and the last one because everCompleted is true by
    // then and Value(1) loosely equals true.
    const Step steps[] = {
        {"unlocked", [&] { level->locked->setValue(false); }, 1},
        {"completed", [&] { level->everCompleted->setValue(true); }, 1},
        {"scored", [&] { level->bestScore->setValue(120u); }, 1},
        {"the same score", [&] { level->bestScore->setValue(120u); }, 0},
        {"a loosely equal flag", [&] { level->everCompleted->setValue(Value(1)); }, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // Drops the calls of the step before, so the count compared is that of this change alone.
        redraws = 0;
        s.change();
        EXPECT_EQ(redraws, s.redraws);
    }
}

TEST(BindingWrapper, HandingTheCurrentTargetAgainTellsOnceWhenItsValueIsTruthy) {
    auto shared = std::make_shared<BindableBoolean>(true);
    auto first = std::make_shared<Level>(), second = std::make_shared<Level>();
    // Both levels answer "locked" with the same object, so swapping the levels changes what the
    // holder shows but not what the link resolves to.
    first->locked = shared;
    second->locked = shared;
    BindableObject shown(first);
    auto link = shown.next("locked");
    Heard heard;
    auto id = link->bindListener(heard.listener());
    // Throws away what binding told, since the link already had a target at that point.
    heard.take();

    shown.setValue(second);  // another level, the same flag object
    EXPECT_EQ(heard.take(), (List{true}));
    // Had the swap registered the link a second time on the shared flag, this one change would be
    // heard twice.
    shared->setValue(false);
    EXPECT_EQ(heard.take(), (List{false}));  // still registered once
    link->unbindListener(id);
}

TEST(BindingWrapper, ALinkMadeWhileALevelIsHeldFollowsItAtOnce) {
    auto level = std::make_shared<Level>(false);
    BindableObject shown(level);
    auto locked = shown.next("locked");
    Heard heard;
    auto id = locked->bindListener(heard.listener());
    EXPECT_EQ(heard.take(), (List{false}));  // it has a target: called at once with its value
    level->locked->setValue(true);
    EXPECT_EQ(heard.take(), (List{true}));
    // target() is the observable object itself, compared by pointer, not the Boolean it holds.
    EXPECT_EQ(std::dynamic_pointer_cast<BindingWrapper>(locked)->target(), level->locked);
    locked->unbindListener(id);
}

TEST(BindingWrapper, AHolderWithoutTheFlagStopsTheLinkFromFollowingAndTellsNobody) {
    // "locked" as a plain Boolean, not an observable value.
    struct Poster : INamedProperties {
        std::optional<Value> getProperty(std::string_view property) const override {
            if (property == "locked") return Value(true);
            return INamedProperties::getProperty(property);
        }
    };
    // Shared by all cases, so its flag carries over from one to the next.
    auto level = std::make_shared<Level>(true);
    struct Case {
        const char* name;
        Value next;
    };
    const Case cases[] = {
        {"null", nullptr},
        {"an object without named properties", std::make_shared<int>(3)},
        {"a property that is no observable value", std::make_shared<Poster>()},
        {"a number", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder starts with the level, so the link has a target to lose when the case's value
        // comes in.
        BindableObject shown(level);
        auto link = shown.next("locked");
        Heard heard;
        auto id = link->bindListener(heard.listener());
        heard.take();
        shown.setValue(c.next);
        // Flipping is a change whatever the case before left behind: true to false in the first
        // case, false to true in the second. The empty take() below therefore covers both the swap
        // and this change.
        level->locked->setValue(!level->locked->value());
        EXPECT_TRUE(heard.take().empty());
        EXPECT_EQ(std::dynamic_pointer_cast<BindingWrapper>(link)->target(), nullptr);
        link->unbindListener(id);
    }
}

TEST(BindingWrapper, ALinkOfALinkReadsItsPropertyFromTheTargetsValue) {
    auto room = std::make_shared<Room>();
    auto a = std::make_shared<Level>(true), b = std::make_shared<Level>(false);
    BindableObject selectedRoom(room);
    // The first link leads to the room's selectedLevel, and the second reads "locked" from the
    // level held there. The first is kept in no variable here, yet the chain has to go on working.
    auto locked = selectedRoom.next("selectedLevel")->next("locked");
    Heard heard;
    // No level is selected yet, and nothing is taken before the next expectation, so its exact two
    // values also show that binding without a target told nothing.
    auto id = locked->bindListener(heard.listener());

    room->selectedLevel->setValue(a);
    EXPECT_EQ(heard.take(), (List{true, true}));
    room->selectedLevel->setValue(b);
    EXPECT_EQ(heard.take(), (List{false}));
    b->locked->setValue(true);
    EXPECT_EQ(heard.take(), (List{true}));
    a->locked->setValue(false);
    EXPECT_TRUE(heard.take().empty());
    locked->unbindListener(id);
}

TEST(BindingWrapper, BindPropertyOnALinkAssignsTheTargetsValue) {
    struct Badge : INamedProperties {
        // A start value no score in this test has, so the 40 below can only come from the binding.
        double score = -1;
        bool setProperty(std::string_view name, const Value& value) override {
            if (name != "score") return false;
            score = value.number();
            return true;
        }
    };
    auto level = std::make_shared<Level>();
    level->bestScore->setValue(40u);
    BindableObject shown(level);
    auto best = shown.next("bestScore");
    auto badge = std::make_shared<Badge>();
    // Assigns the current 40 at once, before any change, and returns an id that unbindListener
    // takes like that of a listener.
    auto id = best->bindProperty(badge, "score");
    EXPECT_EQ(badge->score, 40);
    level->bestScore->setValue(55u);
    EXPECT_EQ(badge->score, 55);
    best->unbindListener(id);
}

TEST(BindingWrapper, ALevelOutlivingItsCardKeepsNoListenerOfTheGoneLinks) {
    auto level = std::make_shared<Level>(true);
    int redraws = 0;
    {
        auto shown = std::make_shared<BindableObject>(level);
        auto id = shown->next("locked")->bindListener([&](BindingEvent&) { ++redraws; });
        (void)id;
    }  // the holder goes, and its links with it
    // Binding on a held level already called the listener, so the count restarts here to cover the
    // time after the holder is gone.
    redraws = 0;
    level->locked->setValue(false);
    level->locked->setValue(true);
    EXPECT_EQ(redraws, 0);
}

TEST(BindingWrapper, AListenerThatMakesTheHolderShowAnotherLevelLeavesTheLinkOnThatLevelOnly) {
    // The redraw that hears of level a picks level b instead: from the link's
    // own notification, or from the at-once call of a's truthy flag.
    for (const bool fromAtOnce : {false, true}) {
        SCOPED_TRACE(fromAtOnce ? "at-once call" : "change notification");
        auto a = std::make_shared<Level>(true);
        auto b = std::make_shared<Level>(false);
        BindableObject shown;
        auto locked = shown.next("locked");
        int calls = 0;
        // The flag of a is truthy, so its arrival makes two calls, and the count picks which of
        // them switches. Showing b calls this listener again from inside itself, but the count has
        // then passed the chosen number, so it switches just once.
        auto id = locked->bindListener([&](BindingEvent&) {
            if (++calls == (fromAtOnce ? 2 : 1)) shown.setValue(b);
        });
        shown.setValue(a);
        ASSERT_EQ(std::dynamic_pointer_cast<BindingWrapper>(locked)->target(), b->locked);

        // Lies above both switching numbers and gives a known base: the change of a must leave
        // 100, and the change of b must make it exactly 101.
        calls = 100;  // no more switching
        a->locked->setValue(false);
        EXPECT_EQ(calls, 100) << "a is no longer followed";
        b->locked->setValue(true);
        EXPECT_EQ(calls, 101);
        locked->unbindListener(id);
    }
}
}  // namespace
}  // namespace corvath::gaming::binding
