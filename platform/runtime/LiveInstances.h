#pragma once
// The instances of a class that are alive, newest last, for classes whose
// current() is "the newest one alive". Each instance adds itself when made and
// removes itself when destroyed; since instances may die in any order,
// current() never names a destroyed object (restoring "the previous one" on
// destruction would, once an older one died first). One thread, like the
// rest of the platform.
//   LiveInstances<Loop>& loops() { static LiveInstances<Loop> l; return l; }
//   Loop::Loop() { loops().add(this); }
//   Loop::~Loop() { loops().remove(this); }
#include <algorithm>
#include <vector>

namespace platform::runtime {

template <class T>
class LiveInstances {
public:
    void add(T* instance) { live_.push_back(instance); }
    void remove(T* instance) { std::erase(live_, instance); }
    // The newest alive, or null.
    T* newest() const { return live_.empty() ? nullptr : live_.back(); }

private:
    std::vector<T*> live_;
};

}  // namespace platform::runtime
