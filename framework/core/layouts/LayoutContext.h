#pragma once
// LayoutContext: the design canvas (its size, and how it is aligned on the
// stage). A value left unset (NaN size, empty alignment) is copied from the
// root's layout context (Emberlith::current()->layoutContext()) when first
// read, and kept from then on, even if the root's context is later replaced.
// The root's own context has all four values set.
//
// getTextureRect(width, height) gives the largest rectangle of the stage's
// aspect ratio that fits in width x height, placed by the alignments (an empty
// argument means the context's own): x and y are 0 for "left"/"top", half the
// overflow (negative) for "center", all of it for "right"/"bottom".
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Rect.h"

namespace emberlith::core::layouts {

class LayoutContext {
public:
    explicit LayoutContext(std::string vAlign = "center", std::string hAlign = "center")
        : _vAlign(std::move(vAlign)), _hAlign(std::move(hAlign)) {}
    static std::shared_ptr<LayoutContext> withDesignSize(double designWidth, double designHeight,
                                                         std::string vAlign = "center",
                                                         std::string hAlign = "center");

    const std::string& vAlign() const;
    void setVAlign(std::string vAlign) { _vAlign = std::move(vAlign); }
    const std::string& hAlign() const;
    void setHAlign(std::string hAlign) { _hAlign = std::move(hAlign); }
    double designWidth() const;
    void setDesignWidth(double width) { _designWidth = width; }
    double designHeight() const;
    void setDesignHeight(double height) { _designHeight = height; }
    // The root's screen DPI.
    double dpi() const;

    platform::display::Rect getTextureRect(double width, double height, std::string_view vAlign = "",
                                           std::string_view hAlign = "") const;

private:
    const LayoutContext* rootContext() const;

    // Unset values are filled from the root's context on first read.
    mutable double _designWidth = NAN;
    mutable double _designHeight = NAN;
    mutable std::string _vAlign;
    mutable std::string _hAlign;
};

}  // namespace emberlith::core::layouts
