#pragma once
// A clip of textures shown one after another at a frame rate (default 12),
// advanced by a juggler: add it to one and play(). Frame k shows from k / fps
// seconds of play time, the index counted from the total time (no drift). Its
// natural size is the first frame's, and every frame is stretched over it;
// the size changes through the scale, like an image.
//
//   state     play()                 advanceTime(t)                   stop() / pause()
//   paused    playing                -                                paused, frame kept
//   playing   -                      frames move; at the end: with    paused, frame kept
//                                    loop, wrap to 0; without, stop
//                                    on the last frame, "complete"
//   ended     playing from frame 0   -                                -
// "complete" is dispatched once per run to the end. Writing currentFrame
// shows that frame and restarts its time (currentFrame = 0 rewinds). An empty
// list, or a null texture in it, draws nothing.
//   auto clip = std::make_shared<FrameAnimation>(frames, 20);
//   juggler.add(clip);
//   clip->play();
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Texture.h"

namespace platform::display {

class FrameAnimation : public DisplayObject, public IAnimatable {
public:
    static constexpr const char* COMPLETE = "complete";

    explicit FrameAnimation(std::vector<std::shared_ptr<Texture>> textures, double fps = 12);

    void play();
    void pause();
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    double fps() const { return fps_; }
    // A rate that is not positive and finite is ignored; the current frame
    // stays and restarts its time.
    void setFps(double fps);
    int currentFrame() const { return current_; }
    // Clamped into [0, numFrames - 1].
    void setCurrentFrame(int frame);
    const std::shared_ptr<Texture>& texture(int frame) const { return frames_.at(frame); }

    // Tint, 0xRRGGBB (white leaves the frames as they are).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    void advanceTime(double seconds) override;
    void render(Painter& painter, double parentAlpha) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    double timeSec_ = 0;  // play time since frame 0 began
    int current_ = 0;
    bool playing_ = false;
    bool loop_ = true;
    bool ended_ = false;
    double width_ = 0, height_ = 0;
    uint32_t color_ = 0xFFFFFF;
};

}  // namespace platform::display
