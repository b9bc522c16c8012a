#pragma once
// Timer: the clock label, a laid-out container holding one TextField that
// fills it (rules $width 100 and $height 100 in "pct"), which counts time down
// or up and shows it formatted by a pattern of tokens after an optional
// prefix that may hold locale keys ("${game_time}: "), so the prefix follows
// the current language. Its owner adds it to a juggler (it advances only
// there, so a paused or slowed juggler pauses or slows it); all times are in
// seconds.
//
// Format tokens (any other character shows as it is); each takes the first
// occurrence of its token, in this order, and fills with leading zeros to the
// token's length without ever cutting ("ss" at 125 s shows "125"):
//   "hh", "h"          whole hours
//   "mm", "m"          whole minutes after the hours (all of them without an hour token)
//   "ss", "s"          whole seconds after the hours and minutes
//   "SSS", "SS", "S"   the rest times 10 per "S" in the format (at most 1000), cut
// Time is kept as a whole number of microseconds, so decimal times are exact
// (45.3 s shows "45:3" in "ss:S") and frames of 1/64 s add up without drift.
//
//   state       start(t, down)              advanceTime(dt)                  appendTime(dt)
//   idle        running (a new future)      nothing                          nothing
//   running     running again; the earlier  moves the time (a countdown     total += dt, current
//               future never completes      never below 0, a count-up never  moves by dt at once
//                                           past its total); at the end:
//                                           ended, the future completes
//   ended       as from idle                the future completes if it has   nothing (an ended
//                                           not (see below); nothing else    clock stays ended)
// A clock that starts at its end (a countdown of 0) ends inside start(),
// before the caller can attach a callback; the future then completes at the
// first advance after start(). The future completes once. A count-up never
// shows less than 0.
//
// Label style: the countdown format (countdownLabelFormat) while counting down
// with at most 5 s left, once one is set; the normal format (label) otherwise.
// Until label() has been called the text field shows nothing.
//   auto clock = std::make_shared<Timer>("ss:S");
//   clock->label("${game_time}: ", "Gabriela", 88, 0xFFFFFF, false, true);
//   clock->countdownLabelFormat("Gabriela", 88, 0xFF0000);
//   juggler.add(clock);
//   clock->start(45, true)->then([] { fail(); });
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/async/Completer.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "platform/display/IAnimatable.h"

namespace corvath::gaming::components {

class Timer : public Sprite, public platform::display::IAnimatable {
public:
    using Future = emberlith::core::async::Future;

    explicit Timer(std::string format = "mm:ss.SSS");

    // Sets the prefix and the normal style; returns the label so that the
    // caller can align it.
    std::shared_ptr<TextField> label(std::string prefix = "", std::string fontName = "Verdana",
                                     double fontSize = 12, std::uint32_t color = 0, bool bold = false,
                                     bool autoScale = false);
    // Sets the style of the last 5 s of a countdown.
    void countdownLabelFormat(std::string fontName = "Verdana", double fontSize = 12, std::uint32_t color = 0,
                              bool bold = false);

    // Starts counting from `time` (a countdown) or from 0 up to `time`.
    std::shared_ptr<Future> start(double time, bool countdown = false);
    // Adds time (negative takes it away): to the total and, on a countdown,
    // to what is left; nothing once the clock has ended.
    void appendTime(double time);
    void advanceTime(double seconds) override;

    // NaN before start().
    double totalTime() const;
    double currentTime() const;
    bool isCountdown() const { return countdown; }

protected:
    // The text for these values; a subclass may show time otherwise.
    virtual std::string formatString(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                                     std::int64_t fraction) const;

private:
    struct TextFormat {
        std::string fontName;
        double fontSize;
        std::uint32_t color;
        bool bold;
    };
    // Moves the time by `micros` (forward on a count-up, back on a countdown).
    void advanceMicros(std::int64_t micros);
    void rewrite();
    void restyle();
    bool atEnd() const;

    std::shared_ptr<emberlith::core::async::Completer> completer;
    std::optional<std::int64_t> totalMicros_;
    std::int64_t currentMicros_ = 0;
    std::shared_ptr<TextField> _label;
    bool countdown = false;
    bool ended_ = false;
    std::string format;
    std::int64_t precision;
    bool hasHours, hasMinutes, hasSeconds, hasFraction;
    std::optional<TextFormat> countdownFormat_;
    std::optional<TextFormat> normalFormat_;
    std::string prefix;
};

}  // namespace corvath::gaming::components
