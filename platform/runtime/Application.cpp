/*
 * Ends the loop with exit code 0 on request.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Loop.h"

namespace platform::runtime {

void Application::exit() {
    loop_.exit(0);
}

}  // namespace platform::runtime
