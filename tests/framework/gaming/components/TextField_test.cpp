/*
 * Checks that a text field keeps its template apart from the text it shows, resolves that text
 * again when the locale changes, and takes its box from layout rules. The fixture owns a
 * LocaleWorld with an English and a Russian table and starts each test in English; select()
 * switches the language. Templates hold ${key} parts: text() gives the template back,
 * textLocalized() the resolved string. The last test turns to sizes and registers a bitmap font
 * for its own duration.
 */
#include "framework/gaming/components/TextField.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/locale/LocaleWorld.h"
#include "platform/display/BitmapFont.h"
#include "support/TestPaths.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using test::LocaleWorld;

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.write("locale/en.xml", LocaleWorld::table({{"exit", "Quit?"}, {"game_time", "Time"}}));
        world.write("locale/ru.xml", LocaleWorld::table({{"exit", "Выйти?"}, {"game_time", "Время"}}));
        world.registerBundle("en");
        world.registerBundle("ru");
        select("en");
    }
    // Settles after the switch, so that a text read afterwards is that of the new locale.
    void select(const std::string& code) {
        world.manager()->setLocale(code);
        world.settle();
    }

    LocaleWorld world;
};

TEST_F(TextFieldTest, ShowsItsTemplateResolvedAndFollowsEveryLocaleChange) {
    TextField exit("${exit}");
    TextField clock("${game_time}: 45:0");
    TextField plain("x 07");
    TextField empty("");
    EXPECT_EQ(exit.textLocalized(), "Quit?");
    EXPECT_EQ(clock.textLocalized(), "Time: 45:0");
    select("ru");
    EXPECT_EQ(exit.textLocalized(), "Выйти?");
    EXPECT_EQ(clock.textLocalized(), "Время: 45:0");
    EXPECT_EQ(exit.text(), "${exit}");
    select("fr");  // no table: the keys show
    EXPECT_EQ(exit.textLocalized(), "${exit}");
    EXPECT_EQ(plain.textLocalized(), "x 07");
    EXPECT_EQ(empty.textLocalized(), "");
    select("en");
    EXPECT_EQ(exit.textLocalized(), "Quit?");
    EXPECT_EQ(empty.textLocalized(), "");

    // A new template is resolved at once in the current language, with no select() in between, and
    // its trailing space survives.
    exit.setText("${game_time} ");
    EXPECT_EQ(exit.text(), "${game_time} ");
    EXPECT_EQ(exit.textLocalized(), "Time ");
}

TEST_F(TextFieldTest, AFieldMadeBeforeAnyTableArrivesIsResolvedWhenItDoes) {
    world.manager()->setLocale("fr");  // nothing current
    TextField exit("${exit}");
    EXPECT_EQ(exit.textLocalized(), "${exit}");
    select("ru");
    EXPECT_EQ(exit.textLocalized(), "Выйти?");
}

TEST_F(TextFieldTest, AFieldThatIsGoneNoLongerListens) {
    { TextField gone("${exit}"); }
    select("ru");  // would reach the destroyed field without the unbinding
    TextField alive("${exit}");
    EXPECT_EQ(alive.textLocalized(), "Выйти?");
}

TEST_F(TextFieldTest, RulesSizeItsBoxAndTheGameFontShrinksItsTextToFit) {
    std::ifstream in(support::assetRoot() + "/fonts/Gabriela.xml");
    const std::string descriptor((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The descriptor alone measures the glyphs; layout needs no page texture.
    platform::display::TextField::registerBitmapFont(
        std::make_shared<platform::display::BitmapFont>(nullptr, descriptor, "fonts/Gabriela.xml"));
    Sprite view;
    // The percentages below are of this size: 50 % of 400 is 200 and 20 % of 300 is 60. At 800 x
    // 600 the same rule gives a height of 120.
    view.setActualSize(400, 300);
    auto fitted = std::make_shared<TextField>("${exit}", "Gabriela", 88, 0xFFFFFF);
    fitted->setAutoScale(true);
    // The control: same text, font and rules but no auto scale, so it keeps 88 in the box that
    // makes the other one shrink.
    auto clipped = std::make_shared<TextField>("${exit}", "Gabriela", 88, 0xFFFFFF);
    EXPECT_EQ(fitted->width(), 1);  // 1 x 1 until a rule sizes it
    view.addElement(fitted, {$width(50)->pct(), $height(20)->pct()});
    view.addElement(clipped, {$width(50)->pct(), $height(20)->pct()});

    EXPECT_EQ(fitted->width(), 200);
    EXPECT_EQ(fitted->height(), 60);
    EXPECT_EQ(fitted->scaleX(), 1);  // the box, never the scale
    EXPECT_EQ(fitted->boxWidth(), 200);
    EXPECT_LT(fitted->textLayout().fontSize, 88);
    EXPECT_LE(fitted->textBounds().width, 200);
    EXPECT_LE(fitted->textBounds().height, 60);
    EXPECT_EQ(clipped->textLayout().fontSize, 88);

    view.setActualSize(800, 600);  // a box that fits the asked size
    EXPECT_EQ(fitted->boxHeight(), 120);
    EXPECT_EQ(fitted->textLayout().fontSize, 88);
    // Fonts are registered on the class and not on a field, so the entry would outlast this test's
    // objects.
    platform::display::TextField::unregisterBitmapFont("Gabriela");
}

}  // namespace
}  // namespace corvath::gaming::components
