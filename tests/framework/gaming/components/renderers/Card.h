#pragma once
// A card for the paged-list tests: a touchable sprite of a fixed size (300 x
// 400 unless given) and an item renderer that writes what happens to it into
// one journal shared by all cards ("prepare card2 b", "release card2", "tap
// card1"), so a test reads the order of calls across cards. Cards are named
// card1, card2, ... in the order they are made; resetCards() restarts both.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/renderers/IItemRenderer.h"
#include "platform/display/TouchEvent.h"

namespace corvath::gaming::components::renderers::test {

class Card : public Sprite, public IItemRenderer {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.example.cards::Card";
    static void describeClass(emberlith::core::utils::ClassBuilder<Card>& c) { c.base<IItemRenderer>(); }

    static inline std::vector<std::string> journal;
    static inline int made = 0;
    static void resetCards() {
        journal.clear();
        made = 0;
    }

    explicit Card(double w = 300, double h = 400) : name("card" + std::to_string(++made)) {
        setActualSize(w, h);
        setTouchableWhereTransparent(true);
        static_cast<void>(addEventListener("touch", [this](platform::display::Event& e) {
            if (e.as<platform::display::TouchEvent>().getTouch(this, platform::display::TouchPhase::Ended))
                journal.push_back("tap " + name);
        }));
    }

    void prepare(const binding::Value& data) override {
        item = data;
        journal.push_back("prepare " + name + " " + data.toText());
    }
    void release() override { journal.push_back("release " + name); }

    const std::string name;
    binding::Value item;
};

}  // namespace corvath::gaming::components::renderers::test
