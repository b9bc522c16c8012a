#pragma once
// The play back end: one SDL window, portrait and not resizable (the GPU list
// keeps its first viewport). By default it is the largest 3:4 size, at most
// 576 x 768, that fits with its frame in the display's usable area (the
// screen less panels and docks); PLATFORM_WINDOW=WxH overrides it. It needs a
// display: SDL's drivers that show nothing (offscreen, dummy) are used only
// when SDL_VIDEODRIVER names them, and without a window system create() logs
// one line and fails. It translates SDL events:
//   left mouse button -> pointer 0; fingers -> pointers 1, 2, ... (in stage
//   pixels, scaled from window points to the drawable size);
//   key down (no repeats) -> key codes (see KeyboardEvent.h);
//   focus, minimise, background -> lifecycle signals; close/quit -> quit;
//   size change -> resize (drawable size); render device / targets reset.
// SDL makes no mouse events out of touches and no touches out of the mouse.
// The display layer creates its renderer on window().
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/runtime/Backend.h"

namespace platform::runtime {

class SdlWindowBackend : public Backend {
public:
    // Null (logged) when SDL's video or the window cannot start, or when
    // there is no display.
    static std::unique_ptr<SdlWindowBackend> create();
    ~SdlWindowBackend() override;

    // The window size from PLATFORM_WINDOW ("WxH"), else the default size
    // within room (the usable area less the window's frame).
    static PixelSize requestedWindowSize(PixelSize room = {kDefaultWidth, kDefaultHeight});
    // The largest 3:4 portrait size, at most 576 x 768 and at least 3 x 4, within room.
    static PixelSize portraitSizeWithin(PixelSize room);
    static constexpr int kDefaultWidth = 576, kDefaultHeight = 768;
    // The runtime key code of an SDL key.
    static std::int32_t keyCodeFor(SDL_Keycode key);

    const char* name() const override { return "sdl-window"; }
    PixelSize stageSize() const override;
    PixelSize maxStageSize() const override { return stageSize(); }
    PixelSize screenSize() const override;
    double displayDpi() const override;
    PixelSize resizeStage(PixelSize requested) override;

    void pollEvents(std::vector<BackendEvent>& out) override;
    void waitEvents(int timeoutMs) override;
    void wake() override;

    SDL_Window* window() const override { return window_; }
    std::shared_ptr<BrowserOpener> browserOpener() override { return browser_; }
    // SDL_mixer on the audio device (the recorder, logged, when none opens).
    std::unique_ptr<AudioBackend> createAudio(Loop& loop) override;

private:
    SdlWindowBackend(SDL_Window* window, std::uint32_t wakeEvent);
    void translate(const SDL_Event& e, std::vector<BackendEvent>& out);
    double toStageX(double windowX) const;
    double toStageY(double windowY) const;
    int fingerPointer(SDL_FingerID finger, bool allocate);

    SDL_Window* window_;
    std::uint32_t wakeEvent_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    std::shared_ptr<SdlBrowser> browser_ = std::make_shared<SdlBrowser>();
};

}  // namespace platform::runtime
