/*
 * Opens the SDL window and turns SDL's events into the runtime's own. create() starts the video,
 * chooses a size from the environment or the display's room, and trims a default-sized window for
 * its frame. From then on pollEvents() drains SDL's queue through translate(), which uses
 * mouseDown_ and fingers_ to tell which moves belong to a press and scales positions to stage
 * pixels. waitEvents() sleeps until something is queued, and wake() queues an event of a reserved
 * type to end that sleep.
 */
#include "platform/runtime/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/SdlMixerAudio.h"
#include "platform/runtime/Trace.h"

namespace platform::runtime {

PixelSize SdlWindowBackend::portraitSizeWithin(PixelSize room) {
    // 3k x 4k for the largest whole k that fits, so the ratio stays exact.
    const int k = std::max(1, std::min({kDefaultWidth / 3, room.width / 3, room.height / 4}));
    // A room of 1366 x 700 gives k = min(192, 455, 175) = 175, so 525 x 700. A room of zero or
    // negative size still gives 3 x 4.
    return {3 * k, 4 * k};
}

PixelSize SdlWindowBackend::requestedWindowSize(PixelSize room) {
    const PixelSize fallback = portraitSizeWithin(room);
    const char* v = std::getenv("PLATFORM_WINDOW");
    if (!v || !*v) return fallback;
    int w = 0, h = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "800x600" converts two fields and passes, "800x600px"
    // converts three and is refused.
    if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 || h > 16384) {
        trace(std::string("[platform] ignoring PLATFORM_WINDOW '") + v + "' (expected WxH)");
        return fallback;
    }
    // Taken as asked, neither fitted to the room nor held to 3:4.
    return {w, h};
}

std::int32_t SdlWindowBackend::keyCodeFor(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyboardEvent::BACK;
    // SDL's letter keys are the lower-case ASCII codes in order, so SDLK_c becomes 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key == SDLK_SPACE) return 32;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 13;
    return 0;
}

namespace {
// Starting and quitting use the same set, because SDL counts the starts of each subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// Starts SDL's video. Unless SDL_VIDEODRIVER names drivers, only those that
// show a window are tried: SDL would otherwise fall back to its offscreen
// driver and run unseen. Wayland is tried only in a Wayland session, so its
// library prints nothing where there is none.
bool startVideo() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool chosen = asked && *asked;
    // Over SDL_VIDEODRIVER when that is set but empty, which SDL reads as unset.
    if (!chosen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                std::getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM",
                                SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(kSubsystems) == 0;
    // The override is needed only while SDL picks a driver; the reset gives the hint back its
    // environment value.
    if (!chosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::create() {
    // Both hints are set before the video starts. Otherwise a single touch would arrive twice, as
    // a finger and as pointer 0.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!startVideo()) {
        trace(std::string("[platform] no display to open the window on (") + SDL_GetError() +
              "); run it in a desktop session, or set SDL_VIDEODRIVER=offscreen to run it unseen");
        return nullptr;
    }
    SDL_Rect usable{0, 0, kDefaultWidth, kDefaultHeight};
    // Without an answer from the display, the room is just the default window size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kDefaultWidth, kDefaultHeight};
    const PixelSize room{usable.w, usable.h};
    const auto size = requestedWindowSize(room);
    SDL_Window* window =
        SDL_CreateWindow("Bramble Tap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window) {
        trace(std::string("[platform] the window could not open: ") + SDL_GetError());
        // No object exists yet whose destructor would balance startVideo().
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // The frame (title bar, borders) is known only once the window exists: the
    // default size shrinks so that the window and its frame fit together.
    int top = 0, left = 0, bottom = 0, right = 0;
    // A size from PLATFORM_WINDOW is left alone unless it equals the default. In a room of 1366 x
    // 728 the default is 546 x 728; a 30 pixel title bar leaves 698 in height, so k drops from 182
    // to 174 and the window becomes 522 x 696. When the frame's size can't be read, the window
    // stays as it is.
    if (size == portraitSizeWithin(room) &&
        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        const auto framed = portraitSizeWithin({room.width - left - right, room.height - top - bottom});
        if (!(framed == size)) {
            SDL_SetWindowSize(window, framed.width, framed.height);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    // The registered event type is the one wake() sends. The constructor is private, so
    // make_unique cannot be used.
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, SDL_RegisterEvents(1)));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, std::uint32_t wakeEvent)
    : window_(window), wakeEvent_(wakeEvent) {}

SdlWindowBackend::~SdlWindowBackend() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

PixelSize SdlWindowBackend::stageSize() const {
    int w = 0, h = 0;
    // In pixels, not window points: on a high-density display a 576 x 768 window can have a stage
    // of 1152 x 1536.
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

PixelSize SdlWindowBackend::screenSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) != 0) return stageSize();
    return {mode.w, mode.h};
}

double SdlWindowBackend::displayDpi() const {
    float diagonal = 0;
    // An unknown density is NAN, which callers must test with isnan because it compares unequal
    // even to itself.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0) return NAN;
    return diagonal;
}

PixelSize SdlWindowBackend::resizeStage(PixelSize requested) {
    // The request is in pixels; the window takes points.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // With 1152 pixels across 576 points, a request for 600 pixels sets 300 points. An empty
    // drawable gives no ratio, so the window then keeps its size.
    if (pw > 0 && ph > 0)
        SDL_SetWindowSize(window_, static_cast<int>(std::lround(requested.width * double(ww) / pw)),
                          static_cast<int>(std::lround(requested.height * double(wh) / ph)));
    // Read back from the window, since the system may not grant the exact request.
    return stageSize();
}

double SdlWindowBackend::toStageX(double windowX) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Point 100 of a 576 point window on a 1152 pixel stage is 200. A window without width leaves
    // the value unscaled.
    return ww > 0 ? windowX * stageSize().width / ww : windowX;
}

