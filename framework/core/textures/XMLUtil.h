#pragma once
// XMLUtil: scaling of layout and skeleton documents in place, by the root's
// texture scale unless a scale is given. A value is multiplied only where its
// attribute is present and reads as a number; any other value is left as it
// is (the atlas reports such entries when it reads them). Scaled values are
// written back with 17 significant digits, so they read back exactly.
//   XMLUtil::adjustAtlasXML(layout);    // x 40.5 at scale 0.5 becomes 20.25
#include <pugixml.hpp>

namespace emberlith::core::textures {

class XMLUtil {
public:
    // x, y, width, height, frameX, frameY, frameWidth and frameHeight of every
    // SubTexture child of the document's root element.
    static pugi::xml_document& adjustAtlasXML(pugi::xml_document& xml);
    static pugi::xml_document& adjustAtlasXML(pugi::xml_document& xml, double scale);
    // x, y, pX and pY of every element below the root element, at any depth.
    static pugi::xml_document& adjustArmatureXML(pugi::xml_document& xml);
    static pugi::xml_document& adjustArmatureXML(pugi::xml_document& xml, double scale);

private:
    static void adjustValue(pugi::xml_node element, const char* name, double scale);
};

}  // namespace emberlith::core::textures
