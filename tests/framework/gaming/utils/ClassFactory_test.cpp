/*
 * Checks that ClassFactory records property assignments and method calls, then replays them on
 * each object it builds from a class description. Generator writes what happens to it into a
 * shared journal, which shows the replay order; Randomizer is the simple class that nested
 * factories build. The remaining tests cover which values are shared between the objects built,
 * and which misuse throws std::logic_error.
 */
#include "framework/gaming/utils/ClassFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvath::gaming::utils {
namespace {

using emberlith::core::utils::ClassBuilder;
using emberlith::core::utils::classOf;

// Shared by the whole test binary, and Generator appends to it in each test, so a test that
// compares its contents must clear it first.
std::vector<std::string> journal;

struct Randomizer {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.gaming::Randomizer";
    int low = 0;
    static void describeClass(ClassBuilder<Randomizer>& c) { c.property("low", &Randomizer::low); }
};

struct Generator {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.gaming::Generator";
    explicit Generator(std::string name) { journal.push_back("Generator(" + name + ")"); }
    std::shared_ptr<Randomizer> boxes;
    std::shared_ptr<std::vector<int>> table;
    void setBoxes(std::shared_ptr<Randomizer> r) {
        boxes = std::move(r);
        journal.push_back("boxes");
    }
    // The cast to int keeps the journal text short: 3.0 is noted as "speed=3", not
    // "speed=3.000000".
    void setSpeed(double s) { journal.push_back("speed=" + std::to_string(static_cast<int>(s))); }
    void start(int n) { journal.push_back("start(" + std::to_string(n) + ")"); }
    static void describeClass(ClassBuilder<Generator>& c) {
        c.constructor<std::string>()
            .property("boxes", &Generator::setBoxes)
            .property("table", &Generator::table)
            .property("speed", &Generator::setSpeed)
            .method("start", &Generator::start);
    }
};

TEST(ClassFactory, ReplaysEveryAssignmentThenEveryCallOnEachNewObject) {
    journal.clear();
    ClassFactory factory(classOf<Generator>(), {std::string("level")});
    factory.call("start", {2});
    factory.set("speed", 3);
    factory.set("speed", 4);  // recorded twice
    auto first = factory.newInstanceAs<Generator>();
    EXPECT_EQ(journal, (std::vector<std::string>{"Generator(level)", "speed=3", "speed=4", "start(2)"}));
    EXPECT_NE(factory.newInstanceAs<Generator>(), first);
}

TEST(ClassFactory, NestedFactoriesExpandAfreshAndPlainValuesAreShared) {
    auto randomizer = std::make_shared<ClassFactory>(classOf<Randomizer>());
    ClassFactory factory;
    // "classItem" and "cArgs" configure the factory itself: Generator describes no such
    // properties, and replaying an undescribed name would throw.
    factory.set("classItem", classOf<Generator>());
    factory.set("cArgs", Values{std::string("x")});
    factory.set("boxes", randomizer);
    factory.set("table", std::make_shared<std::vector<int>>(3, 1));
    randomizer->set("low", 7);  // the live nested factory: counts for later objects

    auto a = factory.newInstanceAs<Generator>(), b = factory.newInstanceAs<Generator>();
    ASSERT_TRUE(a->boxes && b->boxes);
    // The nested factory builds a new Randomizer for each Generator, whereas the vector pointer is
    // handed to both as it is.
    EXPECT_NE(a->boxes, b->boxes);
    EXPECT_EQ(a->boxes->low, 7);
    EXPECT_EQ(a->table, b->table);
    EXPECT_EQ(factory.classItem(), classOf<Generator>());

    ClassFactory byValue(classOf<Generator>(), {std::string("y")});
    ClassFactory snapshot(classOf<Randomizer>());
    byValue.set("boxes", snapshot);  // a copy, taken now
    snapshot.set("low", 9);
    EXPECT_EQ(byValue.newInstanceAs<Generator>()->boxes->low, 0);
}

TEST(ClassFactory, MisuseIsAProgrammingError) {
    EXPECT_THROW(ClassFactory().newInstance(), std::logic_error);
    EXPECT_THROW(ClassFactory(classOf<Randomizer>(), Values(11, 0)), std::logic_error);
    ClassFactory unknown(classOf<Randomizer>());
    // Recording an undescribed property is accepted; the error only comes when an object is built
    // and the assignment is replayed.
    unknown.set("high", 1);
    EXPECT_THROW(unknown.newInstance(), std::logic_error);
}

}  // namespace
}  // namespace corvath::gaming::utils
