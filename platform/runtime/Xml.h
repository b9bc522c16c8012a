#pragma once
// The XML reader: pugixml used directly. parseXml keeps line breaks typed
// inside attribute values (no whitespace conversion of attributes) and turns
// line ends into "\n". A failure gives no document and the parser's
// description with its offset. Attributes rewritten with set_value(double)
// keep 17 significant digits, so they read back as the same double.
//   auto xml = parseXml(text);
//   if (!xml) { trace("bad layout: " + xml.error); return; }
//   for (auto sub : xml.root().children("SubTexture")) ...
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform::runtime {

struct ParsedXml {
    std::optional<pugi::xml_document> document;
    std::string error;  // empty on success

    explicit operator bool() const { return document.has_value(); }
    // The document element (an empty node without a document).
    pugi::xml_node root() const { return document ? document->document_element() : pugi::xml_node(); }
};

ParsedXml parseXml(std::string_view text);

}  // namespace platform::runtime
