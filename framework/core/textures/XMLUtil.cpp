/*
 * Multiplies chosen numeric attributes of a parsed XML document by a scale. Each call works on the
 * values it finds, so adjusting one document twice applies the scale twice; a document must be
 * parsed afresh before it is scaled again.
 */
#include "framework/core/textures/XMLUtil.h"

#include <cmath>
#include <cstdlib>

#include "framework/core/textures/TextureUtil.h"

namespace emberlith::core::textures {

pugi::xml_document& XMLUtil::adjustAtlasXML(pugi::xml_document& xml) {
    return adjustAtlasXML(xml, TextureUtil::textureScale());
}

pugi::xml_document& XMLUtil::adjustAtlasXML(pugi::xml_document& xml, double scale) {
    for (pugi::xml_node sub : xml.document_element().children("SubTexture"))
        for (const char* name :
             {"x", "y", "width", "height", "frameX", "frameY", "frameHeight", "frameWidth"})
            adjustValue(sub, name, scale);
    return xml;
}

pugi::xml_document& XMLUtil::adjustArmatureXML(pugi::xml_document& xml) {
    return adjustArmatureXML(xml, TextureUtil::textureScale());
}

pugi::xml_document& XMLUtil::adjustArmatureXML(pugi::xml_document& xml, double scale) {
    struct Walker : pugi::xml_tree_walker {
        double scale;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element)
                for (const char* name : {"x", "y", "pX", "pY"}) adjustValue(node, name, scale);
            // pugixml ends the whole traversal at the first false, so nodes that are not elements
            // must return true as well.
            return true;
        }
    } walker;
    walker.scale = scale;
    xml.document_element().traverse(walker);
    return xml;
}

void XMLUtil::adjustValue(pugi::xml_node element, const char* name, double scale) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return;
    const char* text = attribute.value();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // The whole text must be one finite number: "40.5 " passes because trailing blanks were
    // skipped, "40px" stops at the p and stays as it is, and "inf" parses but is refused.
    if (end == text || *end != '\0' || !std::isfinite(value)) return;
    attribute.set_value(value * scale);
}

}  // namespace emberlith::core::textures
