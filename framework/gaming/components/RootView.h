#pragma once
// RootView: the root of the GPU display list, made by the GPU list from its
// factory without arguments. Its children are laid out against the
// application shell (GameGlobals::gameApplication(), whose size follows the
// stage), so a main view added with $width(100)->pct() and
// $height(100)->pct() covers the stage. The root itself is never laid out: its
// parent, the GPU stage, is no visual container. Without a shell (tests of
// the GPU list alone) it keeps the default context over itself.
#include "framework/gaming/components/Sprite.h"

namespace corvath::gaming::components {

class RootView : public Sprite {
public:
    RootView();
};

}  // namespace corvath::gaming::components
