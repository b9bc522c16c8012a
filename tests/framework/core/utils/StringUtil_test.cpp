/*
 * Checks three text helpers: filling numbered placeholders, taking the class name out of a
 * qualified name, and writing values as text. Most of the rules show in the edge cases, such as
 * missing arguments, arguments that look like placeholders and numbers that are not finite.
 */
#include "framework/core/utils/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace emberlith::core::utils {
namespace {

struct Named {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.things::Named";
};

// Arguments are put in one after another, starting with number 0, and each replaces every
// occurrence of its placeholder in the text so far. With "{1}" and "x", the text "{0}" first
// becomes "{1}" and then "x". The other way round, a "{0}" brought in by argument 1 comes too late
// to be replaced.
TEST(StringUtil, InterpolateStingReplacesNumberedPlaceholdersInOrder) {
    struct Case {
        const char* name;
        const char* msg;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"two placeholders", "{0}-{1}", {"3", "5"}, "3-5"},
        {"every occurrence", "{0}{0}{1}", {"a", "b"}, "aab"},
        {"no arguments", "Loading {0}", {}, "Loading {0}"},
        {"placeholder without argument stays", "{0} {2}", {"x"}, "x {2}"},
        {"an argument holding a later placeholder is replaced in turn", "{0}", {"{1}", "x"}, "x"},
        {"an argument holding an earlier placeholder is kept", "{1}", {"a", "{0}"}, "{0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringUtil::interpolateSting(c.msg, c.args), c.expected);
    }
}

TEST(StringUtil, GetClassNameGivesThePartAfterTheSeparatorOrNone) {
    EXPECT_EQ(StringUtil::getClassName("textures.effects.metalbox::BoxMetalDamagedA1"), "BoxMetalDamagedA1");
    // A name without "::" gives no value, not the whole name, so callers have to handle the empty
    // optional.
    EXPECT_EQ(StringUtil::getClassName("Brambletap"), std::nullopt);
    EXPECT_EQ(StringUtil::getClassName(classOf<Named>()), "Named");
    EXPECT_EQ(StringUtil::getClassName(Named{}), "Named");
}

TEST(StringUtil, ToTextWritesNumbersInTheirShortestForm) {
    // Whole doubles are written without a decimal point, and a bool gives a word, not 1 or 0. A
    // value inside std::any is written by the type it holds.
    EXPECT_EQ(StringUtil::toText(240.0), "240");
    EXPECT_EQ(StringUtil::toText(0.78125), "0.78125");
    EXPECT_EQ(StringUtil::toText(std::nan("")), "NaN");
    EXPECT_EQ(StringUtil::toText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(StringUtil::toText(-7), "-7");
    EXPECT_EQ(StringUtil::toText(true), "true");
    EXPECT_EQ(StringUtil::toText(std::any(2.5)), "2.5");
}

}  // namespace
}  // namespace emberlith::core::utils
