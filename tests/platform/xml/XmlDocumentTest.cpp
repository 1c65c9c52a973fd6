// XML helpers on a sprite-sheet description: load errors, node selection, attributes with
// defaults, and numbers read the same under a comma-decimal locale.
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"
#include "platform/text/CommaLocale.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// One small sheet feeds most of the tests, which load it from text or from a file, pick nodes with
// XPath and read attributes through the Attr helpers. Its third SubTexture carries the malformed
// numbers, so queries by name separate good reads from fallbacks. Loading returns a result that
// has to be checked before value() is used, while selection and attribute reads report trouble by
// an empty match or the caller's default.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="hero.png">
  <SubTexture name="idle0000" x="0" y="0" width="128" height="140" frameX="-2.5" frameY="0" rotated="true"/>
  <SubTexture name="idle0001" x="130" y="0" width="128" height="140"/>
  <SubTexture name="sing-left0000" x="260" y="0" width="oops" height="1e3" frameX="7,5"/>
  <!-- a comment -->
</TextureAtlas>)";

TEST(XmlDocument, SelectsSpriteFramesAndReadsAttributes) {
  auto doc = XmlDocument::FromText(kSheet, "hero.xml");
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_STREQ(doc.value().root().name(), "TextureAtlas");
  EXPECT_EQ(AttrString(doc.value().root(), "imagePath"), "hero.png");
  const auto frames = doc.value().Select("//SubTexture");
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(AttrString(frames[0], "name"), "idle0000");
  EXPECT_EQ(AttrInt(frames[1], "x", -1), 130);
  EXPECT_EQ(AttrFloat(frames[0], "frameX", 0), -2.5f);
  EXPECT_TRUE(AttrBool(frames[0], "rotated", false));
  EXPECT_FALSE(AttrBool(frames[1], "rotated", false));
  EXPECT_TRUE(HasAttr(frames[0], "frameX"));
  EXPECT_FALSE(HasAttr(frames[1], "frameX"));
  const auto idle = doc.value().Select("//SubTexture[starts-with(@name,'idle')]");
  EXPECT_EQ(idle.size(), 2u);
  EXPECT_EQ(AttrInt(doc.value().SelectOne("//SubTexture[@name='idle0001']"), "width", 0), 128);
  // A query without a match gives an empty node, which tests as false.
  EXPECT_FALSE(doc.value().SelectOne("//Missing"));
}

TEST(XmlDocument, MalformedAttributesGiveTheDefault) {
  auto doc = XmlDocument::FromText(kSheet);
  ASSERT_TRUE(doc);
  const auto bad = doc.value().SelectOne("//SubTexture[@name='sing-left0000']");
  ASSERT_TRUE(bad);
  EXPECT_EQ(AttrInt(bad, "width", -1), -1) << "not a number";
  // The height is 1e3, which is valid text for a floating-point number, but an integer read does
  // not take the exponent form.
  EXPECT_EQ(AttrInt(bad, "height", -1), -1) << "not a whole number";
  EXPECT_EQ(AttrFloat(bad, "frameX", -1), -1.0f) << "a comma is not a decimal mark here";
  EXPECT_EQ(AttrString(bad, "missing", "dflt"), "dflt");
  // Reading from an empty node also gives the default, so the result of SelectOne can be passed
  // straight to a reader.
  EXPECT_EQ(AttrFloat(pugi::xml_node(), "x", 3), 3.0f) << "an empty node";
}

TEST(XmlDocument, LoadErrorsNameThePlaceAndTheReason) {
  struct Row {
    const char* text;
    const char* mentions;
  } rows[] = {
      {"<a><b></a>", "sheet.xml"},
      {"", "sheet.xml"},
      {"<a attr=\"1></a>", "byte"},
      {"just text", "sheet.xml"},
  };
  // The unclosed attribute value must be reported with a byte position; the other rows only have
  // to name the document passed to FromText.
  for (const auto& r : rows) {
    auto doc = XmlDocument::FromText(r.text, "sheet.xml");
    ASSERT_FALSE(doc) << r.text;
    EXPECT_NE(doc.error().find(r.mentions), std::string::npos) << doc.error();
  }
}

TEST(XmlDocument, LoadsFromFileAndReportsMissingFiles) {
  testsupport::TempFolder tmp;
  testsupport::Spit(tmp / "hero.xml", kSheet);
  auto doc = XmlDocument::FromFile(tmp / "hero.xml");
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_EQ(doc.value().Select("//SubTexture").size(), 3u);
  auto missing = XmlDocument::FromFile(tmp / "none.xml");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("none.xml"), std::string::npos);
  // The first 120 characters end inside the first SubTexture tag, so the file exists but cannot be
  // parsed.
  testsupport::Spit(tmp / "cut.xml", std::string(kSheet).substr(0, 120));
  EXPECT_FALSE(XmlDocument::FromFile(tmp / "cut.xml"));
}

TEST(XmlDocument, ABadQueryIsLoggedAndMatchesNothing) {
  auto doc = XmlDocument::FromText(kSheet);
  ASSERT_TRUE(doc);
  // The capture has to exist before the query runs, since the message is logged during Select.
  testsupport::LogCapture log;
  EXPECT_TRUE(doc.value().Select("//SubTexture[").empty());
  EXPECT_TRUE(log.Contains("bad XPath query"));
}

TEST(XmlDocument, NumbersReadTheSameUnderACommaLocale) {
  testsupport::CommaLocale comma;
  auto doc = XmlDocument::FromText(kSheet);
  ASSERT_TRUE(doc);
  EXPECT_EQ(AttrFloat(doc.value().SelectOne("//SubTexture"), "frameX", 0), -2.5f);
  if (!comma.cLocaleActive()) GTEST_SKIP() << "no comma-decimal C locale is installed; the C++ locale row ran";
  // A reader that followed the C locale would take 7,5 as seven and a half; the default shows that
  // the comma is still refused.
  EXPECT_EQ(AttrFloat(doc.value().SelectOne("//SubTexture[@name='sing-left0000']"), "frameX", -1), -1.0f);
}

}  // namespace
}  // namespace platform
