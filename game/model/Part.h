#pragma once
// Part: one toy part of a level. x and y are the offset of the part's top-left
// corner from the top-left corner of the toy's 400 x 400 drawing, in its
// design units (the play screen scales them with the shown toy); index is the
// part's place in its level's parts, from 0, and selects its texture in the
// level's part catalogue (index 0 is the toy's first part drawing). Parts are
// compared by identity: a part collected twice in one play is one part.
#include "platform/display/Point.h"

namespace corvath::games::brambletap::model {

class Level;

class Part : public platform::display::Point {
public:
    explicit Part(double x = 0, double y = 0) : Point{x, y} {}

    double index = 0;
    Level* level = nullptr;  // the owning level (not owned); set by Level::addPart
};

}  // namespace corvath::games::brambletap::model
