#pragma once
// LevelAdItemRenderer: the first card of every level list, a promotion of
// another game of the makers. Its picture (400 x 520 "rcpx", centred) is made
// at the first prepare with a level: the LevelTextures texture of the
// level's adClass (LevelAd2 or LevelAd3); a later prepare keeps it. A tap,
// whatever the level's lock, plays the click and opens a store page in the
// external browser: AD_LEVEL_1_URL for LevelAd2, AD_LEVEL_2_URL for any other
// picture.
#include <memory>

#include "framework/gaming/components/Image.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

namespace corvath::games::brambletap::model {
class Level;
}

namespace corvath::games::brambletap::views::components::itemrenderers {

class LevelAdItemRenderer : public BaseItemRenderer {
public:
    void prepare(const Value& item) override;

    const std::shared_ptr<model::Level>& level() const { return level_; }
    // None before the first prepare with a level.
    const std::shared_ptr<gaming::components::Image>& art() const { return art_; }

protected:
    void tapped() override;

private:
    std::shared_ptr<model::Level> level_;
    std::shared_ptr<gaming::components::Image> art_;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
