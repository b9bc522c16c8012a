/*
 * Runs a clock on integer microseconds and turns its state into label text and style. start,
 * appendTime and advanceTime convert seconds and meet in advanceMicros, which moves and limits the
 * time, rewrites the text, completes the future at the end and then picks the style. rewrite
 * splits the time into units and hands them to the overridable formatString. Nothing moves until
 * start has set a total, and no text is written until label has set the normal format.
 */
#include "framework/gaming/components/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::components {

namespace {

constexpr std::int64_t US_PER_SECOND = 1'000'000;
constexpr std::int64_t US_PER_MINUTE = 60 * US_PER_SECOND;
constexpr std::int64_t US_PER_HOUR = 60 * US_PER_MINUTE;
constexpr std::int64_t COUNTDOWN_STYLE_US = 5 * US_PER_SECOND;

// Seconds as whole microseconds; NaN is no time, and a huge value stays far
// beyond any play without overflowing.
std::int64_t toMicros(double seconds) {
    // NaN has to be caught first, because clamp would let it through to llround. The limit gives
    // 1e12 * 1e6 = 1e18, which fits in 64 bits (about 9.2e18). Rounding absorbs the binary error
    // of decimals, so 45.3 becomes exactly 45300000.
    if (std::isnan(seconds)) return 0;
    constexpr double LIMIT = 1e12;  // about 31 700 years
    return std::llround(std::clamp(seconds, -LIMIT, LIMIT) * US_PER_SECOND);
}

std::string padded(std::int64_t value, size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

// Replaces the first occurrence of the token, if any.
void replaceFirst(std::string& text, std::string_view token, std::int64_t value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), padded(value, token.size()));
}

}  // namespace

// The flags search the member `format`, since `pattern` has been moved from by then; `format` must
// therefore stay declared before them in the class.
Timer::Timer(std::string pattern)
    : _label(std::make_shared<TextField>("")),
      format(std::move(pattern)),
      hasHours(format.find('h') != std::string::npos),
      hasMinutes(format.find('m') != std::string::npos),
      hasSeconds(format.find('s') != std::string::npos),
      hasFraction(format.find('S') != std::string::npos) {
    // "ss:S" gives precision 10 and "SS" gives 100; more than three "S" still give 1000.
    const auto digits = std::min<std::ptrdiff_t>(std::count(format.begin(), format.end(), 'S'), 3);
    precision = 1;
    for (std::ptrdiff_t i = 0; i < digits; ++i) precision *= 10;
    addElement(_label, {layouts::$width(100)->pct(), layouts::$height(100)->pct()});
}

std::shared_ptr<TextField> Timer::label(std::string text, std::string fontName, double fontSize,
                                        std::uint32_t color, bool bold, bool autoScale) {
    prefix = std::move(text);
    normalFormat_ = TextFormat{std::move(fontName), fontSize, color, bold};
    _label->setAutoScale(autoScale);
    // The prefix and normal format are stored before this, because rewrite returns early without a
    // format. Before start there is no time to show, so the text stays empty.
    if (totalMicros_) rewrite();
    restyle();
    return _label;
}

void Timer::countdownLabelFormat(std::string fontName, double fontSize, std::uint32_t color, bool bold) {
    countdownFormat_ = TextFormat{std::move(fontName), fontSize, color, bold};
    restyle();
}

std::shared_ptr<Timer::Future> Timer::start(double time, bool down) {
    totalMicros_ = std::max<std::int64_t>(0, toMicros(time));
    countdown = down;
    ended_ = false;
    // The new completer has to be in place before advanceMicros(0), which draws the first text and
    // may already find the clock at its end.
    completer = std::make_shared<emberlith::core::async::Completer>();
    currentMicros_ = countdown ? *totalMicros_ : 0;
    advanceMicros(0);
    restyle();
    return completer->future();
}

void Timer::appendTime(double time) {
    if (!totalMicros_ || ended_) return;
    const std::int64_t micros = toMicros(time);
    // The total changes before the time moves, because advanceMicros tests a count-up against it.
    // On a countdown the minus sign adds time: with 5 s left of 45, appending 10 gives 15 s left
    // of 55.
    totalMicros_ = std::max<std::int64_t>(0, *totalMicros_ + micros);
    advanceMicros(-micros);
}

