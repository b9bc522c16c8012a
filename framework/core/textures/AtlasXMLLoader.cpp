/*
 * Reads a layout file into an XML document that AtlasLoader fetches through xml(). Both callbacks
 * end in finish(), so a load completes whether or not a document came out, and a null xml() is the
 * only sign of failure.
 */
#include "framework/core/textures/AtlasXMLLoader.h"

#include "framework/core/textures/XMLUtil.h"
#include "framework/core/utils/Log.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Xml.h"

namespace emberlith::core::textures {

AtlasXMLLoader::AtlasXMLLoader(std::string id, std::string path, bool autoScale)
    : _id(std::move(id)), _path(std::move(path)), _autoScale(autoScale) {}

std::shared_ptr<async::Future> AtlasXMLLoader::load(const LoadTarget&) {
    // Drops the old document first, so a failed reload cannot leave a stale layout behind.
    unload();
    return _xmlLoader.start(
        platform::runtime::Files::loadText(_path),
        [this](const std::string& text) {
            auto parsed = platform::runtime::parseXml(text);
            // A text can parse and still have no root element, which would leave no entries to
            // read.
            if (!parsed || !parsed.root()) {
                // A layout that is not XML fails like one that cannot be read.
                const std::string why = parsed ? std::string("No root element") : parsed.error;
                utils::Log::error("Loading xml IO error: {0}", why + ": " + _path);
            } else {
                _xml = std::make_shared<pugi::xml_document>(std::move(*parsed.document));
                // Scaled before finish(), so listeners see only the final numbers.
                if (_autoScale) XMLUtil::adjustAtlasXML(*_xml);
            }
            _xmlLoader.finish();
        },
        [this](const std::string& error) {
            utils::Log::error("Loading xml IO error: {0}", error);
            _xmlLoader.finish();
        });
}

void AtlasXMLLoader::unload() {
    _xmlLoader.cancel();
    _xml = nullptr;
}

std::shared_ptr<async::Future> AtlasXMLLoader::build(TextureBundle&) {
    return nullptr;
}

}  // namespace emberlith::core::textures
