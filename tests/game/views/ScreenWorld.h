#pragma once
// What the screens' test worlds (the play screen's, the result screen's)
// share: putting the process-wide state back, starting a framework root and a
// GPU list on the virtual clock as the application does, and waiting for a
// load on that clock.
//   ScreenStateReset reset_;  // declared before the root
//   startScreens(f, gpu, 768, 1024);
//   EXPECT_TRUE(completeOn(f, bundle->load()));
#include <memory>

#include "framework/core/async/Future.h"
#include "platform/display/GpuList.h"
#include "support/FrameworkRoot.h"

namespace corvath::games::brambletap::views::test {

// The globals, both singleton locators, the shared texture and sound
// catalogues, the item sounds, the GPU surface, the game font and the
// advertising and analytics extensions, as a new process has them.
void resetScreenState();

// Puts that state back when made and when gone: a world's member declared
// before its framework root, so before the root is made and after it is gone.
struct ScreenStateReset {
    ScreenStateReset() { resetScreenState(); }
    ~ScreenStateReset() { resetScreenState(); }
};

// The globals as the application shell fills them (design size 768 x 1024,
// design DPI 240), the root started with its GPU context, the GPU list
// started with its root sized to width x height, the font "Gabriela"
// registered, and English selected (its table arrives within a few frames).
void startScreens(support::FrameworkRoot& f, platform::display::GpuList& gpu, double width, double height);

// Runs the loop until the future completes; whether it did within maxMs.
bool completeOn(support::FrameworkRoot& f, const std::shared_ptr<emberlith::core::async::Future>& future,
                double maxMs = 20000);

}  // namespace corvath::games::brambletap::views::test
