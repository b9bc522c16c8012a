/*
 * The end of the lookup chain: a name that no override claimed reads as absent here, while getting
 * or setting it throws.
 */
#include "platform/display/PropertyHost.h"

#include <stdexcept>

namespace platform::display {

bool PropertyHost::hasNumber(std::string_view) const {
    return false;
}
double PropertyHost::getNumber(std::string_view) const {
    unknownProperty();
}
void PropertyHost::setNumber(std::string_view, double) {
    unknownProperty();
}
void PropertyHost::unknownProperty() {
    throw std::invalid_argument("Unknown tween property");
}

}  // namespace platform::display
