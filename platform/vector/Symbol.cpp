/*
 * Parses a symbol's SVG text with librsvg and paints it through cairo. drawSymbol() builds a
 * Symbol for one drawing, checks that it parsed, and only then opens a context on the target
 * bitmap and renders into it. Each parsed document is a GObject reference owned by one Symbol, and
 * a null handle marks an instance with nothing to draw. Parse and render failures end in a trace
 * line and a false result.
 */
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

// Keeps only the address of info, so the descriptor must outlive the instance.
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

// The source is left with a null handle, so its destructor releases nothing.
Symbol::Symbol(Symbol&& other) noexcept
    : info_(other.info_), handle_(std::exchange(other.handle_, nullptr)) {}

Symbol& Symbol::operator=(Symbol&& other) noexcept {
    if (this != &other) {
        // Released before the assignment below overwrites this instance's pointer to it.
        if (handle_ != nullptr) g_object_unref(handle_);
        info_ = other.info_;
        handle_ = std::exchange(other.handle_, nullptr);
        crisp_ = other.crisp_;
    }
    return *this;
}

bool Symbol::render(cairo_t* cr) {
    if (handle_ == nullptr) return false;
    // librsvg picks each shape's antialiasing from its shape-rendering
    // property, not from the context, so hard edges take a user style sheet.
    bool crisp = cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE;
    if (crisp != crisp_) {
        static constexpr char kCrisp[] = "* { shape-rendering: crispEdges !important; }";
        const char* css = crisp ? kCrisp : "";
        rsvg_handle_set_stylesheet(handle_, reinterpret_cast<const guint8*>(css),
                                   crisp ? sizeof kCrisp - 1 : 0, nullptr);
        crisp_ = crisp;
    }
    // The viewport is the design size, so scaling comes from cr's matrix alone: a 100 x 50 symbol
    // under a 0.5 scale covers 50 x 25 pixels.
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

bool drawSymbol(Bitmap& target, const SymbolInfo& symbol, const DrawOptions& options) {
    Symbol instance(symbol);
    if (!instance.valid()) return false;
    CairoContext cr = target.beginDraw(options);
    return instance.render(cr.get());
}

}  // namespace platform::vector
