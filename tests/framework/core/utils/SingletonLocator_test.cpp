/*
 * Checks a process-wide registry that holds one shared instance per class. The first instance
 * given for a class stays, later ones are ignored, and a request for a class with none makes one
 * with no arguments. Because the registry outlives a single test, the fixture empties it before
 * and after each one.
 */
#include "framework/core/utils/SingletonLocator.h"

#include <gtest/gtest.h>

namespace emberlith::core::utils {
namespace {

struct Service {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::Service";
    virtual ~Service() = default;
    int id = 0;
};
struct SpecialService : Service {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::SpecialService";
};

class SingletonLocatorTest : public ::testing::Test {
protected:
    // Clears what earlier tests in the same program may have registered, since an instance left
    // behind would win over the one given here.
    void SetUp() override { SingletonLocator::resetForTests(); }
    void TearDown() override { SingletonLocator::resetForTests(); }
};

TEST_F(SingletonLocatorTest, TheFirstRegisteredInstanceWinsForEver) {
    auto a = std::make_shared<Service>();
    auto b = std::make_shared<Service>();
    EXPECT_EQ(SingletonLocator::getInstance<Service>(a), a);
    // The offered b is dropped without an error and the caller gets a, so code must use the
    // returned pointer and not the one it passed in.
    EXPECT_EQ(SingletonLocator::getInstance<Service>(b), a);
    SingletonLocator::register_<Service>(b);
    EXPECT_EQ(SingletonLocator::getInstance<Service>(), a);
}

TEST_F(SingletonLocatorTest, AMissingInstanceIsMadeOnceWithNoArguments) {
    auto made = SingletonLocator::getInstance<Service>();
    ASSERT_TRUE(made);
    EXPECT_EQ(SingletonLocator::getInstance<Service>(), made);
    // The untyped lookup by ClassRef uses the same key as the typed one, so both give the same
    // object.
    EXPECT_EQ(SingletonLocator::getInstance(classOf<Service>()).as<Service>(), made);
}

TEST_F(SingletonLocatorTest, ADerivedInstanceRegisteredUnderItsBaseIsReturnedForTheBase) {
    auto special = std::make_shared<SpecialService>();
    // The key is the class named in the call, not the dynamic type of the object, so this instance
    // is stored for Service alone.
    SingletonLocator::register_<Service>(special);
    EXPECT_EQ(SingletonLocator::getInstance<Service>().get(), special.get());
    EXPECT_NE(SingletonLocator::getInstance<SpecialService>(), special);  // another key: made anew
}

}  // namespace
}  // namespace emberlith::core::utils