void Timer::advanceTime(double seconds) {
    if (!totalMicros_) return;
    advanceMicros(toMicros(seconds));
}

void Timer::advanceMicros(std::int64_t micros) {
    if (countdown)
        currentMicros_ = std::max<std::int64_t>(0, currentMicros_ - micros);
    else
        currentMicros_ = std::clamp<std::int64_t>(currentMicros_ + micros, 0, *totalMicros_);
    rewrite();
    // ended_ is set before the callback runs, so a callback that calls start() has its fresh false
    // kept, and one that calls appendTime() is ignored. The local copy `done` keeps the completer
    // alive if start() replaces the member meanwhile. restyle comes last and so follows whatever
    // state the callback left.
    if (atEnd()) {
        ended_ = true;
        // The completion callback runs here and sees the final text; a
        // completer whose future was not read yet (inside start) completes nothing.
        if (auto done = completer) done->complete();
    }
    restyle();
}

bool Timer::atEnd() const {
    return countdown ? currentMicros_ <= 0 : currentMicros_ >= *totalMicros_;
}

void Timer::rewrite() {
    if (!normalFormat_) return;  // shows nothing until label() has been called
    const std::int64_t t = currentMicros_;
    // A unit without a token stays 0 and its time falls to the next smaller unit shown. At 125.3
    // s, "ss:S" has no minutes, so s is 125, rest is 300000 and f is 300000 * 10 / 1000000 = 3,
    // giving "125:3". Multiplying before dividing matters, as 300000 / 1000000 alone would be 0.
    const std::int64_t h = hasHours ? t / US_PER_HOUR : 0;
    const std::int64_t m = hasMinutes ? (t - h * US_PER_HOUR) / US_PER_MINUTE : 0;
    const std::int64_t s = hasSeconds ? (t - h * US_PER_HOUR - m * US_PER_MINUTE) / US_PER_SECOND : 0;
    const std::int64_t rest = t - h * US_PER_HOUR - m * US_PER_MINUTE - s * US_PER_SECOND;
    const std::int64_t f = hasFraction ? rest * precision / US_PER_SECOND : 0;
    _label->setText(prefix + formatString(h, m, s, f));
}

void Timer::restyle() {
    // Exactly 5 s left already counts as late. The choice is made anew on every call, so appending
    // 10 s at 4 s left brings back the normal format.
    const bool late = countdown && totalMicros_ && currentMicros_ <= COUNTDOWN_STYLE_US;
    const auto& chosen = late && countdownFormat_ ? countdownFormat_ : normalFormat_;
    if (!chosen) return;
    _label->setFontName(chosen->fontName);
    _label->setFontSize(chosen->fontSize);
    _label->setColor(chosen->color);
    _label->setBold(chosen->bold);
}

std::string Timer::formatString(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                                std::int64_t fraction) const {
    std::string text = format;
    // Longer tokens go first; otherwise "m" would fill only the first half of "mm". Inserted
    // values are digits and cannot be mistaken for later tokens. With the pattern "mm:ss.SSS",
    // 62.007 s arrives as 1, 2 and 7 and becomes "01:02.007".
    if (hasHours) {
        replaceFirst(text, "hh", hours);
        replaceFirst(text, "h", hours);
    }
    if (hasMinutes) {
        replaceFirst(text, "mm", minutes);
        replaceFirst(text, "m", minutes);
    }
    if (hasSeconds) {
        replaceFirst(text, "ss", seconds);
        replaceFirst(text, "s", seconds);
    }
    if (hasFraction) {
        replaceFirst(text, "SSS", fraction);
        replaceFirst(text, "SS", fraction);
        replaceFirst(text, "S", fraction);
    }
    return text;
}

double Timer::totalTime() const {
    return totalMicros_ ? static_cast<double>(*totalMicros_) / US_PER_SECOND
                        : std::numeric_limits<double>::quiet_NaN();
}

double Timer::currentTime() const {
    return totalMicros_ ? static_cast<double>(currentMicros_) / US_PER_SECOND
                        : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace corvath::gaming::components
