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

PixelSize SdlWindowBackend::requestedWindowSize() {
    const PixelSize fallback{576, 768};
    const char* v = std::getenv("PLATFORM_WINDOW");
    if (!v || !*v) return fallback;
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 || h > 16384) {
        trace(std::string("[platform] ignoring PLATFORM_WINDOW '") + v + "' (expected WxH)");
        return fallback;
    }
    return {w, h};
}

std::int32_t SdlWindowBackend::keyCodeFor(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyboardEvent::BACK;
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key == SDLK_SPACE) return 32;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 13;
    return 0;
}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::create() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        trace(std::string("[platform] SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    const auto size = requestedWindowSize();
    SDL_Window* window =
        SDL_CreateWindow("Bramble Tap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window) {
        trace(std::string("[platform] the window could not open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(window, SDL_RegisterEvents(1)));
}

SdlWindowBackend::SdlWindowBackend(SDL_Window* window, std::uint32_t wakeEvent)
    : window_(window), wakeEvent_(wakeEvent) {}

SdlWindowBackend::~SdlWindowBackend() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

PixelSize SdlWindowBackend::stageSize() const {
    int w = 0, h = 0;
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
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0) return NAN;
    return diagonal;
}

PixelSize SdlWindowBackend::resizeStage(PixelSize requested) {
    // The request is in pixels; the window takes points.
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (pw > 0 && ph > 0)
        SDL_SetWindowSize(window_, static_cast<int>(std::lround(requested.width * double(ww) / pw)),
                          static_cast<int>(std::lround(requested.height * double(wh) / ph)));
    return stageSize();
}

double SdlWindowBackend::toStageX(double windowX) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? windowX * stageSize().width / ww : windowX;
}

double SdlWindowBackend::toStageY(double windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return wh > 0 ? windowY * stageSize().height / wh : windowY;
}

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
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SdlWindowBackend::wake() {
    SDL_Event e{};
    e.type = wakeEvent_;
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
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) return;
            out.emplace_back(PointerInput{
                .id = 0, .phase = PointerPhase::Moved, .x = toStageX(e.motion.x), .y = toStageY(e.motion.y)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = fingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;
            const auto phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                               : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                        : PointerPhase::Moved;
            if (phase == PointerPhase::Ended) fingers_.erase(e.tfinger.fingerId);
            out.emplace_back(PointerInput{
                .id = id, .phase = phase, .x = e.tfinger.x * size.width, .y = e.tfinger.y * size.height});
            return;
        }
        case SDL_KEYDOWN:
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
                    out.emplace_back(ResizeInput{size.width, size.height});
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.emplace_back(QuitInput{});
                    return;
                default:
                    return;
            }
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
