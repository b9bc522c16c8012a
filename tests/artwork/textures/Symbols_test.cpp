/*
 * Checks the symbol manifest against tables of expected names, counts and sizes, without drawing
 * anything. Symbols are reached in three ways that must agree: by walking the whole list, by
 * qualified name and by short name. The counting tests first group the list by the package part of
 * the qualified name, then compare the groups with the tables. The numbers in the tables depend on
 * each other, so a symbol added or removed usually means changing the manifest total, its family's
 * count and, for a toy, the part totals as well.
 */
#include "artwork/textures/Symbols.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using platform::vector::SymbolClass;

namespace {

// Cuts the qualified name at its first "::", so "textures.buttons::CloseUpButton" gives
// "textures.buttons". A name without "::" would come back whole, since substr accepts npos as a
// length.
std::string_view packageOf(SymbolClass symbol) {
    return symbol->qualifiedName.substr(0, symbol->qualifiedName.find("::"));
}

// A package gets its entry when its first symbol is met, starting from zero, so the map holds only
// packages that have at least one symbol.
std::map<std::string, int> countByPackage() {
    std::map<std::string, int> counts;
    for (SymbolClass symbol : textures::symbols().all()) counts[std::string(packageOf(symbol))]++;
    return counts;
}

}  // namespace

TEST(Symbols, TheManifestHoldsEveryFamilyWithItsCount) {
    // The total ties the two halves of this test together: the families listed below add up to 268
    // and the toys to 309, which makes 577.
    EXPECT_EQ(textures::symbols().size(), 577u);
    const std::map<std::string, int> expected = {
        {"textures", 26},
        {"textures.buttons", 40},
        {"textures.game", 6},
        {"textures.stars", 3},
        {"textures.splash", 18},
        {"textures.ad", 4},
        {"textures.effects", 9},
        {"textures.effects.redbox", 13},
        {"textures.effects.greenbox", 13},
        {"textures.effects.yellowbox", 13},
        {"textures.effects.woodbox", 26},
        {"textures.effects.metalbox", 65},
        {"textures.effects.tntbox", 14},
        {"textures.effects.energyBox", 6},
        {"textures.effects.laserRed", 6},
        {"textures.effects.laserBlue", 6},
    };
    std::map<std::string, int> counts = countByPackage();
    int toys = 0;
    // This walks the packages found, not those expected. An unknown package stops the test at the
    // lookup below, while an expected family with no symbols at all is not met here and shows in
    // the total instead.
    for (const auto& [package, count] : counts) {
        // Each toy has a package of its own, so toys are only summed here; the next test checks
        // them one by one.
        if (package.starts_with("textures.toys.")) {
            toys += count;
            continue;
        }
        auto it = expected.find(package);
        ASSERT_NE(it, expected.end()) << package;
        EXPECT_EQ(count, it->second) << package;
    }
    // This is 249 parts plus two pictures for each of the 30 toys: 249 + 60 = 309.
    EXPECT_EQ(toys, 309);
}

