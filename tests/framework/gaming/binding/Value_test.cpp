/*
 * Value's conversions and comparisons are pinned down by tables of cases: loose and strict
 * equality, truthiness, text to number, and getting a held object back by class. The rules differ
 * on purpose between tables, since a text can be truthy and still loosely equal false. Thing and
 * DerivedThing stand for objects with named properties, Plain for one without. Scalars compare by
 * content, while lists and objects compare by identity and are shared between copies.
 */
#include "framework/gaming/binding/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvath::gaming::binding {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Thing : INamedProperties {
    virtual ~Thing() = default;
};
struct DerivedThing : Thing {};
struct Plain {
    int n = 0;
};

TEST(Value, LooseEqualityFollowsConversionForScalarsAndIdentityForObjects) {
    auto a = std::make_shared<Thing>();
    auto b = std::make_shared<Thing>();
    // Made once and used on both sides of a case, so both hold the same list; two separate calls
    // of Value::list() give two lists that are not equal.
    auto list = Value::list({1});
    struct Case {
        const char* name;
        Value left, right;
        bool equal;
    };
    // Mixed scalars meet as numbers: false and "0" both become 0, and " 12.5 " becomes 12.5. Two
    // texts stay texts, so "" and "0" differ although both convert to 0. Null equals nothing but
    // null.
    const Case cases[] = {
        {"zero and false", 0, false, true},
        {"zero and empty text", 0, "", true},
        {"false and empty text", false, "", true},
        {"false and text zero", false, "0", true},
        {"true and one", true, 1, true},
        {"true and text one", true, "1", true},
        {"true and two", true, 2, false},
        {"number and its text", 12.5, " 12.5 ", true},
        {"number and other text", 3, "three", false},
        {"two texts compare as texts", "", "0", false},
        {"same texts", "a", "a", true},
        {"null and null", nullptr, Value(), true},
        {"null and false", nullptr, false, false},
        {"null and zero", nullptr, 0, false},
        {"null and empty text", nullptr, "", false},
        {"NaN and NaN", kNaN, kNaN, false},
        {"same object", a, a, true},
        {"two objects", a, b, false},
        {"object and true", a, true, false},
        {"same list", list, list, true},
        {"two empty lists", Value::list(), Value::list(), false},
        {"empty list and false", Value::list(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left.looseEquals(c.right), c.equal);
        // Checked the other way round too, as the result must not depend on which side converts.
        EXPECT_EQ(c.right.looseEquals(c.left), c.equal);
    }
}

TEST(Value, TruthinessIsFalseOnlyForNullFalseZeroNaNAndTheEmptyText) {
    struct Case {
        const char* name;
        Value value;
        bool truthy;
    };
    // Truthiness doesn't go through the number: "0" and " " both convert to 0 but are truthy,
    // because just the empty text is false. A null pointer counts as null, not as an object.
    const Case cases[] = {
        {"null", nullptr, false},
        {"false", false, false},
        {"zero", 0, false},
        {"negative zero", -0.0, false},
        {"NaN", kNaN, false},
        {"empty text", "", false},
        {"true", true, true},
        {"one", 1, true},
        {"text zero", "0", true},
        {"blank text", " ", true},
        {"empty list", Value::list(), true},
        {"object", std::make_shared<Thing>(), true},
        {"null pointer", std::shared_ptr<Thing>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.truthy(), c.truthy);
    }
}

TEST(Value, TextsConvertToNumbersAsDecimalHexOrInfinityLiterals) {
    struct Case {
        const char* text;
        double number;  // NaN: not a number
    };
    // Blanks around the text are skipped and an empty rest is 0, but what remains must be a number
    // as a whole, so "12px" and "1e" fail. "inf" and "nan", which strtod would accept, are
    // refused. Too large a number becomes infinity, too small a one 0.
    const Case cases[] = {
        {"", 0},
        {"  \t\n", 0},
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {".5", 0.5},
        {"1.", 1},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"0x1F", 31},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"1e999", INFINITY},
        {"1e-999", 0},
        {"abc", kNaN},
        {"12px", kNaN},
        {"1e", kNaN},
        {".", kNaN},
        {"inf", kNaN},
        {"nan", kNaN},
        {"0x", kNaN},
        {"0xG", kNaN},
        {"--1", kNaN},
        {"1 2", kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double got = Value::toNumber(c.text);
        // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, c.number);
    }
    EXPECT_TRUE(std::isnan(Value(std::make_shared<Thing>()).toNumber()));
    EXPECT_EQ(Value(true).toNumber(), 1);
    // Null converts to 0 here and yet does not loosely equal 0 in the table above.
    EXPECT_EQ(Value().toNumber(), 0);
}

TEST(Value, AnObjectComesBackAsItsOwnClassAndAsAnyClassOfANamedPropertiesHierarchy) {
    auto derived = std::make_shared<DerivedThing>();
    const Value held(derived);
    EXPECT_EQ(held.as<DerivedThing>(), derived);
    EXPECT_EQ(held.as<Thing>().get(), derived.get());
    EXPECT_EQ(held.as<INamedProperties>().get(), derived.get());
    EXPECT_EQ(held.as<Plain>(), nullptr);
    EXPECT_NE(held.properties(), nullptr);

    // Stored through a base pointer, it is still the same object.
    EXPECT_TRUE(held.looseEquals(Value(std::shared_ptr<Thing>(derived))));
    // The class asked for is that of the object, not of the pointer it was stored through.
    EXPECT_EQ(Value(std::shared_ptr<Thing>(derived)).as<DerivedThing>(), derived);

    auto plain = std::make_shared<Plain>();
    const Value p(plain);
    EXPECT_EQ(p.as<Plain>(), plain);
    EXPECT_EQ(p.properties(), nullptr);
    EXPECT_EQ(p.as<Thing>(), nullptr);
}

TEST(Value, CopiesShareListsAndObjects) {
    Value list = Value::list({1, "a"});
    Value copy = list;
    // The copy holds the same list, so the third item shows up in the original as well.
    copy.listRef()->push_back(true);
    EXPECT_EQ(list.listRef()->size(), 3u);
    EXPECT_TRUE(list.looseEquals(copy));
    EXPECT_EQ(list.toText(), "[list of 3]");
}

TEST(Value, StrictEqualityNeedsTheSameKind) {
    // An int and a double are one kind, number, so these are equal even strictly.
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_FALSE(Value(0) == Value(false));
    EXPECT_FALSE(Value("1") == Value(1));
    EXPECT_FALSE(Value(kNaN) == Value(kNaN));
}

TEST(Value, ValueSemantics) {
    static_assert(std::is_copy_constructible_v<Value> && std::is_copy_assignable_v<Value>);
    // std::vector moves its items when it grows only if that can't throw; otherwise it copies
    // those that can be copied.
    static_assert(std::is_nothrow_move_constructible_v<Value>);
    static_assert(!std::is_constructible_v<Value, Thing*>, "a raw pointer must not become a Boolean");
    static_assert(std::is_constructible_v<Value, const char*>);
}

}  // namespace
}  // namespace corvath::gaming::binding
