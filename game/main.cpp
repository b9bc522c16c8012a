#include "platform/runtime/Trace.h"

// The application entry. Until the application shell exists, the program says
// so and ends; the README lists what the game does not do yet.
int main() {
    platform::runtime::trace("Bramble Tap: the application shell is not built yet.");
    return 0;
}
