/*
 * Checks how a clip turns elapsed time into a frame number, and what playing, stopping, looping
 * and completing do to that time. Most tests push the clip by hand with advanceTime, which has an
 * effect only after play. One lets a Juggler drive it in small steps, and two render it through a
 * Painter on a headless screen.
 */
#include "platform/display/FrameAnimation.h"

#include <gtest/gtest.h>

#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "support/HeadlessDisplay.h"

using namespace platform::display;
using platform::vector::Bitmap;

namespace {
std::shared_ptr<Texture> frame(double w, double h, uint32_t argb = 0xFFFF0000) {
    Bitmap b({.width = w, .height = h});
    b.fillRect({0, 0, w, h}, argb);
    return Texture::fromBitmap(b);
}
std::vector<std::shared_ptr<Texture>> frames(int n) {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(frame(4, 4));
    return out;
}
}  // namespace

TEST(FrameAnimation, ShowsFrameKAfterKOverFpsSecondsAndWrapsWhenLooping) {
    struct Case {
        double sec;
        int frame;
    };
    // The frame is the whole number of twelfths passed, modulo 4: 13 twelfths give 13 mod 4 = 1. A
    // single large step must therefore skip frames and wrap.
    const Case cases[] = {{0, 0},        {0.5 / 12, 0}, {1.0 / 12, 1}, {3.0 / 12, 3},
                          {4.0 / 12, 0}, {5.5 / 12, 1}, {13.0 / 12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sec);
        FrameAnimation clip(frames(4));
        clip.play();
        clip.advanceTime(c.sec);
        EXPECT_EQ(clip.currentFrame(), c.frame);
    }
}

TEST(FrameAnimation, PlaysTwelveFramesASecondByDefaultOnAJugglerWithoutDrift) {
    auto clip = std::make_shared<FrameAnimation>(frames(5));
    Juggler juggler;
    juggler.add(clip);
    clip->play();
    int changes = 0, last = 0;
    // A step of 1/64 s is exact in binary but does not divide 1/12 s, so the remainder of each
    // step has to be carried over.
    for (int i = 0; i < 64 * 10; ++i) {  // ten seconds of 64 fps frames
        juggler.advanceTime(1.0 / 64);
        // A step is shorter than a frame, so comparing after each one cannot miss a change.
        if (clip->currentFrame() != last) ++changes;
        last = clip->currentFrame();
        if (i == 63) {
            EXPECT_EQ(changes, 12);
        }
    }
    EXPECT_EQ(changes, 120);
    EXPECT_EQ(clip->currentFrame(), 0) << "120 frames of a 5-frame loop end where they began";
}

TEST(FrameAnimation, StopAndPauseKeepTheFrameAndPlayResumesIt) {
    FrameAnimation clip(frames(4));
    clip.play();
    // Two and a half frames leave the clip halfway through frame 2. The half frame added after the
    // second play completes it.
    clip.advanceTime(2.5 / 12);
    clip.stop();
    clip.advanceTime(1);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.play();
    clip.advanceTime(0.5 / 12);
    EXPECT_EQ(clip.currentFrame(), 3) << "the frame's time was kept";
    // Had the half frame been kept, the 0.9 of a frame below would move the clip on.
    clip.setCurrentFrame(1);
    clip.advanceTime(0.9 / 12);
    EXPECT_EQ(clip.currentFrame(), 1) << "writing the frame restarts its time";
    clip.pause();
    clip.setCurrentFrame(0);
    EXPECT_EQ(clip.currentFrame(), 0);
}

TEST(FrameAnimation, WithoutLoopStopsOnTheLastFrameAndCompletesOnce) {
    FrameAnimation clip(frames(3), 10);
    clip.setLoop(false);
    int completes = 0;
    auto id = clip.addEventListener(FrameAnimation::COMPLETE, [&](Event&) { ++completes; });
    clip.play();
    // Three frames at 10 per second last 0.3 s. The last frame is already showing here, but the
    // clip completes only when that frame's time is over.
    clip.advanceTime(0.29);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.advanceTime(0.01);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_FALSE(clip.isPlaying());
    clip.advanceTime(1);
    EXPECT_EQ(completes, 1);
    clip.play();
    EXPECT_EQ(clip.currentFrame(), 0) << "a clip that ran to its end plays again from the start";
    // A step far past the end still completes once.
    clip.advanceTime(5);
    EXPECT_EQ(completes, 2);
    clip.removeEventListener(id);
}

TEST(FrameAnimation, StretchesEveryFrameToTheFirstFramesSize) {
    support::HeadlessDisplay screen(64, 32);
    // The second texture is half the size of the first and must be drawn at double scale. The
    // probes take the last pixel inside 40 by 20 and the first ones outside it.
    FrameAnimation clip({frame(40, 20), frame(20, 10, 0xFF0000FF)});
    EXPECT_EQ(clip.width(), 40);
    EXPECT_EQ(clip.height(), 20);
    clip.setCurrentFrame(1);
    screen.clear(0xFFFFFFFF);
    {
        Painter p(screen.device());
        clip.render(p, 1);
    }
    EXPECT_EQ(screen.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(39, 19), 0xFF0000FFu);
    EXPECT_EQ(screen.pixel(40, 10), 0xFFFFFFFFu);
    EXPECT_EQ(screen.pixel(10, 20), 0xFFFFFFFFu);
}

TEST(FrameAnimation, AnEmptyListDrawsNothingAndNeverPlays) {
    support::HeadlessDisplay screen(8, 8);
    FrameAnimation clip({});
    clip.play();
    clip.advanceTime(1);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.numFrames(), 0);
    EXPECT_EQ(clip.width(), 0);
    Painter p(screen.device());
    // Nothing is compared afterwards: the draw only has to get through without a texture.
    clip.render(p, 1);
}
