/*
 * Drives the exit and rate pop-ups inside a whole application built by AppWorld. Each test
 * requests a pop-up by name, lets it settle, fetches the dialog from the world and acts on it
 * through its confirm button, its close button or the back key. The buttons are found by their up
 * picture in the shared texture bundle. Results are read back from the world: the name of the open
 * pop-up, the pages the browser was asked for, the model, the key-value store and the run loop.
 */
#include "game/views/dialogs/DialogView.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "game/consts/AppConsts.h"
#include "game/textures/CommonTextures.h"
#include "game/views/AppWorld.h"
#include "game/views/dialogs/ExitPopupView.h"
#include "game/views/dialogs/RateDialog.h"
#include "platform/runtime/KeyValueStore.h"

namespace corvath::games::brambletap::views::dialogs {
namespace {

using emberlith::core::textures::TextureBundle;
using gaming::components::TextField;
using gaming::events::ViewStateEvent;
using test::AppWorld;

std::shared_ptr<gaming::components::Button> confirmOf(const DialogView& dialog) {
    return AppWorld::button(dialog, TextureBundle::get<textures::CommonTextures>()->confirmUpButton());
}
std::shared_ptr<gaming::components::Button> closeOf(const DialogView& dialog) {
    return AppWorld::button(dialog, TextureBundle::get<textures::CommonTextures>()->closeUpButton());
}

TEST(DialogView, BothDialogsAre405By245InTheMiddleWithTheirButtonsOnTheLowerCorners) {
    struct Case {
        int width, height;
        double dialogW, dialogH, textW, textH;
    };
    // The second stage is half the first, where 405 x 245 would be 202.5 x 122.5; the expected 202
    // x 122 shows the box cut to whole pixels.
    for (Case c : {Case{768, 1024, 405, 245, 330, 180}, Case{384, 512, 202, 122, 165, 90}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        AppWorld w({.width = c.width, .height = c.height});
        for (const char* name : {"exit", "rate"}) {
            SCOPED_TRACE(name);
            w.request(ViewStateEvent::OPEN_POPUP, name);
            w.settle();
            auto dialog = w.view<DialogView>(name);
            // The main view fills the stage from its corner: the dialog's own area is global.
            const platform::display::Rect box{dialog->x(), dialog->y(), dialog->width(), dialog->height()};
            EXPECT_EQ(dialog->width(), c.dialogW);
            EXPECT_EQ(dialog->height(), c.dialogH);
            // The position, unlike the size, is not rounded: on the wide stage x is (768 - 405) /
            // 2 = 181.5.
            EXPECT_DOUBLE_EQ(dialog->x(), (c.width - c.dialogW) / 2);
            EXPECT_DOUBLE_EQ(dialog->y(), (c.height - c.dialogH) / 2);
            auto text = AppWorld::find<TextField>(*dialog);
            EXPECT_EQ(text->width(), c.textW);
            EXPECT_EQ(text->height(), c.textH);
            EXPECT_FALSE(text->touchable());
            const auto confirm = confirmOf(*dialog)->getBounds(nullptr);
            const auto close = closeOf(*dialog)->getBounds(nullptr);
            // Both buttons stick out of the box: confirm past its left and bottom edges, close
            // past its right and bottom edges.
            EXPECT_LT(confirm.x, box.x);
            EXPECT_GT(confirm.y + confirm.height, box.y + box.height);
            EXPECT_GT(close.x + close.width, box.x + box.width);
            EXPECT_GT(close.y + close.height, box.y + box.height);
            // Closes this pop-up so that the next name in the loop is requested with none open.
            w.back();
        }
    }
}

TEST(ExitPopupView, ConfirmClosesItSavesTheModelAndEndsTheApplication) {
    AppWorld w;
    w.request(ViewStateEvent::OPEN_POPUP, "exit");
    w.settle();
    auto dialog = w.view<ExitPopupView>("exit");
    EXPECT_EQ(AppWorld::find<TextField>(*dialog)->textLocalized(), "Are you sure you want to quit?");
    // Changed while the dialog is already open, so the stored values below must have been written
    // after this point.
    w.model().rateShowed = true;
    w.model().locale = "ua";
    w.tap(*confirmOf(*dialog));
    EXPECT_EQ(w.popUp(), "");
    EXPECT_TRUE(w.rt().loop().exiting());
    // The store is reset and opened again by name, so the check does not read the model that is
    // still in memory.
    platform::runtime::KeyValueStore::resetForTests();
    const auto stored = platform::runtime::KeyValueStore::open("brambletap2013")->data();
    EXPECT_EQ(stored["rateShowed"], true);
    EXPECT_EQ(stored["locale"], "ua");
}

TEST(DialogView, CloseAndTheBackKeyOnlyCloseAndTheRateConfirmOpensTheStorePageOnce) {
    struct Case {
        const char* popUp;
        const char* action;
        int pagesOpened;
    };
    const Case cases[] = {
        {"exit", "close", 0}, {"exit", "back", 0}, {"rate", "confirm", 1},
        {"rate", "close", 0}, {"rate", "back", 0},
    };
    AppWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popUp) + " " + c.action);
        // One world serves every case, so pages opened by an earlier case would otherwise be
        // counted in this one.
        w.rt().browser().clear();
        w.request(ViewStateEvent::OPEN_POPUP, c.popUp);
        w.settle();
        auto dialog = w.view<DialogView>(c.popUp);
        const std::string action = c.action;
        if (action == "confirm") w.tap(*confirmOf(*dialog));
        if (action == "close") w.tap(*closeOf(*dialog));
        if (action == "back") w.back();
        EXPECT_EQ(w.popUp(), "");
        // The test's own pointer keeps the dialog alive after it closes, which is why it can still
        // be asked for its stage.
        EXPECT_EQ(dialog->stage(), nullptr);
        EXPECT_FALSE(w.rt().loop().exiting());
        EXPECT_FALSE(w.model().rateShowed) << "the menu records the offer, not the dialog";
        ASSERT_EQ(w.rt().browser().opened().size(), std::size_t(c.pagesOpened));
        // The list is indexed only where a page is expected; the size assertion above has then
        // shown that entry 0 exists.
        if (c.pagesOpened) {
            EXPECT_EQ(w.rt().browser().opened()[0].first, consts::AppConsts::GAME_URL);
            EXPECT_EQ(w.rt().browser().opened()[0].second, "_blank");
        }
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::dialogs
