/*
 * Checks the animated caption of the loading view against the world's clock. The dots run through
 * a cycle of four captions, 500 ms each, which stands still off the stage and resumes from the
 * same caption.
 */
#include "game/views/LoadingView.h"

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "framework/gaming/locale/LocaleManager.h"

namespace corvath::games::brambletap::views {
namespace {

using test::AppWorld;

// Makes the caption field reachable from the tests.
class Loading : public LoadingView {
public:
    using LoadingView::loadingMessage;
    // The field is null until the view is first shown, hence the fallback.
    std::string shown() const { return loadingMessage ? loadingMessage->textLocalized() : "(none)"; }
};

TEST(LoadingView, CyclesItsDotsEveryHalfSecondOnTheStageAndGoesOnWhereItStoppedWhenShownAgain) {
    AppWorld w;
    auto view = std::make_shared<Loading>();
    EXPECT_EQ(view->shown(), "(none)") << "the caption is made on the first showing";
    w.mainView().addElement(view);
    const double shownAt = w.nowMs();
    struct Step {
        double atMs;
        const char* text;
    };
    for (Step s :
         {Step{0, "Loading."}, Step{499, "Loading."}, Step{500, "Loading.."}, Step{1000, "Loading..."},
          Step{1500, "Loading"}, Step{2000, "Loading."}, Step{2500, "Loading.."}}) {
        // Rows give times since the showing, while advance takes a difference, so rounding in one
        // step does not add up over the rest.
        w.advance(shownAt + s.atMs - w.nowMs());
        EXPECT_EQ(view->shown(), s.text) << "at " << s.atMs << " ms";
    }
    w.mainView().removeElement(view);
    w.advance(3000);
    EXPECT_EQ(view->shown(), "Loading..") << "no ticks off the stage";
    w.mainView().addElement(view);
    const double again = w.nowMs();
    EXPECT_EQ(view->shown(), "Loading..");
    w.advance(again + 500 - w.nowMs());
    EXPECT_EQ(view->shown(), "Loading...");

    gaming::locale::LocaleManager::getInstance()->setLocale("ru");
    w.advance(50);  // the table is read
    // The language changes the word but keeps the three dots reached before.
    EXPECT_EQ(view->shown(), "Загрузка...");
}

}  // namespace
}  // namespace corvath::games::brambletap::views
