/*
 * Keeps the unresolved template beside the resolved string held by the platform field. The
 * constructor, setText and the locale listener pass the template through the locale manager, so
 * the shown text is derived and a language switch can resolve it afresh.
 */
#include "framework/gaming/components/TextField.h"

#include <cmath>

#include "framework/gaming/locale/LocaleManager.h"

namespace corvath::gaming::components {

using locale::LocaleManager;

// The base is initialised before template_, so `text` is still intact when localize reads it and
// is moved from only afterwards.
TextField::TextField(std::string text, std::string fontName, double fontSize, std::uint32_t color, bool bold)
    : LayoutComponent(
          platform::display::TextFieldOptions{.width = 1,
                                              .height = 1,
                                              .text = LocaleManager::getInstance()->localize(text),
                                              .fontName = std::move(fontName),
                                              .fontSize = fontSize,
                                              .color = color,
                                              .bold = bold}),
      template_(std::move(text)) {
    const auto locales = LocaleManager::getInstance();
    localeListener_ = locales->scoped(locales->bind([this](binding::BindingEvent&) { localeChanged(); }));
}

void TextField::setText(std::string text) {
    template_ = std::move(text);
    platform::display::TextField::setText(LocaleManager::getInstance()->localize(template_));
}

void TextField::localeChanged() {
    if (!template_.empty())
        platform::display::TextField::setText(LocaleManager::getInstance()->localize(template_));
}

void TextField::setActualSize(double w, double h) {
    // NaN means "leave this axis": (200, NaN) sets the box to 200 by its current height, and two
    // NaNs do not touch the box.
    if (std::isnan(w) && std::isnan(h)) return;
    setBoxSize(std::isnan(w) ? boxWidth() : w, std::isnan(h) ? boxHeight() : h);
}

}  // namespace corvath::gaming::components
