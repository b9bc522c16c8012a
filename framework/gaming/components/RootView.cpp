/*
 * Lays the root's children out against the application shell; the shell is looked up once, at
 * construction, so a later one is not picked up.
 */
#include "framework/gaming/components/RootView.h"

#include "framework/gaming/core/GameApplication.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::gaming::components {

RootView::RootView() {
    if (core::GameApplication* app = core::GameGlobals::gameApplication())
        setLayoutContext(std::make_shared<layouts::context::BasicLayoutContext>(app, "center", "center"));
}

}  // namespace corvath::gaming::components