TEST(Symbols, EveryToyHasItsTwoPicturesAndItsPartsNumberedWithoutGaps) {
    struct Case {
        const char* package;
        const char* toy;
        // Counts only the numbered parts, without the two whole pictures.
        int parts;
    };
    const Case cases[] = {
        {"ball", "Ball", 7},
        {"bear", "Bear", 9},
        {"bus", "Bus", 8},
        {"cannon", "Cannon", 12},
        {"clown", "Clown", 13},
        {"cubes", "Cubes", 4},
        {"duck", "Duck", 3},
        {"ekskavator", "Ekskavator", 10},
        {"fish", "Fish", 2},
        {"helicopter", "Helicopter", 7},
        {"horse", "Horse", 10},
        {"kosmonavt", "Kosmonavt", 7},
        {"locomotive", "Locomotive", 5},
        {"londonBus", "LondonBus", 15},
        {"matreshka", "Matreshka", 4},
        {"nevalashka", "Nevalashka", 5},
        {"phone", "Phone", 15},
        {"pianino", "Pianino", 17},
        {"piramidka", "Piramidka", 6},
        {"plane", "Plane", 7},
        {"policeCar", "PoliceCar", 9},
        {"pozhezhna", "Pozhezhna", 10},
        {"rocket", "Rocket", 6},
        {"rockingHorse", "RockingHorse", 4},
        {"ship", "Ship", 9},
        {"snake", "Snake", 7},
        {"tank", "Tank", 13},
        {"traktor", "Traktor", 8},
        {"truck", "Truck", 6},
        {"ufo", "Ufo", 11},
    };
    std::map<std::string, int> counts = countByPackage();
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        std::string package = std::string("textures.toys.") + c.package;
        // Together with the lookups below, this makes the set exact: for the fish, 2 + 2 = 4
        // symbols, namely Fish, FishSymbol, FishPart1 and FishPart2, with no room for another. The
        // map's operator[] yields 0 for an absent package, so a missing toy is reported as a wrong
        // count.
        EXPECT_EQ(counts[package], c.parts + 2);
        // Both whole pictures share the 400 by 400 frame; the parts have sizes of their own and
        // are checked only for presence.
        for (std::string picture : {std::string(c.toy), std::string(c.toy) + "Symbol"}) {
            SymbolClass symbol = textures::symbols().byQualifiedName(package + "::" + picture);
            ASSERT_NE(symbol, nullptr) << picture;
            EXPECT_EQ(symbol->viewWidth, 400);
            EXPECT_EQ(symbol->viewHeight, 400);
        }
        // Part numbers start at 1, and a gap fails with the missing number in the message.
        for (int k = 1; k <= c.parts; ++k) {
            EXPECT_NE(
                textures::symbols().byQualifiedName(package + "::" + c.toy + "Part" + std::to_string(k)),
                nullptr)
                << k;
        }
        total += c.parts;
    }
    // Guards the table itself: dropping a row or mistyping a part count changes this sum even
    // where the manifest is right.
    EXPECT_EQ(total, 249);
}

TEST(Symbols, FrameFamiliesAreCompleteAndOfOneSize) {
    struct Case {
        // The frame number is appended directly and without zero padding, so a stem keeps its own
        // trailing underscore: "box_brown_state_" becomes "box_brown_state_1" up to
        // "box_brown_state_13".
        const char* stem;
        int frames;
        double width, height;
    };
    const Case cases[] = {
        {"PaperBoxRed", 13, 76, 80},
        {"PaperBoxGreen", 13, 76, 80},
        {"PaperBoxYellow", 13, 76, 80},
        {"box_brown_state_", 13, 76, 80},
        {"BoxWoodDamaged", 13, 76, 80},
        {"box_metal_grey_state_", 13, 76, 80},
        {"BoxMetalDamagedA", 13, 76, 80},
        {"BoxMetalDamagedB", 13, 76, 80},
        {"BoxMetalDamagedC", 13, 76, 80},
        {"BoxMetalDamagedD", 13, 76, 80},
        {"BoxWoodTnt", 13, 76, 80},
        {"LaserEffectRedStringState", 4, 1040, 63},
        {"LaserEffectBlueStringState", 4, 1040, 63},
        {"PuzzlePart", 16, 538.583, 538.583},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        for (int n = 1; n <= c.frames; ++n) {
            SymbolClass symbol = textures::symbols().byShortName(c.stem + std::to_string(n));
            // Fatal, because the size checks below read through the pointer.
            ASSERT_NE(symbol, nullptr) << n;
            EXPECT_EQ(symbol->viewWidth, c.width);
            EXPECT_EQ(symbol->viewHeight, c.height);
        }
        // One number past the end must find nothing, so a family cannot grow unnoticed: with 13
        // frames, PaperBoxRed14 has to be absent.
        EXPECT_EQ(textures::symbols().byShortName(c.stem + std::to_string(c.frames + 1)), nullptr);
    }
}

