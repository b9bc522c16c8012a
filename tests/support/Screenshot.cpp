/*
 * Compares a rendered bitmap with a stored PNG, pixel by pixel and channel by channel.
 * matchesReference either rewrites the reference, when the environment asks for it, or loads it
 * through readPng and passes both pictures to compareImages. The counts that come back decide the
 * gtest result, and a mismatch also leaves the actual picture in the system's temporary folder.
 */
#include "support/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/TestPaths.h"

namespace support {

using platform::vector::Bitmap;

bool writePng(const Bitmap& bitmap, const std::string& path) {
    return bitmap.writePng(path);
}

std::shared_ptr<Bitmap> readPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    auto bmp = Bitmap::fromSurface(s);
    SDL_FreeSurface(s);
    return bmp;
}

ImageDiff compareImages(const Bitmap& a, const Bitmap& b, int tolerance) {
    ImageDiff d;
    d.sameSize = a.width() == b.width() && a.height() == b.height();
    // The loop below indexes both bitmaps with the bounds of a, so it must not run on different
    // sizes. The counts then stay 0, which is why callers must check sameSize too.
    if (!d.sameSize) return d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            // Largest difference among the pixel's four bytes: 0x10 against 0x13, with the others
            // equal, gives 3, which counts as over at tolerance 2 but not at 3.
            int worst = 0;
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
            d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
            if (worst > tolerance) ++d.pixelsOver;
        }
    return d;
}

::testing::AssertionResult matchesReference(const Bitmap& actual, const std::string& name, int tolerance) {
    auto refPath = std::filesystem::path(fixtureRoot()) / "screenshots" / name;
    const char* update = std::getenv("BT_UPDATE_SCREENSHOTS");
    // Only the exact value "1" selects writing; nothing is compared then, and the assertion
    // succeeds once the file is written.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(refPath.parent_path());
        if (!writePng(actual, refPath.string()))
            return ::testing::AssertionFailure() << "cannot write " << refPath;
        return ::testing::AssertionSuccess();
    }
    auto reference = readPng(refPath.string());
    if (!reference)
        return ::testing::AssertionFailure()
               << "no reference " << refPath << " (run with BT_UPDATE_SCREENSHOTS=1 to write it)";
    ImageDiff d = compareImages(actual, *reference, tolerance);
    if (d.sameSize && d.pixelsOver == 0) return ::testing::AssertionSuccess();
    auto dir = std::filesystem::temp_directory_path() / "bt-screenshots";
    std::filesystem::create_directories(dir);
    auto out = dir / ("actual-" + name);
    writePng(actual, out.string());
    auto failure = ::testing::AssertionFailure();
    if (!d.sameSize)
        failure << "size " << actual.width() << "x" << actual.height() << " differs from the reference "
                << reference->width() << "x" << reference->height();
    else
        failure << d.pixelsOver << " pixels differ by more than " << tolerance << " (worst "
                << d.maxChannelDelta << ")";
    return failure << "; actual picture written to " << out;
}

}  // namespace support
