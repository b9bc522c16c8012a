/*
 * Checks a bounded store of reusable objects: they come back last in, first out, and once it is
 * empty new ones are built from the arguments given.
 */
#include "framework/core/cache/Cache.h"

#include <gtest/gtest.h>

namespace emberlith::core::cache {
namespace {

struct Cloud {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::Cloud";
    Cloud() = default;
    explicit Cloud(double s) : speed(s) {}
    double speed = 1;
    // Makes the one-argument constructor known to the class description, so that
    // getItemAs<Cloud>({3.0}) can build a Cloud with speed 3.
    static void describeClass(utils::ClassBuilder<Cloud>& c) { c.constructor<double>(); }
};

TEST(Cache, KeepsUpToItsLimitAndHandsBackTheLastCachedFirst) {
    Cache clouds(utils::classOf<Cloud>());
    clouds.limit = 2;
    auto a = std::make_shared<Cloud>(), b = std::make_shared<Cloud>(), c = std::make_shared<Cloud>();
    b->speed = 7;  // pooled objects come back as they were
    clouds.cache(a);
    clouds.cache(b);
    clouds.cache(c);                               // dropped
    EXPECT_EQ(clouds.getItemAs<Cloud>({3.0}), b);  // arguments ignored for a pooled object
    EXPECT_EQ(b->speed, 7);
    EXPECT_EQ(clouds.getItemAs<Cloud>(), a);
    auto fresh = clouds.getItemAs<Cloud>({3.0});
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, c);
    EXPECT_EQ(fresh->speed, 3);
    // Without arguments the default constructor runs, which leaves speed at 1.
    EXPECT_EQ(clouds.getItemAs<Cloud>()->speed, 1);
}

}  // namespace
}  // namespace emberlith::core::cache
