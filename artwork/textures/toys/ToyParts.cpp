/*
 * Looks a toy up by linear scan, returning a pointer into the table itself.
 */
#include "artwork/textures/toys/ToyParts.h"

namespace textures::toys {

const Toy* byName(std::string_view name) {
    for (const Toy& toy : all()) {
        if (toy.name == name) return &toy;
    }
    return nullptr;
}

}  // namespace textures::toys
