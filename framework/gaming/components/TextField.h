#pragma once
// TextField: a text in a box as a layout element, whose text is a locale
// template: "${key}" tokens (see locale::LocaleBundle) are shown resolved by
// the locale manager, and resolved again whenever the current locale
// changes, so every text follows a language switch by itself. text() reads
// the template as set, textLocalized() the text as shown. A template without
// tokens shows the same in every language; with no current locale the
// tokens show as they are. The field listens to the locale manager from
// construction until it is destroyed.
//
// It is 1 x 1 until rules size it; a size sets the box (the text is laid out
// and aligned in it, and shrunk to fit with autoScale), never the scale.
// Font name, size, colour and bold come from the constructor; alignment and
// auto-scaling are the platform field's, set by callers.
//   auto caption = std::make_shared<TextField>("${game_time}: ", "Gabriela", 88, 0xFFFFFF);
//   caption->setAutoScale(true);
//   view->addElement(caption, {$width(100)->pct(), $height(120)->rcpx()});
#include <cstdint>
#include <string>

#include "framework/gaming/components/LayoutComponent.h"
#include "platform/display/TextField.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::components {

class TextField : public LayoutComponent<platform::display::TextField> {
public:
    explicit TextField(std::string text = "", std::string fontName = "Verdana", double fontSize = 12,
                       std::uint32_t color = 0, bool bold = false);

    // The template.
    const std::string& text() const { return template_; }
    // Sets the template and shows it resolved.
    void setText(std::string text);
    // The text as shown.
    const std::string& textLocalized() const { return platform::display::TextField::text(); }

    void setActualSize(double w, double h) override;

private:
    void localeChanged();
    // Shows the template resolved.
    void show();

    std::string template_;
    platform::events::ScopedListener localeListener_;
};

}  // namespace corvath::gaming::components
