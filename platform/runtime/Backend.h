#pragma once
// The back-end interface the runtime runs over: SdlWindowBackend (play, an SDL
// window) and HeadlessBackend (tests, benchmarks, screenshots; no window). It
// turns OS events into BackendEvents, waits for them, and answers what the
// runtime and the device identity need. Display code never asks which one runs:
// it creates its renderer on window() when there is one, else on a surface of
// maxStageSize().
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/runtime/Browser.h"
#include "platform/runtime/Input.h"

namespace platform::runtime {

class AudioBackend;
class Loop;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class Backend {
public:
    virtual ~Backend() = default;

    // "sdl-window" or "headless", for logs.
    virtual const char* name() const = 0;
    // The drawable size in pixels (high-DPI aware).
    virtual PixelSize stageSize() const = 0;
    // The largest size the stage may take (headless: the surface).
    virtual PixelSize maxStageSize() const = 0;
    // The screen's resolution, for the capability text.
    virtual PixelSize screenSize() const = 0;
    // The display's diagonal DPI, or NaN when unknown.
    virtual double displayDpi() const = 0;
    // The test hook behind Runtime::resizeStage; returns the size that results.
    virtual PixelSize resizeStage(PixelSize requested) = 0;

    // Appends the pending OS events, translated.
    virtual void pollEvents(std::vector<BackendEvent>& out) = 0;
    // Sleeps until an OS event arrives or timeoutMs passed.
    virtual void waitEvents(int timeoutMs) = 0;
    // Thread-safe: ends a waitEvents early.
    virtual void wake() = 0;

    // The play window, or null (headless).
    virtual SDL_Window* window() const { return nullptr; }
    // How web pages are opened on this back end.
    virtual std::shared_ptr<BrowserOpener> browserOpener() = 0;
    // Where the runtime's sounds play (reporting to `loop`): by default the
    // recorder, which plays nothing.
    virtual std::unique_ptr<AudioBackend> createAudio(Loop& loop);
};

}  // namespace platform::runtime
