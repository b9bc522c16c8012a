#pragma once
// What the fuzz entries run in, made once and reused for every input: a
// headless framework root (a small stage at texture scale 1/8, the virtual
// clock, recording audio, a fresh storage folder) with a GPU context, and a
// 16 x 16 white sheet texture for the parsers that cut textures from a page.
// It is Runtime::current() while it lives; make one at a time.
//   fuzz::World world;
//   auto future = factory->load(bytes);
//   bool done = world.waitFor(future, 1000);
#include <memory>

#include "framework/core/async/Future.h"
#include "platform/display/Texture.h"
#include "support/FrameworkRoot.h"

namespace fuzz {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    support::FrameworkRoot& framework() { return *framework_; }
    const std::shared_ptr<platform::display::Texture>& sheet() const { return sheet_; }

    // Advances the virtual clock 1 ms at a time until the future completes;
    // false when it has not after maxMs.
    bool waitFor(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs);

private:
    std::unique_ptr<support::FrameworkRoot> framework_;
    std::shared_ptr<platform::display::Texture> sheet_;
};

}  // namespace fuzz
