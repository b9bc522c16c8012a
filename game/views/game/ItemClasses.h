#pragma once
// The qualified names of the item classes. Each item class declares its own
// as its QUALIFIED_NAME; the pool keys its stacks by them, and the level
// generator's class tables match items by them through their base chains
// (GameItem::isKindOf), so a class is known by name before it is linked in.
#include <string_view>

namespace corvath::games::brambletap::views::game {

struct ItemClasses {
    static constexpr std::string_view BOX = "com.corvath.games.brambletap.views.game.boxes::Box";
    static constexpr std::string_view RED_PAPER_BOX =
        "com.corvath.games.brambletap.views.game.boxes::RedPaperBox";
    static constexpr std::string_view GREEN_PAPER_BOX =
        "com.corvath.games.brambletap.views.game.boxes::GreenPaperBox";
    static constexpr std::string_view YELLOW_PAPER_BOX =
        "com.corvath.games.brambletap.views.game.boxes::YellowPaperBox";
    static constexpr std::string_view WOOD_BOX = "com.corvath.games.brambletap.views.game.boxes::WoodBox";
    static constexpr std::string_view METAL_BOX = "com.corvath.games.brambletap.views.game.boxes::MetalBox";
    static constexpr std::string_view ENERGY_BOX = "com.corvath.games.brambletap.views.game.boxes::EnergyBox";
    static constexpr std::string_view TNT_BOX = "com.corvath.games.brambletap.views.game.boxes::TNTBox";
    static constexpr std::string_view SHIELD_BOX = "com.corvath.games.brambletap.views.game.boxes::ShieldBox";
    static constexpr std::string_view RED_SHIELD_BOX =
        "com.corvath.games.brambletap.views.game.boxes::RedShieldBox";
    static constexpr std::string_view GREEN_SHIELD_BOX =
        "com.corvath.games.brambletap.views.game.boxes::GreenShieldBox";
    static constexpr std::string_view YELLOW_SHIELD_BOX =
        "com.corvath.games.brambletap.views.game.boxes::YellowShieldBox";
    static constexpr std::string_view FADE_BOX = "com.corvath.games.brambletap.views.game.boxes::FadeBox";

    static constexpr std::string_view CANDY = "com.corvath.games.brambletap.views.game.gifts::Candy";
    static constexpr std::string_view CANDY_HORN = "com.corvath.games.brambletap.views.game.gifts::CandyHorn";
    static constexpr std::string_view CANDY_LOLLIPOP =
        "com.corvath.games.brambletap.views.game.gifts::CandyLollipop";
    static constexpr std::string_view CANDY_BOY = "com.corvath.games.brambletap.views.game.gifts::CandyBoy";
    static constexpr std::string_view GIFT_PART = "com.corvath.games.brambletap.views.game.gifts::GiftPart";

    static constexpr std::string_view TIME_PLUS = "com.corvath.games.brambletap.views.game::TimePlus";
    static constexpr std::string_view TIME_MINUS = "com.corvath.games.brambletap.views.game::TimeMinus";
    static constexpr std::string_view SLOW_TIME = "com.corvath.games.brambletap.views.game::SlowTime";
    static constexpr std::string_view LASER = "com.corvath.games.brambletap.views.game::Laser";
    static constexpr std::string_view RED_LASER = "com.corvath.games.brambletap.views.game::RedLaser";
    static constexpr std::string_view BLUE_LASER = "com.corvath.games.brambletap.views.game::BlueLaser";

    // The declared properties the level generator sets by name: a spawned
    // wooden, metal, paper or fading box's frost trap (bool), and a toy-part
    // item's part (std::shared_ptr<model::Part>).
    static constexpr std::string_view SNOW_BLAST_ACTIVATED = "snowBlastActivated";
    static constexpr std::string_view PART = "part";
};

}  // namespace corvath::games::brambletap::views::game
