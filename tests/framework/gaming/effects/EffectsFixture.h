#pragma once
// The effects on the GPU list's main juggler, driven by the virtual loop at 64
// frames per second (15.625 ms each, so durations that are multiples of
// 15.625 ms end exactly on a frame). The stage holds a 400 x 1000 layout
// container; `box(rules)` makes a 100 x 100 element in it, on the stage.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/effects/IAnimation.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/display/Sprite.h"

namespace corvath::gaming::effects::test {

using components::Sprite;

// Records each call of a completion callback with its arguments.
struct Calls {
    std::vector<Values> calls;
    IAnimation::CompleteCallback callback() {
        return [this](const Values& args) { calls.push_back(args); };
    }
    size_t count() const { return calls.size(); }
};

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        container->setActualSize(400, 1000);
        root().addChild(container);
    }

    platform::display::Sprite& root() {
        return static_cast<platform::display::Sprite&>(*runtime.gpu().root());
    }
    const std::shared_ptr<Juggler>& mainJuggler() { return runtime.gpu().jugglerPtr(); }
    // Moves virtual time on by ms, running the frames due.
    void advance(double ms) { runtime.rt().advance(ms); }

    std::shared_ptr<Sprite> box(const layouts::Layouts& rules = {}) {
        auto element = std::make_shared<Sprite>();
        element->setActualSize(100, 100);
        container->addElement(element, rules);
        return element;
    }

    gaming::test::GamingRuntime runtime{{.withGpu = true}};
    std::shared_ptr<Sprite> container = std::make_shared<Sprite>();
};

}  // namespace corvath::gaming::effects::test
