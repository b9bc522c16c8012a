/*
 * Checks how the SDL back end picks its window size, which video drivers it accepts and how it
 * turns SDL events into the runtime's own event types. Key codes and sizes come from static
 * functions and need no window; the event test starts a back end, pushes made-up events into SDL's
 * queue and reads them back through pollEvents(). Environment variables steer both size and
 * driver, so the tests set them through ScopedEnv first.
 */
#include "platform/runtime/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/runtime/KeyboardEvent.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

using namespace platform::runtime;

TEST(SdlWindowBackend, MapsKeysToTheRuntimesCodes) {
    struct Case {
        SDL_Keycode key;
        int code;
    };
    // Letters give their upper-case ASCII code (SDLK_a is 97, the result 65), digits their own
    // code, Escape counts as the Back key, and a key with no mapping gives 0.
    for (auto c :
         {Case{SDLK_ESCAPE, KeyboardEvent::BACK}, Case{SDLK_AC_BACK, KeyboardEvent::BACK}, Case{SDLK_a, 65},
          Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57}, Case{SDLK_SPACE, 32}, Case{SDLK_RETURN, 13},
          Case{SDLK_KP_ENTER, 13}, Case{SDLK_F1, 0}, Case{SDLK_LSHIFT, 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SdlWindowBackend::keyCodeFor(c.key), c.code);
    }
}

TEST(SdlWindowBackend, TheWindowIsPortraitByDefaultAndItsSizeCanBeOverridden) {
    support::LogCapture log;
    struct Case {
        const char* env;
        int width, height;
    };
    // Width and height must both be positive and nothing may follow them; otherwise the variable
    // is ignored and the default for the room is used, here the full 576x768.
    for (auto c : {Case{nullptr, 576, 768}, Case{"360x640", 360, 640}, Case{"360x", 576, 768},
                   Case{"0x10", 576, 768}, Case{"100x200junk", 576, 768}}) {
        SCOPED_TRACE(c.env ? c.env : "unset");
        support::ScopedEnv env("PLATFORM_WINDOW", c.env);
        const auto size = SdlWindowBackend::requestedWindowSize({1920, 1050});
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
    EXPECT_TRUE(log.contains("ignoring PLATFORM_WINDOW '360x'"));
    support::ScopedEnv env("PLATFORM_WINDOW", "360x640");
    EXPECT_EQ(SdlWindowBackend::requestedWindowSize({300, 300}), (PixelSize{360, 640}))
        << "asked for, it may not fit";
}

TEST(SdlWindowBackend, TheDefaultWindowIsTheLargestThreeByFourSizeThatFits) {
    struct Case {
        const char* name;
        PixelSize room, size;
    };
    // Each size is 3k by 4k with k from 1 to 192. A room of 1366x740 allows min(1366 / 3, 740 / 4)
    // = 185, hence 555x740. In a 2x2 room k would be 0 and is raised to 1, so the window is larger
    // than the room.
    const Case cases[] = {
        {"a large screen: the full size", {1920, 1050}, {576, 768}},
        {"exactly the full size", {576, 768}, {576, 768}},
        {"a 1366 x 768 laptop less its panel", {1366, 740}, {555, 740}},
        {"a 600 px tall screen", {1024, 572}, {429, 572}},
        {"a narrow room", {300, 1000}, {300, 400}},
        {"a room smaller than any window", {2, 2}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelSize size = SdlWindowBackend::portraitSizeWithin(c.room);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(size.width * 4, size.height * 3);
    }
}

TEST(SdlWindowBackend, RefusesToRunUnseenUnlessAskedTo) {
    // Without a window system SDL would fall back to a driver that shows
    // nothing; asked for by name, that driver is fine.
    support::ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    // An empty variable must count as unset. The cast gives both list elements the type const
    // char*, since the loop can deduce only one.
    for (const char* unasked : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(unasked ? "SDL_VIDEODRIVER empty" : "SDL_VIDEODRIVER unset");
        support::LogCapture log;
        support::ScopedEnv driver("SDL_VIDEODRIVER", unasked);
        auto backend = SdlWindowBackend::create();
        // SDL returns null while no video driver is initialised, and a std::string cannot be built
        // from that.
        const std::string started = backend ? SDL_GetCurrentVideoDriver() : "";
        if (backend && started != "offscreen" && started != "dummy")
            GTEST_SKIP() << "a real video driver started without a display: " << started;
        EXPECT_EQ(backend, nullptr) << "it would run unseen on the " << started << " driver";
        EXPECT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_TRUE(log.contains("no display to open the window on")) << log.text();
    }
    support::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    EXPECT_NE(SdlWindowBackend::create(), nullptr);
}

TEST(SdlWindowBackend, TranslatesSdlEventsOnTheDummyDriver) {
    support::ScopedEnv size("PLATFORM_WINDOW", "200x300");
    auto backend = SdlWindowBackend::create();
    ASSERT_TRUE(backend) << SDL_GetError();
    ASSERT_NE(backend->window(), nullptr);
    EXPECT_EQ(backend->stageSize(), (PixelSize{200, 300}));
    std::vector<BackendEvent> drained;
    backend->pollEvents(drained);  // whatever the driver sent at start-up

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    e.button.button = SDL_BUTTON_RIGHT;
    push(e);  // ignored
    // SDL_Event is a union, so it is cleared before another member is filled in.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    e.type = SDL_FINGERUP;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);
    e.key.repeat = 1;
    push(e);  // repeats are not delivered
    e = {};
    e.type = SDL_RENDER_DEVICE_RESET;
    push(e);
    e.type = SDL_QUIT;
    push(e);
    // Must not show up as an event: the count below has no entry for it.
    backend->wake();

    std::vector<BackendEvent> out;
    backend->pollEvents(out);
    ASSERT_EQ(out.size(), 6u);
    const auto& mouse = std::get<PointerInput>(out[0]);
    EXPECT_EQ(mouse.id, 0);
    EXPECT_EQ(mouse.phase, PointerPhase::Began);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, 20);
    const auto& finger = std::get<PointerInput>(out[1]);
    // Id 0 is the mouse, so SDL's finger 77 becomes 1. Finger positions are fractions of the
    // window: 0.5 * 200 = 100 and 0.25 * 300 = 75.
    EXPECT_EQ(finger.id, 1);
    EXPECT_EQ(finger.x, 100);
    EXPECT_EQ(finger.y, 75);
    EXPECT_EQ(std::get<PointerInput>(out[2]).phase, PointerPhase::Ended);
    EXPECT_EQ(std::get<KeyInput>(out[3]).keyCode, KeyboardEvent::BACK);
    EXPECT_EQ(std::get<RenderReset>(out[4]), RenderReset::DeviceReset);
    EXPECT_TRUE(std::holds_alternative<QuitInput>(out[5]));
}
