#pragma once
// GameFactory: the play screen's pool of falling items, one stack per item
// class (last in, first out), never shrinking; an item is made only when its
// class's stack is empty, and handed out as it was released (resetting a fall
// is the item's own business). The play screen makes one with itself and
// keeps it for the process.
//
// The pool's table: each item class is registered with regGameItem under the
// getter that hands it out, in the game's registration order. A getter with
// three classes (the paper and shield boxes' colours, the candy kinds) picks
// one with one random number r per call: the first class registered for it
// when r < 0.33, the second when r < 0.66, else the third. A getter with no
// class registered hands out nothing (logged once). The level generator is
// the getters' only caller; GameItem::release hands items back through
// cacheGameItem, under the item's own class (a subclass registered apart goes
// back to its own stack, never to its base's).
//   pool.regGameItem<RedPaperBox>(GameFactory::Getter::PaperBox);
//   auto box = pool.getPaperBox();   // a RedPaperBox, GreenPaperBox or YellowPaperBox
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/utils/Factory.h"

namespace corvath::games::brambletap::views {
class GameView;
}
namespace corvath::games::brambletap::views::game {
class GameItem;
}

namespace corvath::games::brambletap::factories {

class GameFactory : public gaming::utils::Factory {
public:
    using GameItem = views::game::GameItem;
    using ItemPtr = std::shared_ptr<GameItem>;
    using ClassRef = emberlith::core::utils::ClassRef;

    enum class Getter {
        PaperBox,
        WoodBox,
        MetalBox,
        EnergyBox,
        TNTBox,
        ShieldBox,
        FadeBox,
        Candy,
        GiftPart,
        TimePlus,
        TimeMinus,
        RedLaser,
        BlueLaser,
        SlowTime,
    };
    static constexpr std::size_t GETTER_COUNT = 14;

    // Registers the game's item classes, unless gameItems is false (an empty
    // pool, for a caller that registers classes of its own). The play screen
    // is not owned.
    explicit GameFactory(views::GameView* game, bool gameItems = true);

    // Adds a class to the pool, built with the play screen as its one argument
    // and handed out by the getter. The class derives from GameItem (declared
    // through its describeClass base chain).
    void regGameItem(ClassRef className, Getter getter);
    template <emberlith::core::utils::NamedClass T>
    void regGameItem(Getter getter) {
        regGameItem(emberlith::core::utils::classOf<T>(), getter);
    }

    // Puts a released item on its class's stack.
    void cacheGameItem(GameItem& item);

    ItemPtr getPaperBox() { return get(Getter::PaperBox); }
    ItemPtr getWoodBox() { return get(Getter::WoodBox); }
    ItemPtr getMetalBox() { return get(Getter::MetalBox); }
    ItemPtr getEnergyBox() { return get(Getter::EnergyBox); }
    ItemPtr getTNTBox() { return get(Getter::TNTBox); }
    ItemPtr getShieldBox() { return get(Getter::ShieldBox); }
    ItemPtr getFadeBox() { return get(Getter::FadeBox); }
    ItemPtr getCandy() { return get(Getter::Candy); }
    ItemPtr getGiftPart() { return get(Getter::GiftPart); }
    ItemPtr getTimePlus() { return get(Getter::TimePlus); }
    ItemPtr getTimeMinus() { return get(Getter::TimeMinus); }
    ItemPtr getRedLaser() { return get(Getter::RedLaser); }
    ItemPtr getBlueLaser() { return get(Getter::BlueLaser); }
    ItemPtr getSlowTime() { return get(Getter::SlowTime); }

    ItemPtr get(Getter getter);
    // Whether a class is registered for the getter.
    bool hands(Getter getter) const { return !getters_[static_cast<std::size_t>(getter)].classNames.empty(); }

protected:
    // An item of the class of that qualified name: the last one released, else a new one.
    ItemPtr getGameItem(std::string_view className);

private:
    struct GetterClasses {
        std::vector<std::string> classNames;  // in registration order
        bool missingLogged = false;
    };

    views::GameView* game_;  // not owned
    std::array<GetterClasses, GETTER_COUNT> getters_;
};

}  // namespace corvath::games::brambletap::factories
