/*
 * Plays short lists of lifecycle signals into a fresh Activation and writes down each reported
 * change as one character, so a row checks the whole history of changes and not just the final
 * state.
 */
#include "platform/runtime/Activation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::runtime;
using S = LifecycleSignal;

TEST(Activation, MergesItsInputsSoOneChangeGivesOneNotification) {
    struct Case {
        const char* name;
        bool followFocus;
        std::vector<S> signals;
        std::string changes;  // "-" deactivated, "+" activated
    };
    const Case cases[] = {
        {"focus gained at start-up changes nothing", true, {S::FocusGained}, ""},
        {"focus lost plus minimise is one deactivation", true, {S::FocusLost, S::Minimized}, "-"},
        {"restored but unfocused stays inactive", true, {S::FocusLost, S::Minimized, S::Restored}, "-"},
        {"restored and focused again", true, {S::FocusLost, S::Minimized, S::Restored, S::FocusGained}, "-+"},
        {"background and foreground", true, {S::Background, S::Background, S::Foreground}, "-+"},
        {"not following focus ignores it",
         false,
         {S::FocusLost, S::Minimized, S::FocusGained, S::Restored},
         "-+"},
        {"not following focus, focus alone does nothing", false, {S::FocusLost, S::FocusGained}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Activation a(c.followFocus);
        std::string changes;
        // An empty optional means the merged state did not move. With focus followed, FocusLost
        // reports the deactivation and adds "-"; Minimized then finds the state already inactive
        // and adds nothing, which leaves "-" for the pair.
        for (auto s : c.signals)
            if (auto now = a.apply(s)) changes += *now ? "+" : "-";
        EXPECT_EQ(changes, c.changes);
    }
}
