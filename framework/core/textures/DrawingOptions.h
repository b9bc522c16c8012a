#pragma once
// How a registered texture is drawn: the trailing arguments of the vector,
// bitmap and movie registrations, in their order.
//   autoScale             draw at the root's texture scale (else at design size)
//   keepStageAspectRatio  crop the drawing to the stage's aspect ratio, placed by
//                         vAlign ("top", "center", "bottom") and hAlign ("left",
//                         "center", "right"); empty means the root's alignment
//   checkPolicyFile       accepted and ignored: packaged files need no
//                         cross-domain policy check
#include <memory>
#include <string>

#include "framework/core/layouts/LayoutContext.h"

namespace emberlith::core::textures {

struct DrawingOptions {
    bool autoScale = true;
    bool keepStageAspectRatio = false;
    std::string vAlign{};
    std::string hAlign{};
    bool checkPolicyFile = false;

    // The cropping context the options ask for, or null without cropping.
    std::shared_ptr<layouts::LayoutContext> layoutContext() const {
        if (!keepStageAspectRatio) return nullptr;
        return std::make_shared<layouts::LayoutContext>(vAlign, hAlign);
    }
};

}  // namespace emberlith::core::textures
