/*
 * Loads the packaged font page and descriptor, registers them as a bitmap font for text fields,
 * and removes that font again by its name.
 */
#include "support/GameFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "support/Screenshot.h"
#include "support/TestPaths.h"

namespace support {

void registerGameFont() {
    const std::string root = assetRoot() + "/fonts/";
    auto sheet = readPng(root + "Gabriela.png");
    // A failed ASSERT returns from this function only: the test is marked failed but runs on
    // without the font.
    ASSERT_NE(sheet, nullptr);
    std::ifstream in(root + "Gabriela.xml");
    const std::string descriptor((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::display::TextField::registerBitmapFont(std::make_shared<platform::display::BitmapFont>(
        platform::display::Texture::fromBitmap(*sheet), descriptor, "fonts/Gabriela.xml"));
}

void unregisterGameFont() {
    platform::display::TextField::unregisterBitmapFont("Gabriela");
}

}  // namespace support
