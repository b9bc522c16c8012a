/*
 * Checks a factory that records a class, constructor arguments, property values and method calls,
 * and replays them on every new object. Part and Machine write each step to one shared journal, so
 * the tests can compare the exact order of construction, assignment and calls. Machine describes
 * its constructor, properties and method in describeClass, and the factory reaches them by name
 * through that table.
 */
#include "framework/core/utils/ClassFactory.h"

#include <gtest/gtest.h>

namespace emberlith::core::utils {
namespace {

// Shared by the whole program and written by each Part and Machine made, so a test that compares
// it has to clear it first.
std::vector<std::string> journal;

struct Part {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::Part";
    Part() { journal.push_back("Part()"); }
};

struct Machine {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::Machine";
    Machine(int a, int b) {
        journal.push_back("Machine(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }
    std::shared_ptr<Part> y;
    std::shared_ptr<std::vector<int>> shared;
    void setX(int x) { journal.push_back("x=" + std::to_string(x)); }
    void setY(std::shared_ptr<Part> part) {
        y = std::move(part);
        journal.push_back("y=Part");
    }
    void start(int n) { journal.push_back("start(" + std::to_string(n) + ")"); }
    static void describeClass(ClassBuilder<Machine>& c) {
        c.constructor<int, int>()
            .property("x", &Machine::setX)
            .property("y", &Machine::setY)
            .property("shared", &Machine::shared)
            .method("start", &Machine::start);
    }
};

TEST(ClassFactory, NewInstanceConstructsThenAssignsThenCallsInRecordingOrder) {
    journal.clear();
    ClassFactory factory(classOf<Machine>(), {1, 2});
    factory.set("x", 5);
    // Recorded between two property values but replayed after them, because calls wait until the
    // properties have been set.
    factory.call("start", {3});
    // A factory given as a value stands for an object still to be made: it is run when its
    // property's turn comes, so "Part()" appears between "x=5" and "y=Part".
    factory.set("y", std::make_shared<ClassFactory>(classOf<Part>()));
    factory.set("x", 6);  // recorded twice, applied twice
    // Marks the end of recording. As it comes first in the journal, recording itself makes no
    // object and calls nothing.
    journal.push_back("recorded");
    auto first = factory.newInstanceAs<Machine>();
    auto second = factory.newInstanceAs<Machine>();
    EXPECT_EQ(journal, (std::vector<std::string>{"recorded", "Machine(1,2)", "x=5", "Part()", "y=Part", "x=6",
                                                 "start(3)", "Machine(1,2)", "x=5", "Part()", "y=Part", "x=6",
                                                 "start(3)"}));
    EXPECT_NE(first->y, second->y);  // nested factories expand afresh
}

TEST(ClassFactory, PlainValuesAreSharedByEveryObject) {
    ClassFactory factory(classOf<Machine>(), {0, 0});
    factory.set("shared", std::make_shared<std::vector<int>>());
    // The recorded pointer is handed on as it is, so both machines hold the same vector and a
    // change through one shows in the other.
    EXPECT_EQ(factory.newInstanceAs<Machine>()->shared, factory.newInstanceAs<Machine>()->shared);
}

TEST(ClassFactory, OwnPropertiesAreSetNotRecordedAndElevenArgumentsAreAnError) {
    ClassFactory factory;
    // The names className and cArgs address the factory itself, so these values take effect at
    // once and are not replayed on the new object.
    factory.set("className", classOf<Machine>());
    factory.set("cArgs", Values{4, 5});
    EXPECT_EQ(factory.className, classOf<Machine>());
    EXPECT_EQ(factory.cArgs().size(), 2u);
    EXPECT_TRUE(factory.newInstanceAs<Machine>());

    EXPECT_NO_THROW(factory.setCArgs(Values(10, 0)));
    // Ten constructor arguments are the limit. Eleven are refused both by the setter and by the
    // constructor, before an object is made.
    EXPECT_THROW(factory.setCArgs(Values(11, 0)), std::logic_error);
    EXPECT_THROW(ClassFactory(classOf<Part>(), Values(11, 0)), std::logic_error);
    // A factory without a class has nothing to construct and throws.
    EXPECT_THROW(ClassFactory().newInstance(), std::logic_error);
}

}  // namespace
}  // namespace emberlith::core::utils
