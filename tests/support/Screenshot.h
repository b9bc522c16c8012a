#pragma once
// Pixel checks for headless rendering: PNG files in and out, and the
// comparison of a rendered picture with a committed reference PNG under
// tests/fixtures/screenshots/ within a per-channel tolerance.
//   auto shot = device->readPixels({0, 0, 64, 64});
//   EXPECT_TRUE(support::matchesReference(*shot, "quad_scene.png"));
// A missing reference fails; run the tests with BT_UPDATE_SCREENSHOTS=1 to
// write it (check the picture before committing). On a mismatch the actual
// picture is written beside the test's temporary folder and named in the
// failure message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vector/Bitmap.h"

namespace support {

bool writePng(const platform::vector::Bitmap& bitmap, const std::string& path);
// A straight-alpha bitmap, or null when the file cannot be read.
std::shared_ptr<platform::vector::Bitmap> readPng(const std::string& path);

struct ImageDiff {
    bool sameSize = false;
    int maxChannelDelta = 0;  // largest difference of one channel of one pixel
    int pixelsOver = 0;       // pixels with a channel beyond the tolerance
};
ImageDiff compareImages(const platform::vector::Bitmap& a, const platform::vector::Bitmap& b, int tolerance);

// Compares with tests/fixtures/screenshots/<name>; tolerance per channel
// (2 by default, for rounding differences of the software renderer).
::testing::AssertionResult matchesReference(const platform::vector::Bitmap& actual, const std::string& name,
                                            int tolerance = 2);

}  // namespace support
