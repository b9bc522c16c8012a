/*
 * Sets up a windowless runtime on a virtual clock with its own storage folder, and puts
 * process-wide state back afterwards.
 */
#include "support/HeadlessRuntime.h"

#include "platform/display/GpuSurface.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/runtime/Random.h"
#include "support/TestPaths.h"

namespace support {

using namespace platform::runtime;

HeadlessRuntime::HeadlessRuntime(const HeadlessRuntimeOptions& o)
    : storageDir_(o.storageDir.empty() ? makeTempDir("storage") : o.storageDir) {
    // Set before the runtime is made, so that it starts with this folder.
    storageEnv_.emplace("PLATFORM_STORAGE_DIR", storageDir_.c_str());
    KeyValueStore::resetForTests();
    auto loop = std::make_unique<VirtualLoop>();
    auto backend = std::make_unique<HeadlessBackend>(HeadlessOptions{
        .width = o.width, .height = o.height, .maxWidth = o.maxWidth, .maxHeight = o.maxHeight});
    // The plain pointers are taken before the moves below; the runtime then owns both objects, so
    // they are valid only while it lives.
    loop_ = loop.get();
    backend_ = backend.get();
    loop_->setFrameRate(o.frameRate);
    setRandomSeed(o.seed);
    runtime_ = std::make_unique<Runtime>(std::move(backend), std::move(loop));
    platform::display::GpuSurface::instance().resetForTests();
    display_ = std::make_unique<platform::display::RenderHost>(*runtime_);
}

HeadlessRuntime::~HeadlessRuntime() {
    // The render host was made over the runtime, so it goes first.
    display_.reset();
    platform::display::GpuSurface::instance().resetForTests();
    runtime_.reset();
    KeyValueStore::resetForTests();
    Files::setIoLatency(0);
    AtomicFile::failRenamesForTests(false);
}

}  // namespace support
