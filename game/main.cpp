#include <exception>
#include <memory>
#include <string>

#include "game/Brambletap.h"
#include "platform/display/RenderHost.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"

// The program: the desktop runtime (a portrait window, PLATFORM_WINDOW=WxH
// for another size), its render host, and the application, until the window
// closes.
int main() {
    using namespace platform;
    auto runtime = runtime::Runtime::createDesktop();
    if (!runtime) return 1;  // the runtime logged why
    try {
        display::RenderHost host(*runtime);
        return runtime->run([] { return std::make_shared<corvath::games::brambletap::Brambletap>(); });
    } catch (const std::exception& e) {
        runtime::trace(std::string("Bramble Tap could not start: ") + e.what());
        return 1;
    }
}
