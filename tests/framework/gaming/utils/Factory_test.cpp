/*
 * Checks the object pools that Factory keeps per registered type name: getItem takes from the pool
 * or builds through the registered ClassFactory, and cacheItem gives an object back. Misplaced
 * returns are logged and leave the pools as they were.
 */
#include "framework/gaming/utils/Factory.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace corvath::gaming::utils {
namespace {

using emberlith::core::utils::classOf;

struct Box {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.gaming::Box";
};
constexpr const char* BOX = "com.example.gaming::Box";

TEST(Factory, PoolsAreStacksThatMakeNewObjectsWhenEmpty) {
    Factory factory;
    factory.registerType(BOX, std::make_shared<ClassFactory>(classOf<Box>()));
    auto x = factory.getItemAs<Box>(BOX), y = factory.getItemAs<Box>(BOX);
    ASSERT_TRUE(x && y);
    EXPECT_NE(x, y);
    factory.cacheItem(BOX, x);
    factory.cacheItem(BOX, y);
    // y was returned last, so it comes out first; the third request finds the pool empty and
    // builds a new object.
    EXPECT_EQ(factory.getItemAs<Box>(BOX), y);
    EXPECT_EQ(factory.getItemAs<Box>(BOX), x);
    auto fresh = factory.getItemAs<Box>(BOX);
    EXPECT_NE(fresh, x);
    EXPECT_NE(fresh, y);
    EXPECT_FALSE(factory.getItem("com.example.gaming::Unknown"));
}

TEST(Factory, RegisteringATypeAgainDropsItsPooledObjects) {
    Factory factory;
    factory.registerType(BOX, std::make_shared<ClassFactory>(classOf<Box>()));
    auto x = factory.getItemAs<Box>(BOX);
    factory.cacheItem(BOX, x);
    factory.registerType(BOX, std::make_shared<ClassFactory>(classOf<Box>()));
    // The test still holds x, so a new object cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(factory.getItemAs<Box>(BOX), x);
}

TEST(Factory, ReturningToAnUnknownTypeOrTwiceIsLoggedAndIgnored) {
    support::LogCapture log;
    Factory factory;
    factory.registerType(BOX, std::make_shared<ClassFactory>(classOf<Box>()));
    auto x = factory.getItemAs<Box>(BOX);
    factory.cacheItem("com.example.gaming::Crate", x);
    EXPECT_TRUE(log.contains("unregistered type com.example.gaming::Crate"));
    factory.cacheItem(BOX, x);
    factory.cacheItem(BOX, x);
    EXPECT_TRUE(log.contains("already pooled as com.example.gaming::Box"));
    // The first request takes the single pooled x. Had the second return been stored, the next
    // request would yield x again.
    EXPECT_EQ(factory.getItemAs<Box>(BOX), x);
    EXPECT_NE(factory.getItemAs<Box>(BOX), x);  // only once in the pool
}

}  // namespace
}  // namespace corvath::gaming::utils
