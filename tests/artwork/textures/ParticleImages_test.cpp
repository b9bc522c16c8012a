// The particle images: white on transparent, so the effects' colours tint
// them, and loaded at their own pixel size.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"

TEST(ParticleImages, AreWhiteShapesOnTransparentSquares) {
    for (const char* name : {"snowflake", "blob", "star"}) {
        SCOPED_TRACE(name);
        SDL_Surface* loaded =
            IMG_Load((support::assetRoot() + "/textures/particles/" + name + ".png").c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Converted so that each pixel is one 32-bit value with alpha in the top byte, whatever
        // format the PNG was loaded in.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 64);
        EXPECT_EQ(image->h, 64);
        int painted = 0, tinted = 0;
        for (int y = 0; y < image->h; ++y) {
            // The pitch counts bytes and may exceed four times the width, so the row offset is
            // added to a byte pointer before the cast to pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) +
                                                                y * image->pitch);
            for (int x = 0; x < image->w; ++x) {
                // Colour under zero alpha is never seen, so such pixels count neither as painted
                // nor as tinted.
                if ((row[x] >> 24) == 0) continue;
                ++painted;
                tinted += (row[x] & 0xFFFFFF) != 0xFFFFFF;
            }
        }
        // Integer division makes the bound 409, so at least 410 painted pixels are needed; an
        // empty image would otherwise pass the tint check.
        EXPECT_GT(painted, 64 * 64 / 10);
        EXPECT_EQ(tinted, 0);
        const auto* corner = static_cast<const uint32_t*>(image->pixels);
        EXPECT_EQ(corner[0] >> 24, 0u);
        SDL_FreeSurface(image);
    }
}
