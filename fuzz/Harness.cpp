// One libFuzzer harness over one entry of Entries.h, chosen at build time by
// BT_FUZZ_ENTRY. Trace output is dropped while fuzzing (it would slow every
// run); an entry's broken property is printed and aborts, which libFuzzer
// reports as a finding and saves the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/Entries.h"
#include "platform/runtime/Trace.h"

namespace {
const fuzz::Entry* entry = nullptr;
// Made once and kept for the process: its teardown would only slow the exit.
fuzz::World* world = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("TZ", "UTC", 1);
    platform::runtime::setTraceSink([](std::string_view) {});
    entry = fuzz::entry(BT_FUZZ_ENTRY);
    if (!entry) {
        std::fprintf(stderr, "no fuzz entry named %s\n", BT_FUZZ_ENTRY);
        std::abort();
    }
    world = new fuzz::World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = entry->run(*world, {data, size});
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz entry %s: %s\n", BT_FUZZ_ENTRY, broken.c_str());
        std::abort();
    }
    return 0;
}
