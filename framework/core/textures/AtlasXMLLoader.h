#pragma once
// AtlasXMLLoader: reads an atlas layout file into a document, scaled by the
// texture scale with autoScale (XMLUtil::adjustAtlasXML). Used by AtlasLoader
// only; it makes nothing itself. An unreadable file, or a text that is not
// XML, logs "Loading xml IO error: <reason: path>" and completes without a
// document.
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "framework/core/textures/FileLoad.h"
#include "framework/core/textures/ITextureLoader.h"

namespace emberlith::core::textures {

class AtlasXMLLoader : public ITextureLoader {
public:
    AtlasXMLLoader(std::string id, std::string path, bool autoScale = true);

    TextureKey id() const override { return _id; }
    // The layout, or null before the load, after a failed one and after unload().
    const std::shared_ptr<pugi::xml_document>& xml() const { return _xml; }

    // The target is ignored.
    std::shared_ptr<async::Future> load(const LoadTarget& target = {}) override;
    void unload() override;
    // Makes nothing.
    std::shared_ptr<async::Future> build(TextureBundle& bundle) override;

private:
    std::string _id;
    std::string _path;
    bool _autoScale;
    FileLoad<std::string> _xmlLoader;  // with the load's completer
    std::shared_ptr<pugi::xml_document> _xml;
};

}  // namespace emberlith::core::textures
