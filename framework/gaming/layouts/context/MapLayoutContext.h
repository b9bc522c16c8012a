#pragma once
// The layout context of a map's children: the basic conversions (see
// BasicLayoutContext), with positions shifted by the map's viewport and
// floored, so that what a rule computes from a position ($x, $y, the centring
// rules) scrolls, while sizes, and $right / $bottom margins that set the
// position themselves, do not. "pct" refers to the map's own (visible) size.
// Alignments are "center" and "center".
//
// The local2Context conversions go the other way: a pixel value in the map's
// coordinates back to the rule value that would produce it (viewport added
// back for positions), floored; an unknown unit leaves the value as it is,
// floored. The host is not owned and must outlive the context.
#include <string_view>

#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::gaming::components {
class IViewMap;
}

namespace corvath::gaming::layouts::context {

class MapLayoutContext : public BasicLayoutContext {
public:
    explicit MapLayoutContext(components::IViewMap* map);

    components::IViewMap* viewMap() const { return map_; }

    double getValueX(const ILayout& rule) override;
    double getValueY(const ILayout& rule) override;

    double local2ContextX(double pixels, std::string_view units) const;
    double local2ContextY(double pixels, std::string_view units) const;
    double local2ContextWidth(double pixels, std::string_view units) const;
    double local2ContextHeight(double pixels, std::string_view units) const;

private:
    double local2ContextPosition(double pixels, std::string_view units, bool vertical) const;
    double local2ContextSize(double pixels, std::string_view units, bool vertical) const;

    components::IViewMap* map_;  // not owned; the host
};

}  // namespace corvath::gaming::layouts::context
