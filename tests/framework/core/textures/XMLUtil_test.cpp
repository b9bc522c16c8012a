/*
 * Checks the scaling of coordinates inside texture atlas and skeleton XML, which is done in place
 * on a parsed document. Each test parses a literal, runs one adjustment and then compares either
 * the printed text or the attributes read back. The two adjustments differ in reach: the atlas one
 * touches only SubTexture elements directly below the root, the skeleton one goes down through
 * every level below it.
 */
#include "framework/core/textures/XMLUtil.h"

#include <gtest/gtest.h>

#include <sstream>

namespace emberlith::core::textures {
namespace {

pugi::xml_document parse(const char* text) {
    pugi::xml_document doc;
    // A parse error is reported as a failed expectation, but the document is still returned and
    // the test goes on.
    EXPECT_TRUE(doc.load_string(text));
    return doc;
}

std::string textOf(const pugi::xml_document& doc) {
    std::ostringstream out;
    // Printing starts at the root element in raw format, so the result has no indentation or line
    // breaks and can be compared as one string.
    doc.document_element().print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XMLUtil, AtlasEntriesAreScaledWherePresentAndLeftAloneElsewhere) {
    auto doc = parse(R"(<!-- made by a packer -->
        <TextureAtlas imagePath="a.png">
            <SubTexture name="A" x="0" y="0" width="80" height="80"/>
            <SubTexture name="B" x="80.5" y="4" width="80" height="80" frameX="-2" frameY="-1" frameWidth="84" frameHeight="82"/>
            <SubTexture name="C" x="oops" y=" 8" width="80" height="80"/>
            <Other x="100"/>
            <Group><SubTexture name="D" x="100"/></Group>
        </TextureAtlas>)");
    // At 0.5 an x of 80.5 becomes 40.25 and is not rounded, and " 8" is read as 8 despite the
    // space. The text "oops" is no number and stays as it is, as do the Other element and the
    // SubTexture nested in Group.
    XMLUtil::adjustAtlasXML(doc, 0.5);
    EXPECT_EQ(
        textOf(doc),
        "<TextureAtlas imagePath=\"a.png\">"
        "<SubTexture name=\"A\" x=\"0\" y=\"0\" width=\"40\" height=\"40\"/>"
        "<SubTexture name=\"B\" x=\"40.25\" y=\"2\" width=\"40\" height=\"40\" frameX=\"-1\" frameY=\"-0.5\" "
        "frameWidth=\"42\" frameHeight=\"41\"/>"
        "<SubTexture name=\"C\" x=\"oops\" y=\"4\" width=\"40\" height=\"40\"/>"
        "<Other x=\"100\"/>"
        "<Group><SubTexture name=\"D\" x=\"100\"/></Group>"
        "</TextureAtlas>");
}

TEST(XMLUtil, SkeletonValuesAreScaledAtEveryDepthBelowTheRoot) {
    auto doc = parse(
        R"(<skeleton name="s" x="10"><bone x="10" y="20" pX="2" pY="4" z="7"><d x="62.5"/></bone></skeleton>)");
    // The root keeps its own x of 10, while the bone's x becomes 10 * 0.78125 = 7.8125 and the
    // nested 62.5 becomes 48.828125. The attribute z is not a scaled one and stays 7.
    XMLUtil::adjustArmatureXML(doc, 0.78125);
    EXPECT_EQ(textOf(doc),
              "<skeleton name=\"s\" x=\"10\"><bone x=\"7.8125\" y=\"15.625\" pX=\"1.5625\" pY=\"3.125\" "
              "z=\"7\"><d x=\"48.828125\"/></bone></skeleton>");
}

TEST(XMLUtil, AScaledValueReadsBackAsTheSameNumber) {
    auto doc = parse(R"(<a><SubTexture x="0.1" width="1e-3"/></a>)");
    XMLUtil::adjustAtlasXML(doc, 0.3);
    auto sub = doc.document_element().child("SubTexture");
    // Exact equality is meant here: the number must be written with enough digits to read back as
    // the same double.
    EXPECT_EQ(sub.attribute("x").as_double(), 0.1 * 0.3);
    EXPECT_EQ(sub.attribute("width").as_double(), 1e-3 * 0.3);
}

}  // namespace
}  // namespace emberlith::core::textures
