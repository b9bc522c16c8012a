/*
 * Turns play time into a frame index and draws that frame. advanceTime() adds seconds and derives
 * the index from the total, while setCurrentFrame() and setFps() work backwards and set the time
 * to the start of the current frame. play() rewinds first only when the last run reached its end.
 */
#include "platform/display/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Painter.h"

namespace platform::display {

namespace {
// Frame times are sums of many small steps: keep an exact boundary a boundary.
constexpr double kEdge = 1e-9;
}  // namespace

FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : frames_(std::move(textures)), fps_(std::isfinite(fps) && fps > 0 ? fps : 12) {
    if (!frames_.empty() && frames_[0]) {
        width_ = frames_[0]->width();
        height_ = frames_[0]->height();
    }
}

void FrameAnimation::play() {
    if (ended_) setCurrentFrame(0);
    playing_ = !frames_.empty();
}

void FrameAnimation::pause() {
    playing_ = false;
}

void FrameAnimation::stop() {
    playing_ = false;
}

void FrameAnimation::setFps(double fps) {
    if (!(std::isfinite(fps) && fps > 0)) return;
    fps_ = fps;
    timeSec_ = current_ / fps_;
}

void FrameAnimation::setCurrentFrame(int frame) {
    current_ = frames_.empty() ? 0 : std::clamp(frame, 0, numFrames() - 1);
    timeSec_ = current_ / fps_;
    ended_ = false;
}

void FrameAnimation::advanceTime(double seconds) {
    if (!playing_ || !(seconds > 0)) return;
    const double total = numFrames() / fps_;
    timeSec_ += seconds;
    if (timeSec_ + kEdge >= total) {
        if (loop_) {
            // Ten steps of 0.1 s add up to slightly less than 1; the edge makes them complete a 1
            // s loop, and the time restarts at about 0. A real excess past the end carries over
            // into the next round.
            timeSec_ = std::fmod(timeSec_ + kEdge, total) - kEdge;
            if (timeSec_ < 0) timeSec_ = 0;
        } else {
            timeSec_ = total;
            current_ = numFrames() - 1;
            playing_ = false;
            ended_ = true;
            // The state is final before the event goes out, so a listener may call play() or pick
            // a frame, and the return leaves its choice intact.
            dispatchEvent(Event(COMPLETE));
            return;
        }
    }
    // At rates below 1 the edge can lift the index to numFrames, hence the upper limit.
    current_ = std::min(numFrames() - 1, static_cast<int>(std::floor(timeSec_ * fps_ + kEdge)));
}

void FrameAnimation::render(Painter& painter, double parentAlpha) {
    if (frames_.empty() || !frames_[current_]) return;
    painter.drawTexture(*frames_[current_], localBounds(), color_, parentAlpha * alpha());
}

}  // namespace platform::display
