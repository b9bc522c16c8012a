/*
 * Parses small documents with parseXml and reads them through the result, which tests false and
 * carries an error text when parsing fails. Line breaks in attributes, malformed input and the
 * round trip of doubles are covered.
 */
#include "platform/runtime/Xml.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace platform::runtime;

TEST(Xml, KeepsLineBreaksInsideAttributeValues) {
    // Standard XML attribute normalisation would turn these breaks into spaces; here CR LF becomes
    // a single \n and the breaks survive.
    auto xml = parseXml("<strings>\r\n<str key=\"credits\" value=\"one\r\ntwo\nthree\"/></strings>");
    ASSERT_TRUE(xml) << xml.error;
    auto str = xml.root().find_child_by_attribute("str", "key", "credits");
    EXPECT_STREQ(str.attribute("value").as_string(), "one\ntwo\nthree");
}

TEST(Xml, AFailedParseIsDetectedWithTheParsersDescription) {
    for (const char* bad : {"<a><b></a>", "", "not xml", "<a attr='1></a>"}) {
        SCOPED_TRACE(bad);
        auto xml = parseXml(bad);
        EXPECT_FALSE(xml);
        EXPECT_FALSE(xml.error.empty());
        EXPECT_FALSE(xml.root());
    }
}

TEST(Xml, ARewrittenAttributeReadsBackAsTheSameDouble) {
    // 0.1 + 0.2 is 0.30000000000000004, which needs 17 significant digits in the saved text to
    // read back equal.
    for (double v : {40.25, 62.5 * 0.78125, 0.1 + 0.2, 1.0 / 3.0}) {
        SCOPED_TRACE(v);
        auto xml = parseXml("<TextureAtlas><SubTexture name=\"a\" x=\"1\"/></TextureAtlas>");
        ASSERT_TRUE(xml);
        auto x = xml.root().child("SubTexture").attribute("x");
        x.set_value(v);
        std::ostringstream out;
        xml.document->save(out);
        auto again = parseXml(out.str());
        ASSERT_TRUE(again);
        EXPECT_EQ(again.root().child("SubTexture").attribute("x").as_double(), v);
    }
}
