/*
 * Checks that the locator makes one shared instance per class on demand, and that an instance
 * registered before the first request is served instead. The counter of constructed models shows
 * whether the locator built an object itself. Both the counter and the locator are shared by the
 * whole process, so the fixture resets them around its tests.
 */
#include "framework/gaming/core/SingletonLocator.h"

#include <gtest/gtest.h>

#include "framework/core/utils/SingletonLocator.h"

namespace corvath::gaming::core {
namespace {

int constructed = 0;

struct Model {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.gaming::Model";
    Model() { ++constructed; }
    virtual ~Model() = default;
};
// Building a GameModel runs the Model constructor once, so it also adds one to the counter.
struct GameModel : Model {};

class SingletonLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonLocator::resetForTests();
        constructed = 0;
    }
    void TearDown() override { SingletonLocator::resetForTests(); }
};

TEST_F(SingletonLocatorTest, AClassNeverRegisteredIsMadeOnceAndALaterRegistrationIsIgnored) {
    auto made = SingletonLocator::getInstance<Model>();
    EXPECT_EQ(SingletonLocator::getInstance<Model>(), made);
    SingletonLocator::register_<Model>(std::make_shared<GameModel>());
    EXPECT_EQ(SingletonLocator::getInstance<Model>(), made);
    EXPECT_EQ(constructed, 2);  // the ignored one was made by the test
}

TEST_F(SingletonLocatorTest, ADerivedInstanceRegisteredFirstServesItsBase) {
    auto game = std::make_shared<GameModel>();
    SingletonLocator::register_<Model>(game);
    EXPECT_EQ(SingletonLocator::getInstance<Model>().get(), game.get());
    // Only the test's own object was built: the request for Model found it and constructed
    // nothing.
    EXPECT_EQ(constructed, 1);
}

TEST_F(SingletonLocatorTest, ItIsNotTheAssetFrameworksLocator) {
    // The fixture resets only the gaming locator. The other one keeps its own instances, so it is
    // reset here before use and again afterwards.
    emberlith::core::utils::SingletonLocator::resetForTests();
    auto ours = SingletonLocator::getInstance<Model>();
    EXPECT_NE(emberlith::core::utils::SingletonLocator::getInstance<Model>(), ours);
    emberlith::core::utils::SingletonLocator::resetForTests();
}

}  // namespace
}  // namespace corvath::gaming::core