TEST(Symbols, DesignSizesAreTheExactDecimalsOfTheTables) {
    struct Case {
        const char* name;
        double width, height;
    };
    const Case cases[] = {
        {"textures::MenuBackground2013", 768, 1024},
        {"textures::MenuBackground2014City1", 1099.96, 96.2207},
        {"textures::MenuBackground2013City2", 1000, 126.777},
        {"textures::MenuBackground2014City3", 900, 147.749},
        {"textures::MenuBackground2013City4", 790, 358},
        {"textures::DialogBackground", 405, 245},
        {"textures::GameName", 514.5, 227.525},
        {"textures::MenuScoreLabel", 118, 232.487},
        {"textures::LevelLock", 240, 330},
        {"textures::LevelScoreBackground", 385.93, 103.49},
        {"textures::CompanyLogo", 323.402, 322.058},
        {"textures::SplashScreenBackground", 768, 1024},
        {"textures::SplashScreenLoading", 325.984, 51.0234},
        {"textures::SplashScreenTapToRemove", 532.913, 51.0234},
        {"textures::LevelBackground", 400, 520},
        {"textures::LevelBackgroundShade", 192, 251},
        {"textures::RoomImage2014", 400, 520},
        {"textures::BestScore", 170, 167.65},
        {"textures::BonusLevelUnlocked", 170, 167.65},
        {"textures::CandyScore", 42, 42},
        {"textures.buttons::PlayUpButton", 246.746, 256},
        {"textures.buttons::PlayDownButton", 246.748, 256},
        {"textures.buttons::LangUaSelectedButton", 190, 146},
        {"textures.buttons::SfxOffDownButton", 80, 80},
        {"textures.game::Cloud1", 443.003, 104.542},
        {"textures.game::Cloud2", 279.965, 123.15},
        {"textures.game::Cloud3", 207.312, 51.1982},
        {"textures.game::HelpBackground", 450, 120},
        {"textures.game::HelpHand", 140, 214},
        {"textures.game::HelpFocus", 200, 200},
        {"textures.stars::WhiteStarSmall", 16, 16},
        {"textures.stars::WhiteStarMedium", 30, 30},
        {"textures.stars::WhiteStarBig", 60, 60},
        {"textures.splash::PuzzleGrid", 538.583, 538.583},
        {"textures.ad::PauseAd", 520, 270},
        {"textures.ad::LevelAd3", 400, 520},
        {"textures.effects::TimerMinus", 72, 90},
        {"textures.effects::TimeMachine", 70, 70},
        {"textures.effects::Shield", 90, 90},
        {"textures.effects::FrostEffect", 100, 100},
        {"textures.effects::CandyBoy", 76, 80},
        {"textures.effects::CandyJar", 103.185, 110},
        {"textures.effects.tntbox::TNTCircle", 402, 402},
        {"textures.effects.energyBox::EnergyBallPurpleState1", 75.833, 71.5},
        {"textures.effects.energyBox::EnergyBallPurpleState2", 67, 70},
        {"textures.effects.energyBox::EnergyBallPurpleState6", 75.833, 71.5},
        {"textures.effects.laserRed::LaserEffectRedLeft", 46.0005, 46.001},
        {"textures.effects.laserBlue::LaserEffectBlueRight", 46, 46.001},
        {"textures.toys.pianino::PianinoPart17", 378.014, 273.381},
        {"textures.toys.kosmonavt::KosmonavtPart1", 204.2, 295.27},
        {"textures.toys.ufo::UfoPart2", 21.4297, 20.4502},
        {"textures.toys.tank::TankPart8", 318.545, 147.903},
        {"textures.toys.londonBus::LondonBusPart10", 34.9102, 30.9199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolClass symbol = textures::symbols().byQualifiedName(c.name);
        ASSERT_NE(symbol, nullptr);
        // Compared exactly and without tolerance. The same decimal literal always gives the same
        // double, so a rounded size fails; PlayUpButton at 246.746 and PlayDownButton at 246.748
        // differ by only 0.002 and would pass for each other under a loose comparison.
        EXPECT_EQ(symbol->viewWidth, c.width);
        EXPECT_EQ(symbol->viewHeight, c.height);
    }
}

TEST(Symbols, EachSymbolIsOneConstantWhoseAddressIsItsKey) {
    using textures::buttons::CloseUpButton;
    // Compares addresses, not contents: the lookup must return the very constant that code names
    // directly. If each translation unit had its own copy of the constant, the two pointers would
    // differ and this would fail.
    EXPECT_EQ(textures::symbols().byShortName("CloseUpButton"), &CloseUpButton);
    EXPECT_EQ(CloseUpButton.shortName, "CloseUpButton");
    EXPECT_EQ(CloseUpButton.qualifiedName, "textures.buttons::CloseUpButton");
    // Short names that game classes share stay apart through their namespace.
    EXPECT_EQ(textures::effects::CandyBoy.qualifiedName, "textures.effects::CandyBoy");
    // Distinct constants must have distinct addresses, or one could not be told from the other
    // when used as a key.
    EXPECT_NE(&textures::effects::CandyHorn, &textures::effects::CandyLollipop);
    EXPECT_EQ(textures::effects::woodbox::box_brown_state_3.shortName, "box_brown_state_3");
}
