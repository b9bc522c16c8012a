/*
 * Turns a list of movie paths into one ReelLoader each and leaves layout, drawing and building to
 * AtlasLoader.
 */
#include "framework/core/textures/AtlasReelLoader.h"

#include "framework/core/textures/ReelLoader.h"

namespace emberlith::core::textures {

namespace {
// Each source's id is its base name, because AtlasLoader looks up the layout entry by it.
// "a/run.gif" and "b/run.gif" both become "run" and so share one entry.
std::vector<std::shared_ptr<ITextureLoader>> sourcesOf(const std::vector<std::string>& paths, bool autoScale,
                                                       bool checkPolicyFile) {
    std::vector<std::shared_ptr<ITextureLoader>> sources;
    for (const std::string& path : paths)
        sources.push_back(std::make_shared<ReelLoader>(
            AtlasReelLoader::baseName(path), path,
            DrawingOptions{.autoScale = autoScale, .checkPolicyFile = checkPolicyFile}));
    return sources;
}
}  // namespace

AtlasReelLoader::AtlasReelLoader(std::string id, const std::vector<std::string>& paths, std::string xmlPath,
                                 bool autoScale, bool checkPolicyFile)
    : AtlasLoader(std::move(id), sourcesOf(paths, autoScale, checkPolicyFile), std::move(xmlPath),
                  autoScale) {}

std::string AtlasReelLoader::baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    std::string_view file = slash == path.npos ? path : path.substr(slash + 1);
    // Without a dot, find gives npos and the whole file name is kept; a name that starts with a
    // dot gives an empty string.
    return std::string(file.substr(0, file.find('.')));
}

}  // namespace emberlith::core::textures
