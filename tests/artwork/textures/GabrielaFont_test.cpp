// The bitmap font "Gabriela": its descriptor names its page, every glyph lies
// on the page, and it covers what the three languages write.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <set>
#include <string>

#include "support/TestPaths.h"

namespace {

// UTF-8 to code points (the test strings are well formed).
std::u32string decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The lead byte tells how many continuation bytes follow: none below 0x80, one below 0xE0,
        // two below 0xF0, otherwise three.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask strips the length bits from the lead byte and keeps its payload. For the bytes
        // D0 90, extra is 1 and the mask 0x1F, so 0xD0 gives 0x10; the loop then makes 0x10 << 6 |
        // 0x10 = 0x410, the Cyrillic А.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

TEST(GabrielaFont, CoversLatinRussianAndUkrainianOnItsOnePage) {
    const std::string root = support::assetRoot() + "/fonts/";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((root + "Gabriela.xml").c_str()));
    pugi::xml_node font = doc.child("font");
    EXPECT_STREQ(font.child("info").attribute("face").as_string(), "Gabriela");
    pugi::xml_node page = font.child("pages").child("page");
    // Fatal on a mismatch, because the sheet loaded next is found by this fixed name and not by
    // the attribute.
    ASSERT_STREQ(page.attribute("file").as_string(), "Gabriela.png");

    SDL_Surface* sheet = IMG_Load((root + "Gabriela.png").c_str());
    ASSERT_NE(sheet, nullptr) << IMG_GetError();
    EXPECT_EQ(sheet->w, font.child("common").attribute("scaleW").as_int());
    EXPECT_EQ(sheet->h, font.child("common").attribute("scaleH").as_int());

    std::set<char32_t> glyphs;
    for (pugi::xml_node ch : font.child("chars").children("char")) {
        glyphs.insert(static_cast<char32_t>(ch.attribute("id").as_uint()));
        // A glyph may touch the right or bottom edge, so equality passes: x 500 with width 12 just
        // fits a sheet 512 wide.
        EXPECT_LE(ch.attribute("x").as_int() + ch.attribute("width").as_int(), sheet->w)
            << ch.attribute("id").value();
        EXPECT_LE(ch.attribute("y").as_int() + ch.attribute("height").as_int(), sheet->h);
        EXPECT_GT(ch.attribute("xadvance").as_int(), 0);
    }
    // Freed only here, since the loop above still reads the sheet's width and height.
    SDL_FreeSurface(sheet);

    const std::string needed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,!?:;()*@-'\"%/+"
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        "ҐЄІЇґєії’ʼ«»—…";
    // A set holds each code point at most once, so the count is 1 for a covered character and 0
    // for a missing one.
    for (char32_t cp : decode(needed)) EXPECT_EQ(glyphs.count(cp), 1u) << "U+" << std::hex << uint32_t(cp);

    std::ifstream licence(root + "Gabriela-LICENSE.txt");
    std::string text((std::istreambuf_iterator<char>(licence)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("SIL OPEN FONT LICENSE"), std::string::npos);
}
