/*
 * Resolves the design size and alignments, and fits a rectangle of the stage's proportions into a
 * given area. The four value getters copy an unset member from the root's context, so they write
 * to the object although they are const.
 */
#include "framework/core/layouts/LayoutContext.h"

#include <algorithm>

#include "framework/core/Emberlith.h"
#include "framework/core/utils/AlignUtil.h"

namespace emberlith::core::layouts {

std::shared_ptr<LayoutContext> LayoutContext::withDesignSize(double designWidth, double designHeight,
                                                             std::string vAlign, std::string hAlign) {
    auto context = std::make_shared<LayoutContext>(std::move(vAlign), std::move(hAlign));
    context->_designWidth = designWidth;
    context->_designHeight = designHeight;
    return context;
}

const LayoutContext* LayoutContext::rootContext() const {
    Emberlith* root = Emberlith::current();
    const LayoutContext* context = root ? root->layoutContext().get() : nullptr;
    // The root's own context gets null here; otherwise a getter with an unset value would call
    // itself without end.
    return context == this ? nullptr : context;
}

const std::string& LayoutContext::vAlign() const {
    if (_vAlign.empty())
        if (const LayoutContext* root = rootContext()) _vAlign = root->vAlign();
    return _vAlign;
}

const std::string& LayoutContext::hAlign() const {
    if (_hAlign.empty())
        if (const LayoutContext* root = rootContext()) _hAlign = root->hAlign();
    return _hAlign;
}

double LayoutContext::designWidth() const {
    // NaN marks an unset size. Without a root context it stays unset, and the next read tries
    // again.
    if (std::isnan(_designWidth))
        if (const LayoutContext* root = rootContext()) _designWidth = root->designWidth();
    return _designWidth;
}

double LayoutContext::designHeight() const {
    if (std::isnan(_designHeight))
        if (const LayoutContext* root = rootContext()) _designHeight = root->designHeight();
    return _designHeight;
}

double LayoutContext::dpi() const {
    Emberlith* root = Emberlith::current();
    return root ? root->dpi() : NAN;
}

platform::display::Rect LayoutContext::getTextureRect(double width, double height, std::string_view vAlign_,
                                                      std::string_view hAlign_) const {
    Emberlith* root = Emberlith::current();
    // Without a root the NaN carries through to the width and height of the result.
    const double contentScale = root ? root->contentScale() : NAN;
    const double sw = (root ? root->stageWidth() : NAN) / contentScale;
    const double sh = (root ? root->stageHeight() : NAN) / contentScale;
    // The larger ratio keeps both sides within the area. For a 1000 x 500 stage at content scale 1
    // and a 200 x 200 area, s = max(5, 2.5) = 5, which gives w = 200 and h = 100. Centred, y is
    // then -50, half of the 100 left over.
    const double s = std::max(sw / width, sh / height);
    const double w = sw / s;
    const double h = sh / s;
    const std::string_view v = vAlign_.empty() ? std::string_view(vAlign()) : vAlign_;
    const std::string_view hz = hAlign_.empty() ? std::string_view(hAlign()) : hAlign_;
    // Offsets are capped at 0, so x and y are never positive.
    return {std::min(0.0, utils::AlignUtil::getHOffset(w, width, hz)),
            std::min(0.0, utils::AlignUtil::getVOffset(h, height, v)), w, h};
}

}  // namespace emberlith::core::layouts
