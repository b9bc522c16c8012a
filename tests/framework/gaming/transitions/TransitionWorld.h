#pragma once
// The navigator world with views a (red), b (green) and pop-up p registered,
// for playing transitions directly: play(t, "a", "b") hands the transition the
// navigator and notes its callbacks in `calls`.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/navigation/NavigatorWorld.h"
#include "framework/gaming/transitions/ITransition.h"

namespace corvath::gaming::transitions::test {

using namespace navigation::test;

class TransitionTest : public ::testing::Test {
protected:
    TransitionTest() {
        w.navigator->addView(w.view("a", RED), "a");
        w.navigator->addView(w.view("b", GREEN), "b");
        w.navigator->addPopUpView(w.view("p"), "p");
    }
    std::shared_ptr<navigation::ViewState> state(const std::string& name) {
        return name.empty() ? nullptr : w.navigator->getViewState(name);
    }
    void play(ITransition& t, const std::string& from, const std::string& to,
              Values args = {std::string("done")}) {
        t.setNavigator(w.navigator);
        t.play(
            state(from), state(to),
            [this](const Values& got) {
                calls.push_back(got.empty() ? "" : std::any_cast<std::string>(got.front()));
            },
            std::move(args));
    }

    NavigatorWorld w;
    std::vector<std::string> calls;
};

}  // namespace corvath::gaming::transitions::test
