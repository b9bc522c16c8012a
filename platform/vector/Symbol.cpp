#include "platform/vector/Symbol.h"

#include <librsvg/rsvg.h>

#include <string>
#include <utility>

#include "platform/runtime/Trace.h"

namespace platform::vector {

namespace {

void logFailure(const SymbolInfo& info, std::string_view reason) {
    std::string line = "[platform] cannot draw symbol ";
    line += info.qualifiedName;
    line += ": ";
    line += reason;
    runtime::trace(line);
}

}  // namespace

Symbol::Symbol(const SymbolInfo& info) : info_(&info) {
    if (info.svg.empty()) {
        logFailure(info, "no drawing");
        return;
    }
    GError* error = nullptr;
    handle_ =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(info.svg.data()), info.svg.size(), &error);
    if (handle_ == nullptr) {
        logFailure(info, error != nullptr ? error->message : "unparsable SVG");
        if (error != nullptr) g_error_free(error);
    }
}

Symbol::~Symbol() {
    if (handle_ != nullptr) g_object_unref(handle_);
}

Symbol::Symbol(Symbol&& other) noexcept
    : info_(other.info_), handle_(std::exchange(other.handle_, nullptr)) {}

Symbol& Symbol::operator=(Symbol&& other) noexcept {
    if (this != &other) {
        if (handle_ != nullptr) g_object_unref(handle_);
        info_ = other.info_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

bool Symbol::render(cairo_t* cr) const {
    if (handle_ == nullptr) return false;
    RsvgRectangle viewport{0, 0, info_->viewWidth, info_->viewHeight};
    GError* error = nullptr;
    cairo_save(cr);
    bool ok = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    cairo_restore(cr);
    if (!ok) {
        logFailure(*info_, error != nullptr ? error->message : "render error");
        if (error != nullptr) g_error_free(error);
    }
    return ok;
}

}  // namespace platform::vector