double SdlWindowBackend::toStageY(double windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return wh > 0 ? windowY * stageSize().height / wh : windowY;
}

// Maps SDL's arbitrary finger ids to small pointer numbers, starting at 1 because 0 is the mouse.
// With fingers on 1 and 2, lifting the first frees 1 for the next finger while the other keeps 2.
// Without allocate, an unknown finger gives -1.
int SdlWindowBackend::fingerPointer(SDL_FingerID finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;  // the smallest pointer id no finger holds
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

void SdlWindowBackend::pollEvents(std::vector<BackendEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
}

void SdlWindowBackend::waitEvents(int timeoutMs) {
    // The null event leaves whatever arrived in the queue, for pollEvents() to translate.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SdlWindowBackend::wake() {
    SDL_Event e{};
    e.type = wakeEvent_;
    // SDL allows this from any thread. translate() drops the event in its default case, so it does
    // nothing but end the wait.
    SDL_PushEvent(&e);
}

void SdlWindowBackend::translate(const SDL_Event& e, std::vector<BackendEvent>& out) {
    const auto size = stageSize();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            out.emplace_back(PointerInput{.id = 0,
                                          .phase = mouseDown_ ? PointerPhase::Began : PointerPhase::Ended,
                                          .x = toStageX(e.button.x),
                                          .y = toStageY(e.button.y)});
            return;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held; plain hovering sends nothing.
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.emplace_back(PointerInput{
                .id = 0, .phase = PointerPhase::Moved, .x = toStageX(e.motion.x), .y = toStageY(e.motion.y)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch down may claim a number, so a move or lift of a finger not seen going
            // down is dropped.
            const int id = fingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;
            const auto phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                               : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                        : PointerPhase::Moved;
            // The id was read above, so the Ended event still carries it while the number becomes
            // free.
            if (phase == PointerPhase::Ended) fingers_.erase(e.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they scale by the stage
            // size directly: 0.5 on a 1152 pixel stage is 576.
            out.emplace_back(PointerInput{
                .id = id, .phase = phase, .x = e.tfinger.x * size.width, .y = e.tfinger.y * size.height});
            return;
        }
        case SDL_KEYDOWN:
            // A key without a mapping is still sent, with code 0.
            if (!e.key.repeat) out.emplace_back(KeyInput{keyCodeFor(e.key.keysym.sym)});
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.emplace_back(LifecycleSignal::FocusLost);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.emplace_back(LifecycleSignal::FocusGained);
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.emplace_back(LifecycleSignal::Minimized);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                    out.emplace_back(LifecycleSignal::Restored);
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The event's own numbers are in window points, so the pixel size read above
                    // is sent instead.
                    out.emplace_back(ResizeInput{size.width, size.height});
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    // SDL also sends SDL_QUIT when its last window closes, so one click can yield
                    // two QuitInputs.
                    out.emplace_back(QuitInput{});
                    return;
                default:
                    return;
            }
        // Of SDL's paired signals, the earlier one is used on the way out and the later one on the
        // way back.
        case SDL_APP_WILLENTERBACKGROUND:
            out.emplace_back(LifecycleSignal::Background);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            out.emplace_back(LifecycleSignal::Foreground);
            return;
        case SDL_RENDER_DEVICE_RESET:
            out.emplace_back(RenderReset::DeviceReset);
            return;
        case SDL_RENDER_TARGETS_RESET:
            out.emplace_back(RenderReset::TargetsReset);
            return;
        case SDL_QUIT:
            out.emplace_back(QuitInput{});
            return;
        default:
            return;
    }
}

std::unique_ptr<AudioBackend> SdlWindowBackend::createAudio(Loop& loop) {
    return SdlMixerAudio::open(loop);
}

}  // namespace platform::runtime
