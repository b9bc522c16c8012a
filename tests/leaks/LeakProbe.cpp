// Starts SDL's video and audio, the mixer, SDL_ttf, and librsvg drawing a
// text (which fills fontconfig's font cache) as the game does, then leaks one object of the kind named on the
// command line ("none" leaks nothing). Run under the test environment, it shows that the leak check's
// suppressions (tests/lsan.supp) let the libraries' start-up through but
// report an SDL_Surface, a Mix_Chunk, a TTF_Font or a cairo surface that our
// code made and lost.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool drawText() {
    const char* svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
        "<text x='0' y='15' font-family='DejaVu Sans'>Hi</text></svg>";
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg), std::strlen(svg), nullptr);
    if (!handle) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 40, 20};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return drawn;
}

// Out of line, so no copy of the pointer survives in main's frame or registers.
[[gnu::noinline]] bool leakOne(std::string_view kind) {
    static Uint8 samples[4096] = {};
    if (kind == "surface") return SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (kind == "chunk") return Mix_QuickLoad_RAW(samples, sizeof samples);
    if (kind == "font") return TTF_OpenFont(kFont, 12);
    if (kind == "cairo") return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    return kind == "none";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "none";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0 ||
        TTF_Init() != 0) {
        std::fprintf(stderr, "start-up failed: %s\n", SDL_GetError());
        return 2;
    }
    // What the game keeps for the whole run: a font and a renderer's surface.
    TTF_Font* font = TTF_OpenFont(kFont, 12);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    if (!font || !renderer || !drawText() || !leakOne(kind)) {
        std::fprintf(stderr, "cannot make a %.*s: %s\n", int(kind.size()), kind.data(), SDL_GetError());
        return 2;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    TTF_CloseFont(font);
    std::printf("made a %.*s\n", int(kind.size()), kind.data());
    return 0;
}
