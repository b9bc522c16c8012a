/*
 * Checks that constructing a model is enough to get its stored data loaded: with a gaming runtime
 * alive, load has run after one frame, and without one the model logs that it is not registered.
 */
#include "framework/gaming/model/Model.h"

#include <gtest/gtest.h>

#include "framework/gaming/GamingRuntime.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/LogCapture.h"

namespace corvath::gaming::model {
namespace {

class Settings : public Model {
public:
    Settings() : Model("settings") {}
    void load(StoreData& data) override {
        // The base class takes the data first; the flag then records that load ran.
        Model::load(data);
        loaded = true;
    }
    bool loaded = false;
};

TEST(Model, RegistersItselfWithTheSystemManagerWhenConstructed) {
    test::GamingRuntime rt;
    auto store = platform::runtime::KeyValueStore::open("settings");
    store->data()["x"] = 1;
    Settings settings;
    EXPECT_EQ(settings.path(), "settings");
    rt.rt().runFrames(1);
    EXPECT_TRUE(settings.loaded);
}

TEST(Model, WithoutASystemManagerItIsNotRegisteredAndSaysSo) {
    support::LogCapture log;
    Settings settings;
    EXPECT_TRUE(log.contains("Model settings is not registered"));
}

}  // namespace
}  // namespace corvath::gaming::model
