/*
 * Tests the splash with the company logo: it holds a single symbol, draws no background fill and
 * is ready to be removed from the start. The logo is laid out again whenever the stage changes
 * size.
 */
#include "game/views/splash/CompanySplash.h"

#include <gtest/gtest.h>

#include "artwork/textures/Symbols.h"
#include "framework/gaming/components/classic/SymbolElement.h"
#include "game/views/splash/SplashStage.h"

namespace corvath::games::brambletap::views::splash {
namespace {

TEST(CompanySplash, CentresTheLogoHalfTheSplashWideAtItsOwnProportionsWithoutABackground) {
    test::SplashStage s;
    auto splash = std::make_shared<CompanySplash>();
    EXPECT_TRUE(splash->readyToRemove());
    s.show(splash);
    ASSERT_EQ(splash->numChildren(), 1);
    auto logo = std::dynamic_pointer_cast<gaming::components::classic::SymbolElement>(splash->getChildAt(0));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(&logo->info(), &textures::CompanyLogo);
    EXPECT_TRUE(splash->graphics().fills().empty());

    // At 576 x 768 the logo is 288 wide and about 286.8 high, which puts it at x 144 and y about
    // 240.6.
    for (auto [w, h] : {std::pair{576.0, 768.0}, std::pair{1080.0, 1920.0}}) {
        SCOPED_TRACE(std::to_string(int(w)));
        s.resize(w, h);
        EXPECT_EQ(logo->width(), w / 2);
        EXPECT_DOUBLE_EQ(logo->height(), w / 2 * 322.058 / 323.402);
        EXPECT_DOUBLE_EQ(logo->x(), w / 4);
        EXPECT_DOUBLE_EQ(logo->y(), (h - logo->height()) / 2);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::splash
