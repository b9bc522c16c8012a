#pragma once
// PopUpTransition: a pop-up zooms in about its centre, from scale 0.1 to 1
// with the easing "easeIn", over `duration` ms (300 by default); an outgoing
// view, when one is given, shrinks from 1 to 0 linearly about its own pivot.
// The navigator opens pop-ups without an outgoing view, so the screen beneath
// stays as it is.
//
// The zoom waits for its turn on the deferred-call queue (callAsync: the next
// 10 ms tick when nothing else is queued):
//   | edge                  | the pop-up view                                          |
//   |-----------------------|----------------------------------------------------------|
//   | play()                | shown on top at scale 0.1 and alpha 0.01 (its alpha kept)|
//   | the queued start runs | pivots at half its width and height, moved by them so it |
//   |                       | stays in place, its alpha back; the zoom starts          |
//   | the zoom completes    | the steps of ParallelTransition; then moved back, pivots |
//   |                       | 0, scale 1 (the outgoing view's too)                     |
//   | end()                 | completes at once, also before the start (which then     |
//   |                       | does nothing); the view is put back the same way         |
// The size read at the start is the view's explicit size when its rules set
// one (scaling does not change it).
#include "framework/gaming/transitions/ParallelTransition.h"

namespace corvath::gaming::transitions {

class PopUpTransition : public ParallelTransition {
public:
    PopUpTransition(std::string trigger, std::string fromState, std::string toState, double duration = 300);

protected:
    void playParallel() override;
    virtual void startAnimation();
    void restoreViews() override;

private:
    double toViewAlpha = 1;
    bool waitingStart_ = false;  // the incoming view is small and nearly transparent
    bool moved_ = false;         // the incoming view stands moved by its pivots
    double pivotX_ = 0, pivotY_ = 0;
};

}  // namespace corvath::gaming::transitions
