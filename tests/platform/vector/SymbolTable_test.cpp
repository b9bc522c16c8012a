/*
 * Builds SymbolTable from arrays of descriptor pointers and looks symbols up by short or qualified
 * name. A lookup returns the very pointer that was put in, or null when nothing matches, so
 * results are compared by address. Short names must be unique within a table.
 */
#include "platform/vector/SymbolTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::vector::SymbolClass;
using platform::vector::SymbolInfo;
using platform::vector::SymbolTable;

namespace {

// Static storage keeps the descriptors alive for as long as a table may point at them.
constinit const SymbolInfo closeUp{"textures.buttons::CloseUpButton", "CloseUpButton", 80, 80, ""};
constinit const SymbolInfo sky{"textures::MenuBackground2013", "MenuBackground2013", 768, 1024, ""};
// Shares only its short name with closeUp; the packages differ, so qualified names alone would not
// collide.
constinit const SymbolInfo clash{"textures.game::CloseUpButton", "CloseUpButton", 1, 1, ""};

}  // namespace

TEST(SymbolTable, FindsSymbolsByShortNameAndByEitherFormOfTheQualifiedName) {
    const SymbolClass symbols[] = {&closeUp, &sky};
    SymbolTable table{symbols};
    struct Case {
        const char* name;
        // A pointer to member lets one table of cases drive both lookups, called below as
        // (table.*c.lookup)(c.key).
        SymbolClass (SymbolTable::*lookup)(std::string_view) const;
        const char* key;
        SymbolClass expected;
    };
    const Case cases[] = {
        {"short", &SymbolTable::byShortName, "CloseUpButton", &closeUp},
        {"short, case kept", &SymbolTable::byShortName, "closeUpButton", nullptr},
        {"qualified with ::", &SymbolTable::byQualifiedName, "textures.buttons::CloseUpButton", &closeUp},
        {"qualified dotted", &SymbolTable::byQualifiedName, "textures.buttons.CloseUpButton", &closeUp},
        {"top-level package dotted", &SymbolTable::byQualifiedName, "textures.MenuBackground2013", &sky},
        {"wrong package", &SymbolTable::byQualifiedName, "textures.game.CloseUpButton", nullptr},
        {"no package", &SymbolTable::byQualifiedName, "CloseUpButton", nullptr},
        {"empty", &SymbolTable::byShortName, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((table.*c.lookup)(c.key), c.expected);
    }
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.all()[0], &closeUp);
}

TEST(SymbolTable, TwoSymbolsWithOneShortNameAreAProgrammingError) {
    const SymbolClass symbols[] = {&closeUp, &clash};
    // The constructor itself refuses the pair, so no lookup ever has to choose between them.
    EXPECT_THROW(SymbolTable{symbols}, std::logic_error);
}
