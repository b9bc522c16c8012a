#pragma once
// AtlasReelLoader: an atlas whose sources are movie files (ReelLoader), each
// drawn whole as it first shows, at the layout entry named by the file's base
// name: the part after the last "/" up to the first "." ("a/intro.big.gif"
// gives "intro"). A single source is drawn at the sheet's origin.
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/textures/AtlasLoader.h"

namespace emberlith::core::textures {

class AtlasReelLoader : public AtlasLoader {
public:
    AtlasReelLoader(std::string id, const std::vector<std::string>& paths, std::string xmlPath,
                    bool autoScale = true, bool checkPolicyFile = false);

    static std::string baseName(std::string_view path);
};

}  // namespace emberlith::core::textures
