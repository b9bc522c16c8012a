/*
 * Checks the table of toys against a list of expected part sizes and against the drawings
 * themselves. The first test walks kCases, looks a toy up with byName, and compares its picture,
 * placeholder and parts with the sizes that parseSizes reads from the case text. The next two walk
 * textures::toys::all() instead: one keeps the parts within the frame, the other parses a part's
 * svg text and compares its view box with the place and size in the table. The last covers the
 * lookup by name. The tests share no changing state, so their order does not matter.
 */
#include "artwork/textures/toys/ToyParts.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"

using platform::vector::SymbolClass;
using textures::toys::kFrameSize;
using textures::toys::Toy;
using textures::toys::ToyPart;

namespace {

struct Size {
    double width, height;
};

// "118.77x124.49 145.76x86.9902 ..." -> one size per part, part 1 first.
std::vector<Size> parseSizes(const std::string& text) {
    std::vector<Size> sizes;
    std::istringstream in(text);
    std::string item;
    // Splits at white space, so a size must have no space around its x: "118.77x124.49" is one
    // item and gives width 118.77 and height 124.49.
    while (in >> item) {
        // Zeroed first, because sscanf leaves a field untouched when its conversion fails.
        Size size{};
        // %lf stops at the x, which the format then matches, so a good item yields two
        // conversions. EXPECT does not leave the function: a bad item is reported with its text
        // and still takes its place in the list, which keeps the later sizes at their part
        // numbers.
        EXPECT_EQ(std::sscanf(item.c_str(), "%lfx%lf", &size.width, &size.height), 2) << item;
        sizes.push_back(size);
    }
    return sizes;
}

// Every toy with the design size of each of its parts, part 1 first.
struct Case {
    const char* toy;
    // The position in the text decides the part number, so the order matters as much as the
    // numbers.
    const char* partSizes;
};
// A toy added to the table needs a row here, at any position, since rows are looked up by name.
// Sizes are compared exactly, so they need the same digits as the symbol's. Bear's parts 8 and 9,
// 131.723x136.289 and 131.722x136.291, differ by so little that a tolerance of 0.01 could not tell
// them apart.
const Case kCases[] = {
    {"Ball",
     "118.77x124.49 145.76x86.9902 231.86x169.1 39.0195x38.8701 236.97x251.56 208.27x256.73 119.84x237.56"},
    {"Bear",
     "174.527x156.801 117.697x83.2119 62.4341x78.2676 61.5913x73.4141 104.355x98.6377 102.308x98.0986 "
     "195.224x161.184 131.723x136.289 131.722x136.291"},
    {"Bus",
     "373.78x217.5 20.25x54.7002 56.3096x63.8203 59.0898x68.1504 55.9902x90.5898 63.8398x174.31 "
     "67.2598x67.2598 67.3301x67.3301"},
    {"Cannon",
     "113.284x111.775 219.424x217.403 75.3477x71.9292 68.3076x68.3833 72.7407x65.4595 68.9292x77.3306 "
     "72.0342x157.022 175.047x151.801 115.798x130.455 74.5044x98.6411 67.958x99.2148 120.37x147.389"},
    {"Clown",
     "72.0171x100.748 166.435x114.819 89.7656x70.2822 89.7144x70.2822 87.7827x142.663 87.8647x142.663 "
     "65.416x73.123 109.099x119.031 108.484x119.029 25.1938x37.1235 25.2295x37.1406 104.508x42.3467 "
     "132.254x93.4424"},
    {"Cubes", "146.87x138.6 124.61x111.91 136.16x132.42 137.8x150.91"},
    {"Duck", "329.382x260.203 191.671x208.67 125.349x101.234"},
    {"Ekskavator",
     "122.93x107.73 36.4404x64.2402 140.33x44.2998 75.9297x78.5801 43.25x134.17 149.46x106.18 176.61x86.5 "
     "196.32x60.6797 96.5898x96.6201 96.5898x96.6201"},
    {"Fish", "192.74x208.42 289.13x292.44"},
    {"Helicopter",
     "280.79x102.94 169.65x177.36 298.23x216.85 49.9502x79.2002 43.3203x74.5498 43.3203x51.0996 "
     "43.3203x81.8496"},
    {"Horse",
     "160.631x39.3896 188.005x81.2705 73.7935x95.2603 77.6675x123.729 63.0791x142.55 133.756x58.9307 "
     "81.3271x46.7119 56.1235x101.028 68.2915x109.689 124.149x202.091"},
    {"Kosmonavt",
     "204.2x295.27 170.24x137.52 76.3096x98.4404 76.3096x98.71 191.53x122.54 75.21x57.1504 75.21x57.1504"},
    {"Locomotive", "305.56x152.94 127.02x73.5996 93.8604x160.63 286.05x92.6797 238.02x101.06"},
    {"LondonBus",
     "349.56x105.48 43.8896x30.9199 67.8301x30.9199 34.9102x30.9199 67.8301x30.9199 67.2402x30.9199 "
     "366.79x135.66 69.5596x68 65.8398x30.9199 34.9102x30.9199 67.8301x30.9199 79.3701x111.88 103.62x58.8496 "
     "63.7695x63.7695 63.7803x63.7695"},
    {"Matreshka", "168.23x206.21 212.35x164.55 110.25x111.17 182.58x62.1602"},
    {"Nevalashka", "165.772x160.281 90.9961x87.2129 91x87.2168 243.039x141.473 248.303x138.029"},
    {"Phone",
     "118.413x94.9219 27.8232x19.5356 152.576x160.475 26.0278x28.0273 26.0273x28.0273 26.0273x28.0273 "
     "28.3618x26.4487 28.1025x26.4487 28.021x26.4487 26.0278x28.0283 26.0278x28.0283 26.0278x28.0283 "
     "26.0273x28.0273 43.8501x30.9253 154.108x206.468"},
    {"Pianino",
     "166.724x64.4492 121.167x121.298 35.8384x37.5859 35.8379x37.585 44.3701x46.1274 58.4336x58.4971 "
     "44.375x46.127 35.8359x36.7305 38.3125x91.1426 38.3125x102.241 38.3184x100.907 38.3105x95.8779 "
     "35.0957x91.0059 40.1323x92.0059 40.1343x95.481 40.1323x86.3379 378.014x273.381"},
    {"Piramidka",
     "58.6201x140.74 172.09x63.2998 202.38x61.8096 232.66x70.3896 268.46x80.0996 298.74x89.5098"},
    {"Plane",
     "73.2402x99.7197 251.2x53.2402 68.0381x18.5996 292.02x83.46 125.83x26 326.24x102.06 118.52x68.0498"},
    {"PoliceCar",
     "43.0498x33.6904 27.5898x57.1797 69.0996x53.2803 99.4697x61.3799 229.58x170.6 375.4x125.26 "
     "51.8203x59.29 84.2998x84.3203 84.29x84.3203"},
    {"Pozhezhna",
     "92.6699x64.7197 145.66x180.07 49.8701x72.2197 67.7695x83.5 58.2695x115.13 139.47x42.5898 230.39x141.84 "
     "372.17x60.0801 97.5596x97.5596 97.5596x97.5596"},
    {"Rocket", "149.54x89.29 86.75x179 85x178.65 87.0703x90.04 177.14x198.91 131.42x44.25"},
    {"RockingHorse", "120.91x145.45 85.8896x108.18 172.75x287.93 357.1x122.55"},
    {"Ship",
     "89.0303x89.5303 121.28x69.3398 49.1504x49.1602 376.18x57.6201 54.4502x54.4502 53.5703x53.5801 "
     "53.5801x53.5703 351.61x109.47 294.85x81.7695"},
    {"Snake",
     "149.41x179.22 142.19x208.8 45.1396x55.5703 38.5303x36.2598 70.0098x113.98 235.17x115.17 "
     "200.92x49.2695"},
    {"Tank",
     "103.333x103.069 68.8984x68.7236 33.8403x33.7578 33.8403x33.7578 33.8398x33.7578 52.1548x52.0234 "
     "52.1553x52.0234 318.545x147.903 149.886x72.3672 55x35 192.84x139.351 27.9565x68.0146 308.105x156.765"},
    {"Traktor",
     "169.54x183.66 44.0498x97.0303 93.9697x131.95 132.87x85.9199 321.62x119.51 152.97x152.97 64.1201x49.71 "
     "114.14x114.14"},
    {"Truck", "55.3398x82.1396 323.02x144.82 135.31x143.66 335.86x75.1299 105.06x105.06 105.06x105.06"},
    {"Ufo",
     "199.91x166.76 21.4297x20.4502 34.8799x34.8799 34.8799x34.8799 34.8799x34.8799 20.8896x20.9902 "
     "238.62x81.3496 284.55x118.23 65.3096x89.5996 51.0898x63.96 75.4102x88.6299"},
};

}  // namespace

