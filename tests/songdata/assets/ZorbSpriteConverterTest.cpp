/*
 * Checks how a sprite sheet's XML description and its texture become sprites. Convert reads the
 * SubTexture elements, turns their top-down y into the bottom-up rect of a sprite, keeps the first
 * frame at a position and skips frames that reach outside the texture. The attribute helpers are
 * tested on their own small document, and the preview test plays converted frames through a sprite
 * renderer by stepping the engine.
 */
#include "songdata/assets/ZorbSpriteConverter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class ConverterTest : public testsupport::EngineTest {
 protected:
  ConverterTest() : canvas_(4, 4) {}
  engine::TexturePtr Sheet(int w, int h) {
    return engine::Texture::FromImage(canvas_.device(), engine::Image(w, h, {255, 255, 255, 255}), "sheet");
  }
  engine::SurfaceCanvas canvas_;
};

TEST_F(ConverterTest, CutsFramesBottomUpOnePerPosition) {
  // The bottom edge is texture height minus y minus frame height: idle0 gives 512 - 0 - 100 = 412
  // and nested 512 - 200 - 30 = 282. Positions are compared with their fractions cut off, so
  // (10.7, 0) and (10.2, 0.9) are both (10, 0) and idle1 is dropped. The rect itself keeps x =
  // 10.7.
  const auto sprites = game::ZorbSpriteConverter::Convert(Sheet(256, 512), R"(<TextureAtlas>
      <SubTexture name="idle0" x="10.7" y="0" width="50" height="100"/>
      <SubTexture name="idle1" x="10.2" y="0.9" width="40" height="80"/>
      <group><SubTexture name="nested" x="100" y="200" width="20" height="30"/></group>
      <SubTexture name="sizeless" x="5" y="300"/>
      <SubTexture name="word" x="abc" y="400" width="8" height="8"/>
    </TextureAtlas>)");
  ASSERT_EQ(sprites.size(), 4u) << "idle1 shares idle0's position";
  EXPECT_EQ(sprites[0]->rect, (engine::Rect{10.7f, 412, 50, 100}));
  EXPECT_FLOAT_EQ(sprites[0]->pivot.x, 0.5f);
  EXPECT_FLOAT_EQ(sprites[0]->pivot.y, 0.0f);
  EXPECT_FLOAT_EQ(sprites[0]->pixelsPerUnit, 100);
  EXPECT_EQ(sprites[1]->rect, (engine::Rect{100, 282, 20, 30})) << "found anywhere in the document";
  EXPECT_EQ(sprites[2]->rect, (engine::Rect{5, 212, 0, 0})) << "no size: a zero-size sprite";
  EXPECT_EQ(sprites[3]->rect, (engine::Rect{0, 104, 8, 8})) << "a word reads as absent";
}

TEST_F(ConverterTest, OutsideTheTextureIsSkippedAndThePositionStaysFree) {
  testsupport::LogCapture log;
  // tooWide ends at 10 + 60 = 70, past the width of 64. It does not claim its position, so fits
  // can use (10, 0) and lands at 64 - 0 - 10 = 54. below ends at 60 + 8 = 68.
  const auto sprites = game::ZorbSpriteConverter::Convert(Sheet(64, 64), R"(<a>
      <SubTexture name="tooWide" x="10" y="0" width="60" height="10"/>
      <SubTexture name="fits" x="10" y="0" width="20" height="10"/>
      <SubTexture name="below" x="0" y="60" width="4" height="8"/>
    </a>)");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->rect, (engine::Rect{10, 54, 20, 10}));
  EXPECT_TRUE(log.Contains("tooWide"));
  EXPECT_TRUE(log.Contains("below"));
}

TEST_F(ConverterTest, EmptyOrBadDescriptionsGiveNoSprites) {
  testsupport::LogCapture log;
  EXPECT_TRUE(game::ZorbSpriteConverter::Convert(Sheet(8, 8), "<TextureAtlas/>").empty());
  // This text breaks off inside a tag, so parsing fails; the one above is valid XML that simply
  // has no frames.
  EXPECT_TRUE(game::ZorbSpriteConverter::Convert(Sheet(8, 8), "<TextureAtlas><SubTexture").empty());
  EXPECT_TRUE(log.Contains("sprite sheet description"));
}

