#pragma once
// Small doubles for juggler and tween tests: a property host with a few
// numbers, and an animatable that runs a callback on every advance.
#include <functional>
#include <map>
#include <string>

#include "platform/display/IAnimatable.h"
#include "platform/display/PropertyHost.h"

namespace testanim {

struct Thing : platform::display::PropertyHost {
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}};
    int writes = 0;
    bool hasNumber(std::string_view n) const override { return values.find(n) != values.end(); }
    double getNumber(std::string_view n) const override {
        auto it = values.find(n);
        if (it == values.end()) return PropertyHost::getNumber(n);
        return it->second;
    }
    void setNumber(std::string_view n, double v) override {
        auto it = values.find(n);
        if (it == values.end()) return PropertyHost::setNumber(n, v);
        it->second = v;
        ++writes;
    }
    double operator[](const std::string& n) const { return values.at(n); }
};

struct Probe : platform::display::IAnimatable {
    std::function<void(double)> onAdvance;
    double total = 0;
    int calls = 0;
    void advanceTime(double s) override {
        total += s;
        ++calls;
        if (onAdvance) onAdvance(s);
    }
    using IAnimatable::removeFromJugglers;
};

}  // namespace testanim
