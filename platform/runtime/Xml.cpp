/*
 * Parses UTF-8 text into a pugixml document or an error text; nodes belong to the returned
 * document and are valid only while it lives.
 */
#include "platform/runtime/Xml.h"

namespace platform::runtime {

ParsedXml parseXml(std::string_view text) {
    ParsedXml out;
    pugi::xml_document doc;
    const unsigned flags = (pugi::parse_default & ~pugi::parse_wconv_attribute) | pugi::parse_eol;
    const auto result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    // Text without a root element also fails here.
    if (!result) {
        out.error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return out;
    }
    out.document.emplace(std::move(doc));
    return out;
}

}  // namespace platform::runtime