TEST(ToyParts, EveryToyHasItsTwoPicturesAndItsPartsWithTheirDesignSizes) {
    // With equal counts, and each row's name found below, a toy that has no row here makes the
    // test fail.
    ASSERT_EQ(textures::toys::all().size(), std::size(kCases));
    size_t total = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.toy);
        const Toy* toy = textures::toys::byName(c.toy);
        // The checks below read through the pointer, so a missing toy must end the test here
        // instead of crashing it.
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(toy->picture->shortName, c.toy);
        // Symbol names are built from the toy's name: Ball has the picture Ball, the placeholder
        // BallSymbol and the parts BallPart1 to BallPart7.
        EXPECT_EQ(toy->placeholder->shortName, std::string(c.toy) + "Symbol");
        for (SymbolClass picture : {toy->picture, toy->placeholder}) {
            EXPECT_EQ(picture->viewWidth, kFrameSize);
            EXPECT_EQ(picture->viewHeight, kFrameSize);
        }
        std::vector<Size> sizes = parseSizes(c.partSizes);
        // This has to be an ASSERT: the loop indexes toy->parts by positions in sizes, and a
        // shorter parts list would be read past its end.
        ASSERT_EQ(toy->parts.size(), sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i) {
            const ToyPart& part = toy->parts[i];
            // Names count parts from 1, the list from 0. The name also catches a swap that sizes
            // cannot show, such as Truck's parts 5 and 6, both 105.06x105.06.
            EXPECT_EQ(part.symbol->shortName, std::string(c.toy) + "Part" + std::to_string(i + 1));
            EXPECT_EQ(part.symbol->viewWidth, sizes[i].width) << part.symbol->shortName;
            EXPECT_EQ(part.symbol->viewHeight, sizes[i].height) << part.symbol->shortName;
        }
        total += sizes.size();
    }
    // Catches a part dropped from both the table and kCases, which the checks per toy would
    // accept. The number has to change together with kCases.
    EXPECT_EQ(total, 249u);
}

