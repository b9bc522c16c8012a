#pragma once
// LevelsTemplate: places the cards of a room or level carousel in its paged
// map. The k-th card added (from 0, through either add operation; a removal
// does not count back) gets $x m + 440 k and $y 150, both "rcpx", whatever
// slot it takes: the map's hit area at child 0 does not count. The side
// margin m = (W / s' - 410) / 2 is taken once, at construction, from the stage
// width W (GameGlobals) and s' = the whole-pixel width of 1000 "rcpx" / 1000,
// so that with the map at page k (its viewport at k pages of floor(440 s)
// pixels) card k stands in a 410-unit slot centred on the screen, its
// neighbours showing at the sides.
#include <cstdint>
#include <memory>

#include "framework/gaming/layouts/templates/Template.h"

namespace corvath::games::brambletap::views::templates {

class LevelsTemplate : public gaming::layouts::templates::Template {
public:
    explicit LevelsTemplate(std::shared_ptr<gaming::components::Sprite> map);

    // In design units.
    double margin() const { return margin_; }
    std::uint32_t placed() const { return placed_; }

    void addElement(std::shared_ptr<IVisualElement> element,
                    const gaming::layouts::Layouts& ignored = {}) override;
    void addElementAt(std::shared_ptr<IVisualElement> element, int index,
                      const gaming::layouts::Layouts& ignored = {}) override;

protected:
    gaming::layouts::Layouts getElementLayouts(std::uint32_t index) override;

private:
    double margin_;
    std::uint32_t placed_ = 0;
};

}  // namespace corvath::games::brambletap::views::templates
