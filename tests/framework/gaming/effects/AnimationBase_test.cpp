/*
 * Plays effects on virtual time and checks the values they write, when they call back and how long
 * they live. A table first takes each kind of effect through the same run; the later tests mostly
 * use Fade to pin down the shared behaviour of play, pause, resume, stop, end, loop and dispose.
 * An effect runs as a tween on a juggler, the main one unless another is set, and a fixture helper
 * counts completions with their arguments. A frame lasts 15.625 ms, so 250 ms is exactly 16 frames
 * and the expected values come out exact. The last test works without the fixture, where no
 * juggler exists.
 */
#include "framework/gaming/effects/AnimationBase.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "framework/gaming/effects/Animate.h"
#include "framework/gaming/effects/EffectsFixture.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/effects/Move.h"
#include "framework/gaming/effects/Move2.h"
#include "framework/gaming/effects/Resize.h"
#include "framework/gaming/effects/Scale.h"
#include "platform/display/Easing.h"
#include "support/LogCapture.h"

namespace corvath::gaming::effects::test {
namespace {

using namespace layouts;
using platform::display::Easing;

class AnimationBaseTest : public EffectsTest {};

TEST_F(AnimationBaseTest, EveryEffectWritesItsFromValueAtPlayAndReachesItsEndValueOnTime) {
    using Make = std::function<std::shared_ptr<AnimationBase>(const std::shared_ptr<Sprite>&)>;
    struct Case {
        const char* name;
        Make make;
        // Returns -1 when something the effect must leave alone has changed, so one comparison
        // covers both the moving value and its neighbours.
        std::function<double(const Sprite&)> read;
        double from, half, to;
    };
    // The middle value lies halfway between the ends, as the default transition is linear: from
    // 0.2 to 1.0 gives 0.6. Move2 runs from 0 to 200, where its 50 percent rule resolves, while
    // the element's own $x rule stays at 10.
    const Case cases[] = {
        {"Animate: a named property",
         [](auto& e) { return std::make_shared<Animate>(e, 500, "rotation", 1.0, 0.2); },
         [](auto& e) { return e.rotation(); }, 0.2, 0.6, 1.0},
        {"Scale: both factors", [](auto& e) { return std::make_shared<Scale>(e, 500, 1.5, 0.5); },
         [](auto& e) { return e.scaleX() == e.scaleY() ? e.scaleX() : -1; }, 0.5, 1.0, 1.5},
        {"Fade: alpha", [](auto& e) { return std::make_shared<Fade>(e, 500, 0.0, 1.0); },
         [](auto& e) { return e.alpha(); }, 1.0, 0.5, 0.0},
        {"Move: the $x rule, y left alone",
         [](auto& e) { return std::make_shared<Move>(e, 500, 110, NaN, 10); },
         [](auto& e) { return e.y() == 20 ? e.getLayout($x)->value() : -1; }, 10, 60, 110},
        {"Resize: the $width rule", [](auto& e) { return std::make_shared<Resize>(e, 500, 300, NaN, 100); },
         [](auto& e) { return e.height() == 100 ? e.width() : -1; }, 100, 200, 300},
        {"Move2: the actual x, from rule to rule",
         [](auto& e) { return std::make_shared<Move2>(e, 500, $x(50)->pct(), nullptr, $x(0)); },
         [](auto& e) { return e.getLayout($x)->value() == 10 ? e.x() : -1; }, 0, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rules match what the readers test for: y stays 20 for Move, the height 100 for
        // Resize, and the $x rule 10 for Move2.
        auto element = box({$x(10), $y(20), $width(100), $height(100)});
        auto effect = c.make(element);
        Calls done;
        effect->setCompleteCallback(done.callback());
        effect->play();
        // No time has passed since play, so the from-value was written by the call itself.
        EXPECT_DOUBLE_EQ(c.read(*element), c.from);
        EXPECT_TRUE(effect->isPlaying());
        advance(250);
        EXPECT_DOUBLE_EQ(c.read(*element), c.half);
        EXPECT_EQ(done.count(), 0u);
        advance(250);
        EXPECT_DOUBLE_EQ(c.read(*element), c.to);
        EXPECT_EQ(done.count(), 1u);
        EXPECT_FALSE(effect->isPlaying());
        EXPECT_EQ(effect->tween(), nullptr);
        // Another full duration shows that a finished effect does not call back again.
        advance(500);
        EXPECT_EQ(done.count(), 1u);
    }
}

TEST_F(AnimationBaseTest, TheTransitionNamesThePlatformEasingAndEmptyMeansLinear) {
    support::LogCapture log;
    const char* names[] = {
        "", "linear", "easeIn", "easeOut", "easeInElastic", "easeOutElastic", "easeOutBack", "noSuchEasing"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto gauge = std::make_shared<Juggler>();  // its timeScale is not clamped, so overshoots show
        auto effect = std::make_shared<Animate>(gauge, 500, "timeScale", 1.0, 0.0);
        effect->setTransition(name);
        effect->play();
        advance(125);
        // 125 of 500 ms is a quarter of the way. The curve is looked up by the same name, with the
        // empty one replaced by "linear", so the test needs no easing values of its own.
        const double expected = Easing::find(*name ? name : "linear")(0.25);
        EXPECT_DOUBLE_EQ(gauge->timeScale(), expected);
        advance(375);
        EXPECT_EQ(gauge->timeScale(), 1);
    }
    // The expected value was also looked up under the unknown name, and still there is only one
    // line in the log.
    EXPECT_EQ(log.count("noSuchEasing"), 1u);
}

TEST_F(AnimationBaseTest, AnUnsetDurationLastsOneSecondAndZeroReachesTheEndAtTheNextFrame) {
    auto element = box();
    // NaN stands for an unset duration. Being halfway after 500 ms shows that it counts as 1000.
    auto slow = std::make_shared<Fade>(element, NaN, 0.0, 1.0);
    slow->play();
    advance(500);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    advance(500);
    EXPECT_EQ(element->alpha(), 0);
    EXPECT_FALSE(slow->isPlaying());

    Calls done;
    auto instant = std::make_shared<Animate>(element, 0, "visible", 0.0);
    instant->setCompleteCallback(done.callback());
    instant->play();
    // Even a zero duration needs a frame: play changes nothing here, and the end value and the
    // callback come 15.625 ms later.
    EXPECT_TRUE(element->visible());
    advance(15.625);
    EXPECT_FALSE(element->visible());
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(AnimationBaseTest, FromValuesAreWrittenAtPlayAndHeldThroughTheDelay) {
    auto element = box();
    // Differs from the from-value of 1, so the first check can tell that play overwrote it.
    element->setAlpha(0.3);
    auto fade = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    fade->setDelay(250);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->play();
    EXPECT_EQ(element->alpha(), 1);
    advance(250);
    EXPECT_EQ(element->alpha(), 1);
    advance(125);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    // 125 + 109.375 ms is one frame short of the 250 ms that follow the delay, so the callback
    // must still be waiting.
    advance(109.375);
    EXPECT_EQ(done.count(), 0u);
    advance(15.625);
    EXPECT_EQ(element->alpha(), 0);
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(AnimationBaseTest, WithoutAFromValueEachPlayStartsWhereTheValueStands) {
    auto element = box();
    auto grow = std::make_shared<Scale>(element, 250, 2.0);
    grow->play();
    advance(250);
    EXPECT_EQ(element->scaleX(), 2);
    grow->play();  // from its end value to its end value
    // Watches the second run in four steps. Had the effect remembered its first starting value of
    // 1, the scale would jump back and grow again.
    for (int i = 0; i < 4; ++i) {
        advance(62.5);
        EXPECT_EQ(element->scaleX(), 2);
    }
}

TEST_F(AnimationBaseTest, EndWritesTheEndValueAndCallsBackOnceWithItsArguments) {
    struct Case {
        const char* name;
        std::function<void(Fade&)> before;
    };
    // States in which end may be called. It must lead to the same result from each: the end value,
    // one callback and an idle effect.
    const Case cases[] = {
        {"never played", [](Fade&) {}},
        {"playing", [](Fade& f) { f.play(); }},
        {"paused",
         [](Fade& f) {
             f.play();
             f.pause();
         }},
        {"stopped",
         [](Fade& f) {
             f.play();
             f.stop();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = box();
        auto fade = std::make_shared<Fade>(element, 500, 0.25, 1.0);
        Calls done;
        fade->setCompleteCallback(done.callback());
        // The arguments travel as std::any, which gives a value back only under its exact type.
        // The text is therefore wrapped in std::string, since a bare literal would be stored as a
        // character pointer.
        fade->setCompleteArgs({std::string("level"), 3});
        c.before(*fade);
        advance(125);
        fade->end();
        EXPECT_EQ(element->alpha(), 0.25);
        EXPECT_FALSE(fade->isPlaying());
        ASSERT_EQ(done.count(), 1u);
        ASSERT_EQ(done.calls[0].size(), 2u);
        EXPECT_EQ(std::any_cast<std::string>(done.calls[0][0]), "level");
        EXPECT_EQ(std::any_cast<int>(done.calls[0][1]), 3);

        fade->resume();  // a paused effect that was ended stays finished
        advance(1000);
        EXPECT_EQ(element->alpha(), 0.25);
        EXPECT_EQ(done.count(), 1u);
    }
}

TEST_F(AnimationBaseTest, PauseKeepsProgressUntilResumeAndStopOnAPausedEffectChangesNothing) {
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 500, 0.0, 1.0);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->play();
    advance(125);
    fade->pause();
    EXPECT_FALSE(fade->isPlaying());
    // A paused effect keeps its tween, and with it its progress. That sets it apart from a stopped
    // one, whose tween is gone.
    EXPECT_NE(fade->tween(), nullptr);
    // Has to leave the paused tween in place. If it were dropped, the resume below could not go on
    // from 0.75.
    fade->stop();
    advance(1000);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.75);
    fade->resume();
    EXPECT_TRUE(fade->isPlaying());
    // The 1000 ms spent paused do not count: 125 + 125 of 500 ms gives 0.5, and the remaining 250
    // ms finish the fade.
    advance(125);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    advance(250);
    EXPECT_EQ(element->alpha(), 0);
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(AnimationBaseTest, PlayOnAPausedEffectStartsOverAndStopLeavesTheValueWithoutCallingBack) {
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 500, 0.0, 1.0);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->play();
    advance(250);
    fade->pause();
    // Play, unlike resume, discards the paused progress. Alpha is back at 1, and after 250 ms it
    // stands at 0.5 and not at 0.
    fade->play();
    EXPECT_EQ(element->alpha(), 1);
    advance(250);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    EXPECT_EQ(done.count(), 0u);

    fade->stop();
    EXPECT_EQ(fade->tween(), nullptr);
    advance(1000);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    EXPECT_EQ(done.count(), 0u);
    // Neither the tween abandoned by the second play nor the stopped one is left on the juggler.
    EXPECT_EQ(mainJuggler()->numObjects(), 0u);
}

TEST_F(AnimationBaseTest, ACallbackThatPlaysTheEffectAgainLeavesItPlayingAndStoppable) {
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    int calls = 0;
    bool playingInCallback = true;
    // The effect is captured by reference. A copied shared pointer would make the effect own
    // itself through its callback.
    fade->setCompleteCallback([&] {
        ++calls;
        playingInCallback = fade->isPlaying();
        fade->play();
    });
    fade->play();
    advance(250);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(playingInCallback);
    // The effect goes idle before it calls back. Clearing its state only afterwards would wipe out
    // the run the callback has just started.
    EXPECT_TRUE(fade->isPlaying());
    advance(125);
    // Stops the second run halfway, at 0.5. The count staying at 1 shows that stop reached the new
    // tween.
    fade->stop();
    EXPECT_FALSE(fade->isPlaying());
    advance(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
}

TEST_F(AnimationBaseTest, ALoopStartsEachPassFromItsFromValueAndNeverCallsBack) {
    auto element = box();
    auto blink = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    blink->setLoop(true);
    Calls done;
    blink->setCompleteCallback(done.callback());
    blink->play();
    // Fifteen of the sixteen frames in a pass, so alpha is 1 - 15/16 = 0.0625.
    advance(234.375);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.0625);
    advance(15.625);  // the pass ends and the next one writes its from-value at once
    EXPECT_EQ(element->alpha(), 1);
    advance(15.625);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.9375);
    advance(1000);
    EXPECT_TRUE(blink->isPlaying());
    EXPECT_EQ(done.count(), 0u);
    // The way for a loop to finish with its end value: it leaves the loop, writes 0 and makes the
    // one callback.
    blink->end();
    EXPECT_EQ(element->alpha(), 0);
    EXPECT_FALSE(blink->isPlaying());
    EXPECT_EQ(done.count(), 1u);
}

TEST_F(AnimationBaseTest, RunsOnTheJugglerItIsGivenAndOnTheMainOneOtherwise) {
    auto slowed = std::make_shared<Juggler>();
    // At half speed 500 ms count as 250, so this fade is at 0.5 when the one on the main juggler
    // is done. It needs another 500 ms to finish.
    slowed->setTimeScale(0.5);
    mainJuggler()->add(slowed);
    auto normal = box(), slow = box();
    auto onMain = std::make_shared<Fade>(normal, 500, 0.0, 1.0);
    auto onSlowed = std::make_shared<Fade>(slow, 500, 0.0, 1.0);
    onSlowed->setJuggler(slowed);
    EXPECT_TRUE(onMain->isDefaultJuggler());
    EXPECT_EQ(onMain->juggler(), mainJuggler());
    EXPECT_FALSE(onSlowed->isDefaultJuggler());
    onMain->play();
    onSlowed->play();
    advance(500);
    EXPECT_EQ(normal->alpha(), 0);
    EXPECT_DOUBLE_EQ(slow->alpha(), 0.5);
    mainJuggler()->remove(slowed);  // held: the slowed effect waits
    advance(500);
    EXPECT_DOUBLE_EQ(slow->alpha(), 0.5);
    mainJuggler()->add(slowed);
    advance(500);
    EXPECT_EQ(slow->alpha(), 0);

    onSlowed->setJuggler(nullptr);
    EXPECT_TRUE(onSlowed->isDefaultJuggler());
    EXPECT_EQ(onSlowed->juggler(), mainJuggler());
}

TEST_F(AnimationBaseTest, StoppingAfterTheJugglerChangedLeavesAnInertTweenOnTheFirstJuggler) {
    auto other = std::make_shared<Juggler>();
    mainJuggler()->add(other);
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 500, 0.0, 1.0);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->setJuggler(other);
    fade->play();
    advance(250);
    // From here juggler() names the main one, while the running tween still sits on the other.
    // Stop cannot find it by way of the current juggler, so the tween must do nothing more by
    // itself and leave its juggler in the end.
    fade->setJuggler(nullptr);
    fade->stop();
    EXPECT_FALSE(fade->isPlaying());
    advance(1000);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);
    EXPECT_EQ(done.count(), 0u);
    EXPECT_EQ(other->numObjects(), 0u);
}

TEST_F(AnimationBaseTest, StopsWithoutTouchingATargetThatLeftTheStageOrWasDestroyed) {
    struct Case {
        const char* name;
        bool addBack;
        bool stops;
    };
    // Whether the target is on the stage matters when the next frame comes, not at the moment of
    // removal. A target taken out and put back within one frame therefore keeps its effect.
    const Case cases[] = {
        {"removed from the stage", false, true},
        {"moved to another container within the frame", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = box();
        auto fade = std::make_shared<Fade>(element, 500, 0.0, 1.0);
        Calls done;
        fade->setCompleteCallback(done.callback());
        fade->play();
        advance(250);
        container->removeElement(element);
        if (c.addBack) root().addChild(element);
        // A marker value. If it survives, the effect wrote nothing after the removal; in the moved
        // case the fade goes on and ends at 0.
        element->setAlpha(0.9);
        advance(15.625);
        EXPECT_EQ(fade->isPlaying(), !c.stops);
        advance(500);
        EXPECT_EQ(done.count(), c.stops ? 0u : 1u);
        EXPECT_EQ(element->alpha(), c.stops ? 0.9 : 0.0);
    }

    auto gauge = std::make_shared<Juggler>();  // a target that is no display object
    auto animate = std::make_shared<Animate>(gauge, 500, "timeScale", 2.0);
    Calls done;
    animate->setCompleteCallback(done.callback());
    animate->play();
    advance(250);
    // Destroys the juggler, since the effect does not keep its target alive. The effect has to
    // notice at the next frame and stop without calling back.
    gauge.reset();
    advance(15.625);
    EXPECT_FALSE(animate->isPlaying());
    advance(500);
    EXPECT_EQ(done.count(), 0u);
}

TEST_F(AnimationBaseTest, ACallbackMayDropTheLastReferenceToItsOwnEffect) {
    struct Case {
        const char* name;
        bool disposeOnComplete;
        bool byEnd;
    };
    const Case cases[] = {
        {"completing", false, false},
        {"completing, then disposing", true, false},
        {"ended", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = box();
        auto held = std::make_shared<Fade>(element, 250, 0.0);
        // Watches the effect without owning it, to show afterwards that it was really freed.
        std::weak_ptr<Fade> watch = held;
        int calls = 0;
        held->setDisposeOnComplete(c.disposeOnComplete);
        held->setCompleteCallback([&] {
            ++calls;
            // Lets go of the test's reference while the effect is still inside its own completion.
            // The effect must stay alive until that code has returned.
            held.reset();
        });
        held->play();
        if (c.byEnd) held->end();
        // For the ended case this also shows that no tween is left to call back a second time.
        advance(250);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(AnimationBaseTest, ACallbackThatThrowsLeavesTheEffectIdleAndPlayable) {
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    fade->setCompleteCallback([] { throw std::runtime_error("callback"); });
    fade->play();
    EXPECT_THROW(advance(250), std::runtime_error);  // the virtual loop hands it on
    // The state was cleared before the callback ran, so the exception cannot leave the effect half
    // finished. The same holds for end below, which passes the exception straight to its caller.
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_THROW(fade->end(), std::runtime_error);

    int calls = 0;
    fade->setCompleteCallback([&] { ++calls; });
    fade->play();
    advance(250);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(element->alpha(), 0);
}

TEST_F(AnimationBaseTest, ItsJugglerKeepsARunningEffectAliveButNotAPausedOne) {
    auto element = box();
    int calls = 0;
    std::weak_ptr<Fade> running, paused;
    {
        auto fade = std::make_shared<Fade>(element, 250, 0.0);
        fade->setCompleteCallback([&] { ++calls; });
        fade->play();
        running = fade;
        auto other = std::make_shared<Fade>(element, 250, 0.0);
        other->play();
        other->pause();
        // After this block the test holds only weak pointers. The running effect is kept by its
        // juggler, while pausing took the other one off it, so that one has no owner left.
        paused = other;
    }
    EXPECT_FALSE(running.expired());
    EXPECT_TRUE(paused.expired());
    advance(250);
    EXPECT_EQ(calls, 1);
    // Completion ends the juggler's hold as well, and the effect is destroyed.
    EXPECT_TRUE(running.expired());
}

TEST_F(AnimationBaseTest, TheTweenIsExposedWhilePlayingAndItsUpdateHookIsTheCallers) {
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    EXPECT_EQ(fade->tween(), nullptr);
    fade->play();
    int updates = 0;
    // The tween exists only from play on, so the hook cannot be set earlier. Completion still
    // works with it in place, so the effect does not need this hook for itself.
    fade->tween()->onUpdate = [&] { ++updates; };
    Calls done;
    // Set after play and still used, because the callback is looked up at completion.
    fade->setCompleteCallback(done.callback());
    advance(250);
    // One update per frame: 250 / 15.625 = 16.
    EXPECT_EQ(updates, 16);
    EXPECT_EQ(done.count(), 1u);
    EXPECT_EQ(fade->tween(), nullptr);
}

TEST_F(AnimationBaseTest, DisposeForgetsTargetAndCallbackUntilGivenANewTarget) {
    support::LogCapture log;
    auto element = box();
    auto fade = std::make_shared<Fade>(element, 250, 0.0, 1.0);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->setCompleteArgs({1});
    fade->play();
    advance(125);
    // Halfway through the fade, so alpha stays at 0.5: disposing stops the effect without writing
    // the end value.
    fade->dispose();
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_EQ(fade->target(), nullptr);
    EXPECT_FALSE(fade->completeCallback());
    EXPECT_TRUE(fade->completeArgs().empty());
    advance(500);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.5);

    fade->play();
    EXPECT_TRUE(log.contains("Effect not played: it has no target"));
    EXPECT_FALSE(fade->isPlaying());
    // A new target is enough to use the effect again, as its duration and its values were kept.
    // The old callback is not restored, hence the count of 0 at the end.
    fade->setTarget(element);
    fade->play();
    advance(250);
    EXPECT_EQ(element->alpha(), 0);
    EXPECT_EQ(done.count(), 0u);
}

TEST_F(AnimationBaseTest, AMissingEndValueIsLoggedAndLeavesTheValueAlone) {
    support::LogCapture log;
    auto element = box();
    element->setAlpha(0.4);
    // Without an end value the effect still takes its full time and calls back, so code waiting
    // for it goes on. Only the property is left as it was, also by end.
    auto fade = std::make_shared<Fade>(element, 250);
    Calls done;
    fade->setCompleteCallback(done.callback());
    fade->play();
    EXPECT_TRUE(log.contains("Effect played without an end value: alpha stays as it is"));
    advance(250);
    EXPECT_EQ(element->alpha(), 0.4);
    EXPECT_EQ(done.count(), 1u);
    fade->end();
    EXPECT_EQ(element->alpha(), 0.4);

    // The property name is checked when the effect plays, not when it is constructed, and the
    // effect stays idle after the exception.
    auto typo = std::make_shared<Animate>(element, 250, "alfa", 1.0);
    EXPECT_THROW(typo->play(), std::invalid_argument);
    EXPECT_FALSE(typo->isPlaying());
}

TEST(AnimationBase, WithoutADisplayListThereIsNoJugglerToPlayOn) {
    // Started without a GPU list, so there is no main juggler to fall back on and play only logs a
    // message.
    gaming::test::GamingRuntime runtime;
    support::LogCapture log;
    auto gauge = std::make_shared<Juggler>();
    auto effect = std::make_shared<Animate>(gauge, 250, "timeScale", 2.0);
    EXPECT_EQ(effect->juggler(), nullptr);
    effect->play();
    EXPECT_TRUE(log.contains("Effect not played: there is no juggler to run it on"));
    EXPECT_FALSE(effect->isPlaying());

    // Has a target and a juggler, but no shared pointer owns it. Its juggler could not keep it
    // alive while it runs, so play refuses with an exception.
    Animate onTheStack(gauge, 250, "timeScale", 2.0);
    onTheStack.setJuggler(gauge);
    EXPECT_THROW(onTheStack.play(), std::logic_error);
}

}  // namespace
}  // namespace corvath::gaming::effects::test