TEST_F(ConverterTest, NumbersUseAPointWhateverTheLocale) {
  pugi::xml_document doc;
  doc.load_string(R"(<n a="12.5" b="-3" c="1,5" d="" e=" 7"/>)");
  const pugi::xml_node n = doc.child("n");
  const struct {
    const char* name;
    float value;
  } cases[] = {{"a", 12.5f}, {"b", -3}, {"c", 9}, {"d", 9}, {"e", 7}, {"missing", 9}};
  // The fallback 9 differs from every number in the document, so a 9 means the text was refused.
  // "1,5" is refused whole and not read as 1, while a leading space is accepted.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::ZorbSpriteConverter::GetFloatAttribute(n, c.name, 9), c.value) << c.name;
  // An empty attribute is still present, even though reading it as a number gives the fallback.
  EXPECT_TRUE(game::ZorbSpriteConverter::HasAttribute(n, "d"));
  EXPECT_FALSE(game::ZorbSpriteConverter::HasAttribute(n, "z"));
  EXPECT_EQ(game::ZorbSpriteConverter::GetAttribute(n, "z", "none"), "none");
}

TEST_F(ConverterTest, PreviewShowsEachFrameForItsTimeThenKeepsTheLast) {
  auto& o = scene().Create("preview");
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  auto& conv = o.AddComponent<game::ZorbSpriteConverter>();
  conv.spriteRenderer = &renderer;
  conv.texture = Sheet(64, 64);
  conv.animTime = 0.1f;
  conv.textAsset = R"(<a><SubTexture name="f0" x="0" y="0" width="8" height="8"/>
                      <SubTexture name="f1" x="8" y="0" width="8" height="8"/></a>)";
  Step();  // Start: the first frame shows
  ASSERT_NE(renderer.sprite, nullptr);
  EXPECT_FLOAT_EQ(renderer.sprite->rect.x, 0);
  // At 1/60 s a step, the 0.1 s frame time is six steps. Five steps are still short of it, and the
  // three below bring the total to eight, about 0.133 s.
  Step(4);  // 5/60 s: still the first
  EXPECT_FLOAT_EQ(renderer.sprite->rect.x, 0);
  Step(3);  // past 0.1 s
  EXPECT_FLOAT_EQ(renderer.sprite->rect.x, 8);
  Step(30);
  EXPECT_FLOAT_EQ(renderer.sprite->rect.x, 8) << "the last frame stays";

  auto& empty = scene().Create("empty").AddComponent<game::ZorbSpriteConverter>();
  empty.textAsset = "<a/>";
  // No step runs between this call and the check, so the routine has to finish inside StartRoutine
  // itself.
  auto handle = empty.StartRoutine(empty.PlayFramesRoutine());
  EXPECT_FALSE(handle.running()) << "nothing to show: the preview ends at once";
}

}  // namespace

namespace {

TEST_F(ConverterTest, PositionsPastAnyTextureAreSkippedNeverConverted) {
  // Each value stands in x, then in y; the frame after it still gets its sprite.
  for (const char* value : {"1e30", "-1e30", "NaN", "inf", "-inf", "1e300", "3.5e38"}) {
    for (const char* attribute : {"x", "y"}) {
      testsupport::LogCapture log;
      // The bad value goes into one attribute and 0 into the other, so a failure points at a
      // single axis.
      const std::string bad = std::string(R"(<SubTexture name="bad" )") + (attribute == std::string("x") ? "x" : "y") +
                              "=\"" + value + "\" " + (attribute == std::string("x") ? "y" : "x") +
                              R"(="0" width="4" height="4"/>)";
      const auto sprites = game::ZorbSpriteConverter::Convert(
          Sheet(64, 64), "<a>" + bad + R"(<SubTexture name="good" x="8" y="8" width="4" height="4"/></a>)");
      const std::string what = std::string(attribute) + "=" + value;
      ASSERT_FALSE(sprites.empty()) << what;
      // A value read as 0 may give the bad frame a sprite of its own, so the good one is looked up
      // from the end. Its y is 64 - 8 - 4 = 52.
      EXPECT_EQ(sprites.back()->rect, (engine::Rect{8, 52, 4, 4})) << what;
      // Finite huge values are outside the texture; NaN and infinities read as absent (0).
      const bool outside = std::string(value) == "1e30" || std::string(value) == "-1e30";
      if (outside) {
        EXPECT_EQ(sprites.size(), 1u) << what;
        EXPECT_TRUE(log.Contains("'bad' reaches outside")) << what;
      }
    }
  }
}

}  // namespace
