#pragma once
// Anything a juggler can advance. The juggler holds it strongly; the object
// keeps non-owning back links to the jugglers holding it, so that it can take
// itself off all of them when it completes (removeFromJugglers), before its
// completion hook runs.
#include <vector>

namespace platform::display {

class Juggler;

class IAnimatable {
public:
    IAnimatable() = default;
    IAnimatable(const IAnimatable&) = delete;
    IAnimatable& operator=(const IAnimatable&) = delete;
    virtual ~IAnimatable();

    virtual void advanceTime(double seconds) = 0;

    // The jugglers holding this object now (non-owning).
    const std::vector<Juggler*>& jugglers() const { return jugglers_; }

protected:
    void removeFromJugglers();

private:
    friend class Juggler;
    std::vector<Juggler*> jugglers_;  // non-owning; each clears itself on removal
};

}  // namespace platform::display
