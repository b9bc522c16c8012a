// The atlas layouts in assets/textures: one SubTexture per listed symbol, of
// its exact design size, apart from its neighbours, on a sheet that fits.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "artwork/textures/Symbols.h"
#include "support/TestPaths.h"

namespace {

// Names count down, so a stem "PaperBoxRed" with count 3 gives PaperBoxRed3, PaperBoxRed2,
// PaperBoxRed1. The test looks names up individually, so this order does not affect the result.
std::vector<std::string> frames(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int n = count; n >= 1; --n) out.push_back(stem + std::to_string(n));
    return out;
}

// Builds the 170 names expected in the items atlas: 12 laser parts, 9 single items, 6 energy ball
// frames and 11 box stems of 13 frames each. A name added here must also get an entry in the
// layout, since the test compares the counts.
std::vector<std::string> gameItems() {
    std::vector<std::string> names;
    for (const char* colour : {"Red", "Blue"}) {
        for (int n = 4; n >= 1; --n)
            names.push_back(std::string("LaserEffect") + colour + "StringState" + std::to_string(n));
        names.push_back(std::string("LaserEffect") + colour + "Right");
        names.push_back(std::string("LaserEffect") + colour + "Left");
    }
    for (const char* name : {"TimerPlus", "TimerMinus", "TimeMachine", "Shield", "FrostEffect",
                             "CandyLollipop", "CandyJar", "CandyHorn", "CandyBoy"}) {
        names.push_back(name);
    }
    for (const char* stem : {"EnergyBallPurpleState"}) {
        for (auto& n : frames(stem, 6)) names.push_back(n);
    }
    for (const char* stem : {"BoxMetalDamagedD", "BoxMetalDamagedC", "BoxMetalDamagedB", "BoxMetalDamagedA",
                             "box_metal_grey_state_", "BoxWoodTnt", "BoxWoodDamaged", "box_brown_state_",
                             "PaperBoxGreen", "PaperBoxYellow", "PaperBoxRed"}) {
        for (auto& n : frames(stem, 13)) names.push_back(n);
    }
    return names;
}

// One SubTexture's name and its rectangle on the sheet, with x and y at the left and top edges.
struct Entry {
    std::string name;
    double x, y, width, height;
};

}  // namespace

TEST(Atlases, EachLayoutHoldsItsSymbolsOnceAtTheirDesignSizeWithoutOverlap) {
    const std::map<std::string, std::vector<std::string>> atlases = {
        {"CommonTexturesAtlas1",
         {"Cloud3", "Cloud2", "Cloud1", "WhiteStarSmall", "WhiteStarMedium", "WhiteStarBig",
          "MenuBackground2014City4", "MenuBackground2013City4", "MenuBackground2014", "MenuBackground2013"}},
        {"CommonTexturesAtlas2",
         {"MenuBackground2014City3", "MenuBackground2014City2", "MenuBackground2014City1",
          "MenuBackground2013City3", "MenuBackground2013City2", "MenuBackground2013City1"}},
        {"CommonTexturesAtlas3",
         {"ConfirmUpButton", "ConfirmDownButton", "CloseUpButton", "CloseDownButton", "BackUpButton",
          "BackDownButton", "DialogBackground"}},
        {"GameTexturesAtlas",
         {"PauseAd", "BestScore", "CandyJar", "RestartUpButton", "RestartDownButton", "PauseUpButton",
          "PauseDownButton", "NextUpButton", "NextDownButton", "MenuUpButton", "MenuDownButton",
          "ContinueUpButton", "ContinueDownButton"}},
        {"GameItemsAtlas", gameItems()},
    };
    const double gutter = 4;  // keeps two pixels between entries at texture scale 0.5
    for (const auto& [atlas, names] : atlases) {
        SCOPED_TRACE(atlas);
        pugi::xml_document doc;
        // A failed ASSERT leaves the whole test, so the atlases after a file that does not load
        // are not checked in that run.
        ASSERT_TRUE(doc.load_file((support::assetRoot() + "/textures/" + atlas + ".xml").c_str()));
        std::vector<Entry> entries;
        for (pugi::xml_node node : doc.document_element().children("SubTexture")) {
            // pugixml reads a missing attribute as an empty string or 0, so an incomplete entry is
            // still collected and left to the checks below.
            entries.push_back({node.attribute("name").as_string(), node.attribute("x").as_double(),
                               node.attribute("y").as_double(), node.attribute("width").as_double(),
                               node.attribute("height").as_double()});
        }
        // Equal counts, no repeated name and every listed name found together prove that the
        // layout has no entry outside the list.
        ASSERT_EQ(entries.size(), names.size());
        // The map points into entries, which must not grow from here on, as a reallocation would
        // leave the pointers dangling.
        std::map<std::string, const Entry*> byName;
        double right = 0, bottom = 0;
        for (const Entry& e : entries) {
            EXPECT_TRUE(byName.emplace(e.name, &e).second) << "twice: " << e.name;
            right = std::max(right, e.x + e.width);
            bottom = std::max(bottom, e.y + e.height);
        }
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            // This must come before the lookups with [], which would insert a null pointer for a
            // missing name and then dereference it.
            ASSERT_EQ(byName.count(name), 1u);
            platform::vector::SymbolClass symbol = textures::symbols().byShortName(name);
            ASSERT_NE(symbol, nullptr);
            // The comparison is exact, so a layout size rounded to whole pixels fails when the
            // design size has a fraction.
            EXPECT_EQ(byName[name]->width, symbol->viewWidth);
            EXPECT_EQ(byName[name]->height, symbol->viewHeight);
            // Together with the right and bottom limits below, this keeps the entries within the
            // sheet.
            EXPECT_GE(byName[name]->x, 0);
            EXPECT_GE(byName[name]->y, 0);
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares an entry with itself.
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const Entry& a = entries[i];
                const Entry& b = entries[j];
                // A gap on one axis is enough. With a at x 0 and 100 wide, b passes from x 104
                // onwards; at 103 it needs the gap vertically or on the other side.
                bool apart = a.x + a.width + gutter <= b.x || b.x + b.width + gutter <= a.x ||
                             a.y + a.height + gutter <= b.y || b.y + b.height + gutter <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        }
        // These are the farthest edges of the entries, not a size declared by the layout file.
        EXPECT_LE(right, 2048);
        EXPECT_LE(bottom, 2048);
    }
}