TEST(ToyParts, EveryPartLiesInsideItsToysFrame) {
    for (const Toy& toy : textures::toys::all()) {
        for (const ToyPart& part : toy.parts) {
            SCOPED_TRACE(std::string(part.symbol->shortName));
            EXPECT_GE(part.x, 0);
            EXPECT_GE(part.y, 0);
            // Touching the far edge is allowed. Pianino's part 17 is 378.014 wide, so its x may be
            // at most kFrameSize minus 378.014.
            EXPECT_LE(part.x + part.symbol->viewWidth, kFrameSize);
            EXPECT_LE(part.y + part.symbol->viewHeight, kFrameSize);
        }
    }
}

// The table and the drawings come from one design: each part's drawing looks
// at its toy's frame through the view box of its place and size.
TEST(ToyParts, EachPartDrawingShowsTheFrameThroughItsOwnBox) {
    for (const Toy& toy : textures::toys::all()) {
        for (const ToyPart& part : toy.parts) {
            SCOPED_TRACE(std::string(part.symbol->shortName));
            pugi::xml_document doc;
            // load_buffer parses a copy, so the symbol's own text stays as it was. The result
            // converts to false on a parse error, and the test then ends before a broken document
            // is read.
            ASSERT_TRUE(doc.load_buffer(part.symbol->svg.data(), part.symbol->svg.size()));
            pugi::xml_node root = doc.child("svg");
            // In pugixml a missing node or attribute reads as 0 instead of failing, so an absent
            // width shows up here as a mismatch.
            EXPECT_EQ(root.attribute("width").as_double(), part.symbol->viewWidth);
            EXPECT_EQ(root.attribute("height").as_double(), part.symbol->viewHeight);
            double box[4] = {};
            // The four numbers must be separated by white space; a comma would stop sscanf after
            // the first and give 1. A missing viewBox gives EOF, so box is compared only when it
            // is completely filled.
            ASSERT_EQ(std::sscanf(root.attribute("viewBox").value(), "%lf %lf %lf %lf", &box[0], &box[1],
                                  &box[2], &box[3]),
                      4);
            // The place may be off by rounding, while the size below must match exactly. As the
            // box is as large as the drawing, one unit of the drawing is one unit of the frame,
            // with no scaling.
            EXPECT_NEAR(box[0], part.x, 1e-9);
            EXPECT_NEAR(box[1], part.y, 1e-9);
            EXPECT_EQ(box[2], part.symbol->viewWidth);
            EXPECT_EQ(box[3], part.symbol->viewHeight);
        }
    }
}

TEST(ToyParts, ByNameFindsOnlyTheExactToyName) {
    struct NameCase {
        const char* name;
        bool found;
    };
    // Near misses must not match: londonBus differs in case, levelBall has a prefix, and
    // BallSymbol is the name of Ball's placeholder.
    const NameCase cases[] = {
        {"LondonBus", true},  {"Ball", true},        {"Pianino", true}, {"londonBus", false},
        {"levelBall", false}, {"BallSymbol", false}, {"", false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Toy* toy = textures::toys::byName(c.name);
        EXPECT_EQ(toy != nullptr, c.found);
        if (toy != nullptr) {
            EXPECT_EQ(toy->name, c.name);
        }
    }
    // Index 9 is part 10. Comparing addresses shows that the table points at the symbol object
    // itself and not at a copy.
    EXPECT_EQ(textures::toys::byName("LondonBus")->parts[9].symbol,
              &textures::toys::londonBus::LondonBusPart10);
}
