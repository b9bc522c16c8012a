#pragma once
// Small item classes for the tests of the item base, the pool, the generator
// and the play screen, standing in for the game's boxes and gifts: each
// reports to the generator and the play screen as its real counterpart does
// and records what happened to it.
//   FixtureBox    a one-tap box, opened and missed as a paper box, with the trap flag
//   FixtureGift   a toy-part item, with its part
//   FixtureCandy  a candy
//   Named<Name, Base>  an item whose class has the given qualified name and
//                 base, for the class tables that match items by name
// Every one of them records where the generator last dropped it.
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "game/factories/LevelFactory.h"
#include "game/model/Part.h"
#include "game/views/GameView.h"
#include "game/views/game/GameItem.h"

namespace corvath::games::brambletap::views::game::test {

using emberlith::core::utils::ClassBuilder;

// A structural string, so that a qualified name can be a template argument.
template <size_t N>
struct Name {
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

struct Dropped {
    double x, y, ratio;
};

template <Name N, class Base = GameItem>
class Named : public Base {
public:
    static constexpr std::string_view QUALIFIED_NAME{N.chars};
    static void describeClass(ClassBuilder<Named>& c) {
        c.template base<Base>().template constructor<GameView*>();
    }
    explicit Named(GameView* game) : Base(game) {}

    std::optional<Dropped> dropped;
    void drop(double tx, double ty, double ratio) override {
        dropped = Dropped{tx, ty, ratio};
        Base::drop(tx, ty, ratio);
    }
};

// Stand-ins under the names of the game's item bases, so that the
// generator's miss table counts the fixtures as those kinds.
using BoxStandIn = Named<"com.corvath.games.brambletap.views.game.boxes::Box">;
using GiftPartStandIn = Named<"com.corvath.games.brambletap.views.game.gifts::GiftPart">;
using CandyStandIn = Named<"com.corvath.games.brambletap.views.game.gifts::Candy">;

class FixtureBox : public BoxStandIn {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.test::FixtureBox";
    static void describeClass(ClassBuilder<FixtureBox>& c) {
        c.base<BoxStandIn>().constructor<GameView*>().property("snowBlastActivated",
                                                               &FixtureBox::snowBlastActivated);
    }
    explicit FixtureBox(GameView* game) : BoxStandIn(game) {}

    bool snowBlastActivated = false;
    int picks = 0;
    int releases = 0;
    std::vector<platform::display::TouchPhase> phases;  // every phase the touch rule saw
    using GameItem::inThisFall;

    void pick() override {
        ++picks;
        if (auto generator = game().levelFactory) generator->pickPaperBox(*this);
        GameItem::pick();
    }

protected:
    void touchHandler(platform::display::Touch& touch) override {
        phases.push_back(touch.phase());
        GameItem::touchHandler(touch);
    }
    void onRelease() override {
        ++releases;
        snowBlastActivated = false;
    }
};

class FixtureGift : public GiftPartStandIn {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.test::FixtureGift";
    static void describeClass(ClassBuilder<FixtureGift>& c) {
        c.base<GiftPartStandIn>().constructor<GameView*>().property("part", &FixtureGift::part);
    }
    explicit FixtureGift(GameView* game) : GiftPartStandIn(game) {}

    std::shared_ptr<model::Part> part;

    void pick() override {
        if (auto generator = game().levelFactory) generator->pickGiftPart(part);
        game().pickGiftPart(*this, part);
        GameItem::pick();
    }
};

class FixtureCandy : public CandyStandIn {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.test::FixtureCandy";
    static void describeClass(ClassBuilder<FixtureCandy>& c) {
        c.base<CandyStandIn>().constructor<GameView*>();
    }
    explicit FixtureCandy(GameView* game) : CandyStandIn(game) {}

    void pick() override {
        if (auto generator = game().levelFactory) generator->pickCandy();
        game().pickCandy(*this);
        GameItem::pick();
    }
};

}  // namespace corvath::games::brambletap::views::game::test
