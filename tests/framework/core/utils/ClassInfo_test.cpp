/*
 * Checks the run-time class table that lets code construct objects, set properties and call
 * methods by name. A class takes part through its QUALIFIED_NAME and, if it has more to offer, a
 * describeClass that lists its base, constructor, properties and methods. The tests go from a
 * ClassRef to an Instance and back to typed pointers, and compare those with ordinary C++ casts.
 * Arguments travel as std::any and are converted to the declared type on the way, with misuse
 * reported as std::logic_error.
 */
#include "framework/core/utils/ClassInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace emberlith::core::utils {
namespace {

struct Shape {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.shapes::Shape";
    virtual ~Shape() = default;
    void setName(const std::string& n) { name = n; }
    std::string name;
    static void describeClass(ClassBuilder<Shape>& c) { c.property("name", &Shape::setName); }
};

struct Padding {
    virtual ~Padding() = default;
    double pad = 0;
};

// A second base first, so the Shape part does not sit at the object's start.
struct Box : Padding, Shape {
    static constexpr std::string_view QUALIFIED_NAME = "com.example.shapes::Box";
    Box() = default;
    Box(double w, int32_t h) : width(w), height(h) {}
    double width = 0;
    int32_t height = 0;
    std::vector<std::string> calls;
    void grow(double by, const std::string& why) { calls.push_back(std::to_string(int(by)) + why); }
    // Naming Shape as base is what makes "name" reachable on a Box. The height setter multiplies
    // by 10, so a test can tell that the custom setter ran and the field was not written directly.
    static void describeClass(ClassBuilder<Box>& c) {
        c.base<Shape>()
            .constructor<double, int32_t>()
            .property("width", &Box::width)
            .property("height", [](Box& b, const std::any& v) { b.height = argAs<int32_t>(v) * 10; })
            .method("grow", &Box::grow);
    }
};

struct Unrelated {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::Unrelated";
};

struct NamedOnlyInCode {
    static constexpr std::string_view QUALIFIED_NAME = "com.example::NamedOnlyInCode";
    virtual ~NamedOnlyInCode() = default;
};
// No code runs this function. Its mention of classOf is enough to make the class known, so a
// lookup by typeid works before the class has been used.
[[maybe_unused]] ClassRef neverCalled() {
    return classOf<NamedOnlyInCode>();
}

TEST(ClassInfo, AClassNamedAnywhereInTheProgramIsFoundByItsDynamicType) {
    ClassRef found = ClassInfo::find(typeid(NamedOnlyInCode));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->qualifiedName(), "com.example::NamedOnlyInCode");
}

TEST(ClassInfo, ConstructsSetsAndCallsThroughTheDescribedTable) {
    ClassRef box = classOf<Box>();
    // Repeated lookups give the same reference, so classes can be compared with ==.
    EXPECT_EQ(box, classOf<Box>());
    EXPECT_EQ(box->qualifiedName(), "com.example.shapes::Box");
    EXPECT_TRUE(box->isSubclassOf(classOf<Shape>()));
    EXPECT_FALSE(classOf<Shape>()->isSubclassOf(box));

    // The two arguments match the listed constructor by count and are converted to double and
    // int32_t.
    Instance made = box->construct({2.5, 3});
    made.setProperty("width", 7);       // an int for a double
    made.setProperty("height", 4.0);    // through the custom setter
    made.setProperty("name", "crate");  // inherited, through the Shape base
    // The int 2 is converted to the double that grow takes, and the call is logged as "2x".
    made.callMethod("grow", {2, std::string("x")});
    auto typed = made.as<Box>();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->width, 7);
    EXPECT_EQ(typed->height, 40);
    EXPECT_EQ(typed->name, "crate");
    EXPECT_EQ(typed->calls, std::vector<std::string>{"2x"});

    auto asShape = made.as<Shape>();
    // Padding comes first in a Box, so its Shape part lies at another address than the object
    // itself. The typed read has to shift the pointer just as static_cast does.
    EXPECT_EQ(asShape.get(), static_cast<Shape*>(typed.get()));
    // Asking an Instance for a class it does not have gives null and does not throw.
    EXPECT_EQ(made.as<Unrelated>(), nullptr);
    // The argument is a Shape reference, yet the class found is Box, because Shape is polymorphic
    // and typeid sees the full object.
    EXPECT_EQ(classOfObject(*asShape), box);  // found by dynamic type
}

TEST(ClassInfo, MisuseIsAProgrammingError) {
    ClassRef box = classOf<Box>();
    // An empty list makes a default object, although describeClass lists only the constructor with
    // two arguments.
    Instance made = box->construct({});
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"no constructor for that count", [&] { box->construct({1.0}); }},
        {"unknown property", [&] { made.setProperty("depth", 1); }},
        {"unknown method", [&] { made.callMethod("shrink"); }},
        {"wrong argument count", [&] { made.callMethod("grow", {1}); }},
        {"wrong argument type",
         [&] {
             // The count is right and the second argument fits, so the text given for a double is
             // the one cause of the error.
             made.callMethod("grow", {std::string("one"), std::string("x")});
         }},
        {"abstract-free class without default constructor", [&] { classOf<Unrelated>()->construct({1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), std::logic_error);
    }
}

TEST(ClassInfo, ArgAsConvertsNumbersStringsAndInstances) {
    EXPECT_EQ(argAs<double>(std::any(3)), 3.0);
    // Conversion to an integer type is defined for every number tried here: NaN gives 0, 1e20
    // stops at INT32_MAX, and -5 stops at 0 for an unsigned type.
    EXPECT_EQ(argAs<int32_t>(std::any(std::nan(""))), 0);
    EXPECT_EQ(argAs<int32_t>(std::any(1e20)), INT32_MAX);
    EXPECT_EQ(argAs<uint32_t>(std::any(-5)), 0u);
    EXPECT_EQ(argAs<bool>(std::any(2)), true);
    EXPECT_EQ(argAs<std::string>(std::any("text")), "text");
    Instance made = classOf<Box>()->construct({});
    EXPECT_EQ(argAs<std::shared_ptr<Shape>>(std::any(made)), made.as<Shape>());
    EXPECT_EQ(argAs<Shape*>(std::any(made)), made.as<Shape>().get());
    // An empty std::any stands for null and gives a null pointer. An Instance of the wrong class
    // throws in the next line, unlike as<Unrelated>(), which returns null.
    EXPECT_EQ(argAs<std::shared_ptr<Shape>>(std::any()), nullptr);
    EXPECT_THROW(argAs<std::shared_ptr<Unrelated>>(std::any(made)), std::logic_error);
}

}  // namespace
}  // namespace emberlith::core::utils
