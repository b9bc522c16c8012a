#pragma once
// Numeric properties reached by name, which is how tweens animate objects.
// A class that offers properties overrides the three calls and falls back to
// its base class for names it does not know; PropertyTable keeps the per-class
// list of getter and setter pairs in one static place:
//   static const PropertyTable<Thing> table{{"speed", [](const Thing& t) { return t.speed; },
//                                            [](Thing& t, double v) { t.setSpeed(v); }}};
//   double Thing::getNumber(std::string_view n) const {
//       if (auto v = table.get(*this, n)) return *v;
//       return Base::getNumber(n);
//   }
// Reading or writing an unknown name throws
// std::invalid_argument("Unknown tween property").
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::display {

class PropertyHost {
public:
    virtual ~PropertyHost() = default;
    virtual bool hasNumber(std::string_view name) const;
    virtual double getNumber(std::string_view name) const;
    virtual void setNumber(std::string_view name, double value);

protected:
    [[noreturn]] static void unknownProperty();
};

template <class T>
class PropertyTable {
public:
    using Getter = double (*)(const T&);
    using Setter = void (*)(T&, double);
    struct Entry {
        std::string_view name;
        Getter get;
        Setter set;
    };

    PropertyTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    const Entry* find(std::string_view name) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        return it == entries_.end() ? nullptr : &*it;
    }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // The value, or nullopt when the name is not in the table.
    std::optional<double> get(const T& object, std::string_view name) const {
        if (const Entry* e = find(name)) return e->get(object);
        return std::nullopt;
    }
    // False when the name is not in the table.
    bool set(T& object, std::string_view name, double value) const {
        const Entry* e = find(name);
        if (e) e->set(object, value);
        return e != nullptr;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform::display
