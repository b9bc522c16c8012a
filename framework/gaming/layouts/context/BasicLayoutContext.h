#pragma once
// The layout context of a container (or of an element, for its own pivot
// rules). With v the rule's value, s the design scale factor (the larger of
// stage width / design width and stage height / design height, so that the
// scaled design canvas covers the stage) and shift the alignment offset of
// that canvas on the stage (AlignUtil of the scaled design extent, the stage
// extent and hAlign or vAlign; half the overflow for "center"):
//
//   unit   position (getValueX)     size (getValueWidth)
//   px     v                        floor(v)
//   pct    v * host width / 100     floor(v * host width / 100)
//   inch   v * dpi                  floor(v * dpi)
//   acpx   s * v - shiftX           floor(s * v)
//   rcpx   s * v                    floor(s * v)
//
// and likewise vertically. Floors go towards negative infinity. Nothing is
// cached: every conversion reads the host's size and GameGlobals' stage size,
// design size and DPI anew. "acpx" and "rcpx" need the design size
// (std::logic_error("Design size is not set.") before it is set).
//
// Subclasses override getValueX/getValueY to change positions only (the map
// context subtracts its scroll offset there): sizes use the internal
// conversions directly. "pct" and the centring rules read width() and
// height(), the host's size unless a subclass gives another extent.
#include <string>
#include <string_view>

#include "framework/gaming/layouts/context/ILayoutContext.h"

namespace corvath::gaming::layouts::context {

class BasicLayoutContext : public ILayoutContext {
public:
    // host is not owned and must outlive the context.
    explicit BasicLayoutContext(components::IVisualElement* host, std::string hAlign = "center",
                                std::string vAlign = "center");

    double getValueX(const ILayout& rule) override { return getValueXInternal(rule); }
    double getValueY(const ILayout& rule) override { return getValueYInternal(rule); }
    double getValueWidth(const ILayout& rule) override;
    double getValueHeight(const ILayout& rule) override;
    double height() const override;
    double width() const override;
    components::IVisualElement* host() const override { return _host; }
    const std::string& hAlign() const override { return _hAlign; }
    const std::string& vAlign() const override { return _vAlign; }
    void setHAlign(std::string hAlign) { _hAlign = std::move(hAlign); }
    void setVAlign(std::string vAlign) { _vAlign = std::move(vAlign); }

    // The value that converts to the position `pixels` in the unit (fraction kept).
    double toLayoutValueX(double pixels, std::string_view units) const;
    double toLayoutValueY(double pixels, std::string_view units) const;

protected:
    virtual double getValueXInternal(const ILayout& rule) const;
    virtual double getValueYInternal(const ILayout& rule) const;
    // The horizontal (vertical) alignment shift of a design canvas scaled to
    // this extent.
    virtual double getTextureShiftX(double scaledDesignWidth) const;
    virtual double getTextureShiftY(double scaledDesignHeight) const;
    virtual double designScaleFactor() const;

    components::IVisualElement* _host;  // not owned

private:
    double hostExtent(bool vertical) const;
    double shift(bool vertical) const;
    double position(const ILayout& rule, bool vertical) const;
    double inverse(double pixels, std::string_view units, bool vertical) const;

    std::string _hAlign;
    std::string _vAlign;
};

}  // namespace corvath::gaming::layouts::context
