/*
 * Checks how an XML atlas description becomes sprites, and how one frame is cut out of its sheet.
 * The parsing tests hand inline XML and an unpainted texture to SpriteSheet::FromXml, then look at
 * the rects, pivots, names and animation groups that come back. The cutting tests write a real
 * picture and its description to a temporary folder, fetch single frames through a TextureCache,
 * and compare both their numbers and their rendered pixels with a sheet parsed from the same text
 * over the picture in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace rendertest {
namespace {

using engine::SpriteSheet;

class SheetTest : public ::testing::Test {
 protected:
  // The image is never painted, because these tests look at numbers and not at colours. Its width
  // and height do matter: entries are checked against them, and the height is what turns y upside
  // down.
  engine::TexturePtr Tex(int w, int h) { return engine::Texture::FromImage(canvas_.device(), engine::Image(w, h), "t"); }
  // Supplies the device the textures are made on. As a fixture member it outlives the sheets,
  // which are locals of the test bodies.
  engine::SurfaceCanvas canvas_{8, 8};
};

TEST_F(SheetTest, RectsTurnBottomUpAndThePivotSitsAtTheBottomCentre) {
  auto sheet = SpriteSheet::FromXml(Tex(256, 512), R"(<TextureAtlas>
      <SubTexture name="a0" x="0" y="0" width="50" height="100"/>
      <SubTexture name="a1" x="60" y="400" width="40" height="112"/>
    </TextureAtlas>)");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->sprites().size(), 2u);
  const engine::Sprite& a0 = *sheet->sprites()[0];
  EXPECT_EQ(a0.rect, (engine::Rect{0, 412, 50, 100}));  // 512 - 0 - 100
  EXPECT_EQ(a0.pivot, (engine::Vec2{0.5f, 0}));
  EXPECT_FLOAT_EQ(a0.pixelsPerUnit, 100);
  // Size is in units, the rect divided by pixelsPerUnit: 50 / 100 and 100 / 100.
  EXPECT_EQ(a0.size(), (engine::Vec2{0.5f, 1.0f}));
  EXPECT_EQ(a0.name, "a0");
  // Flipped, the second entry ends at the very bottom: 512 - 400 - 112 = 0.
  EXPECT_EQ(sheet->sprites()[1]->rect, (engine::Rect{60, 0, 40, 112}));
  // SDL's source rectangle is back in top-down pixels.
  const SDL_FRect src = a0.sourceRect();
  EXPECT_EQ(src.y, 0);
  EXPECT_EQ(src.h, 100);
}

TEST_F(SheetTest, TrimmedFramesKeepTheUntrimmedPivot) {
  // The picture is 40 x 80, cut from a 100 x 100 frame, 10 pixels in from the left and 5
  // from the top: the frame's bottom centre is 40 pixels right of the picture's left edge
  // and 15 pixels below its bottom.
  auto sheet = SpriteSheet::FromXml(Tex(128, 128), R"(<a><SubTexture name="t" x="0" y="0" width="40" height="80"
      frameX="-10" frameY="-5" frameWidth="100" frameHeight="100"/></a>)");
  ASSERT_TRUE(sheet);
  const engine::Sprite& s = *sheet->Find("t");
  // The pivot is a share of the picture's own size and may lie outside 0 to 1. Across it is (100 /
  // 2 - 10) / 40 = 1; upwards it is -(100 - 5 - 80) / 80 = -0.1875. Multiplying by the size gives
  // pixels again.
  EXPECT_FLOAT_EQ(s.pivot.x * 40, 40);
  EXPECT_FLOAT_EQ(s.pivot.y * 80, -15);
}

TEST_F(SheetTest, FramesAtOnePositionShareTheFirstSprite) {
  auto sheet = SpriteSheet::FromXml(Tex(256, 256), R"(<TextureAtlas>
      <SubTexture name="idle0" x="10.7" y="20" width="30" height="30"/>
      <SubTexture name="idle1" x="10.2" y="20.9" width="99" height="99"/>
      <SubTexture name="idle2" x="50" y="20" width="30" height="30"/>
    </TextureAtlas>)");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->sprites().size(), 2u);  // one per whole-pixel position
  // Positions are cut down to whole pixels, not rounded: 10.7 and 10.2 both give 10, and 20 and
  // 20.9 both give 20. Rounding to nearest would give 11 and 10 and make two sprites.
  EXPECT_EQ(sheet->Find("idle0"), sheet->Find("idle1"));
  // The entry that comes first decides the size; the 99 x 99 of idle1 is ignored.
  EXPECT_EQ(sheet->Find("idle1")->rect.width, 30);
  const auto anim = sheet->Animation("idle");
  ASSERT_EQ(anim.size(), 3u);  // the animation still has three frames
  EXPECT_EQ(anim[0], anim[1]);
  EXPECT_NE(anim[1], anim[2]);
}

TEST_F(SheetTest, BadEntriesAreSkippedAndTheRestKept) {
  struct Case {
    const char* what;
    const char* entry;
  };
  // The texture below is 64 x 64, so 60 + 10 = 70 and 60 + 5 = 65 both run over. The "not a
  // number" entry has the letter O after the 1, so a parser that stops at the first odd character
  // would read it as 1 and wrongly accept it.
  const Case cases[] = {
      {"zero size", R"(<SubTexture name="bad" x="0" y="0" width="0" height="10"/>)"},
      {"no size", R"(<SubTexture name="bad" x="0" y="0"/>)"},
      {"past the right edge", R"(<SubTexture name="bad" x="60" y="0" width="10" height="10"/>)"},
      {"past the bottom", R"(<SubTexture name="bad" x="0" y="60" width="10" height="5"/>)"},
      {"negative x", R"(<SubTexture name="bad" x="-1" y="0" width="10" height="10"/>)"},
      {"not a number", R"(<SubTexture name="bad" x="1O" y="0" width="10" height="10"/>)"},
      {"comma decimal", R"(<SubTexture name="bad" x="1,5" y="0" width="10" height="10"/>)"},
      {"infinite", R"(<SubTexture name="bad" x="0" y="0" width="inf" height="10"/>)"},
      // Positions no texture has: skipped before they would be turned into whole numbers.
      {"x 1e30", R"(<SubTexture name="bad" x="1e30" y="0" width="10" height="10"/>)"},
      {"x -1e30", R"(<SubTexture name="bad" x="-1e30" y="0" width="10" height="10"/>)"},
      {"y 1e30", R"(<SubTexture name="bad" x="0" y="1e30" width="10" height="10"/>)"},
      {"y -1e30", R"(<SubTexture name="bad" x="0" y="-1e30" width="10" height="10"/>)"},
      {"x NaN", R"(<SubTexture name="bad" x="NaN" y="0" width="10" height="10"/>)"},
      {"y infinity", R"(<SubTexture name="bad" x="0" y="infinity" width="10" height="10"/>)"},
      {"x -infinity", R"(<SubTexture name="bad" x="-inf" y="0" width="10" height="10"/>)"},
  };
  for (const Case& c : cases) {
    // The good entry follows the bad one, so a parser that gave up at the bad entry would lose it
    // too.
    const std::string xml = std::string("<TextureAtlas>") + c.entry +
                            R"(<SubTexture name="good" x="20" y="20" width="10" height="10"/></TextureAtlas>)";
    auto sheet = SpriteSheet::FromXml(Tex(64, 64), xml);
    ASSERT_TRUE(sheet) << c.what;
    EXPECT_EQ(sheet->Find("bad"), nullptr) << c.what;
    ASSERT_NE(sheet->Find("good"), nullptr) << c.what;
    // Catches a bad entry that left a sprite behind without being reachable by name.
    EXPECT_EQ(sheet->sprites().size(), 1u) << c.what;
  }
  // A frame exactly at the texture's edge is inside.
  auto edge = SpriteSheet::FromXml(Tex(64, 64), R"(<a><SubTexture name="e" x="54" y="54" width="10" height="10"/></a>)");
  ASSERT_TRUE(edge);
  EXPECT_NE(edge->Find("e"), nullptr);
}

TEST_F(SheetTest, MalformedXmlIsAnErrorAndAnEmptyDescriptionIsEmpty) {
  // The text ends inside a tag, so this is broken XML and not merely a bad entry: the whole sheet
  // fails, with a message in error.
  auto bad = SpriteSheet::FromXml(Tex(8, 8), "<TextureAtlas><SubTexture name=\"a\"");
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.error.find("malformed"), std::string::npos);
  auto empty = SpriteSheet::FromXml(Tex(8, 8), "<TextureAtlas imagePath=\"x.png\"></TextureAtlas>");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->sprites().empty());
  // SubTexture elements anywhere in the document count.
  auto nested = SpriteSheet::FromXml(Tex(8, 8), R"(<r><g><SubTexture name="n" x="0" y="0" width="8" height="8"/></g></r>)");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->sprites().size(), 1u);
}

TEST_F(SheetTest, AnimationsGroupByPrefixInFrameNumberOrder) {
  auto sheet = SpriteSheet::FromXml(Tex(100, 10), R"(<a>
      <SubTexture name="run0002" x="20" y="0" width="10" height="10"/>
      <SubTexture name="run0000" x="0" y="0" width="10" height="10"/>
      <SubTexture name="run0001" x="10" y="0" width="10" height="10"/>
      <SubTexture name="jump 10" x="30" y="0" width="10" height="10"/>
      <SubTexture name="jump 9" x="40" y="0" width="10" height="10"/>
      <SubTexture name="icon" x="50" y="0" width="10" height="10"/>
    </a>)");
  ASSERT_TRUE(sheet);
  const auto run = sheet->Animation("run");
  ASSERT_EQ(run.size(), 3u);
  EXPECT_EQ(run[0]->name, "run0000");
  EXPECT_EQ(run[2]->name, "run0002");
  // Only the digits are taken off, so the prefix keeps its trailing space. Frame 9 comes before 10
  // because the numbers are compared; as text "jump 10" would sort first.
  const auto jump = sheet->Animation("jump ");
  ASSERT_EQ(jump.size(), 2u);
  EXPECT_EQ(jump[0]->name, "jump 9");
  // A name without digits at its end is its own prefix, an animation of one frame.
  EXPECT_EQ(sheet->Animation("icon").size(), 1u);
  EXPECT_TRUE(sheet->Animation("walk").empty());
  EXPECT_EQ(SpriteSheet::PrefixOf("idle_07"), "idle_");
  // Taking the digits off would leave nothing here, so the whole name stays the prefix.
  EXPECT_EQ(SpriteSheet::PrefixOf("123"), "123");
  EXPECT_EQ(sheet->frameNames().front(), "run0002");  // document order
}

// A frame cut from its sheet on its own (CutFrame) is the sheet's frame in a small texture: the
// same rect size, pivot and pixels per unit, and drawn turned and enlarged it covers the same
// screen pixels with the same colours as the sheet's sprite; the whole sheet is never loaded.
class CutFrameTest : public RenderTest {
 public:
  static constexpr int kSheetW = 256, kSheetH = 256;
  // The process id keeps test processes running at the same time out of each other's folder.
  CutFrameTest() : dir_(std::filesystem::temp_directory_path() / ("cut-frame-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    // Every pixel of the sheet differs from its neighbours, so a frame drawn from a pixel off
    // shows it.
    engine::Image sheet(kSheetW, kSheetH);
    // 5 and 3 are odd, so x * 5 and y * 3 cut to 8 bits take 256 different values over 256 columns
    // and rows: red and green together name one pixel. A larger sheet would repeat them. Alpha
    // stays between 128 and 255, so no pixel is invisible.
    for (int y = 0; y < kSheetH; ++y)
      for (int x = 0; x < kSheetW; ++x)
        sheet.set(x, y, {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3), static_cast<uint8_t>((x * 7 + y * 13) & 255),
                         static_cast<uint8_t>(128 + (x + y) % 128)});
    // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(sheet.SavePng(dir_ / "sheet.png"));
    picture_ = sheet;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test reads it.
    std::ofstream(dir_ / "sheet.xml") << kXml;
  }
  ~CutFrameTest() override { std::filesystem::remove_all(dir_); }

  // The frames cover the awkward places: "corner" touches the sheet's top left and "edge" its
  // bottom right (242 + 14 and 232 + 24 are both 256), where there are no neighbouring pixels to
  // take along.
  static constexpr const char* kXml = R"(<TextureAtlas>
      <SubTexture name="inner" x="20" y="10" width="17" height="13"/>
      <SubTexture name="corner" x="0" y="0" width="12" height="9"/>
      <SubTexture name="trimmed" x="30" y="25" width="10" height="11" frameX="-3" frameY="-2" frameWidth="16" frameHeight="16"/>
      <SubTexture name="ring" x="128" y="100" width="121" height="126"/>
      <SubTexture name="edge" x="242" y="232" width="14" height="24"/>
    </TextureAtlas>)";

  /// The screen with `sprite` alone on it, turned and enlarged as the loading spinner is.
  engine::Image Draw(engine::SpritePtr sprite) {
    auto& r = Place(std::move(sprite), {0.1f, -0.05f, 0});
    r.transform().SetLocalEulerAngles({0, 0, 33});
    r.transform().SetLocalScale({scale_, scale_, 1});
    engine::Image shot = Render();
    // Removed once the shot is taken, so that the next Draw shows its own sprite alone.
    world().Destroy(&r.gameObject());
    Step();
    return shot;
  }

  std::filesystem::path dir_;
  engine::Image picture_;
  // Set for each frame before drawing and used for both shots: "corner", 12 x 9, gets 180 / 12 =
  // 15 and is drawn 180 pixels wide.
  float scale_ = 1;
};

TEST_F(CutFrameTest, ACutFrameIsTheSheetsFrameInATextureOfItsOwn) {
  MakeCamera({0.1f, 0.2f, 0.3f, 1});
  engine::TextureCache cache(device(), {dir_});
  // Built straight from the picture in memory and not through the cache, so the cache's counts
  // below tell of the cuts alone.
  auto whole = SpriteSheet::FromXml(engine::Texture::FromImage(device(), picture_, "sheet"), kXml, "sheet");
  ASSERT_TRUE(whole);
  for (const char* frame : {"inner", "corner", "trimmed", "ring", "edge"}) {
    SCOPED_TRACE(frame);
    const engine::SpritePtr cut = SpriteSheet::CutFrame(cache, "sheet.png", "sheet.xml", frame);
    const engine::SpritePtr sheets = whole->Find(frame);
    ASSERT_TRUE(cut && sheets);
    scale_ = 180.0f / std::max(sheets->rect.width, sheets->rect.height);  // most of the screen
    // Sizes only: the cut's rect lies elsewhere, in a texture of its own.
    EXPECT_EQ(cut->rect.width, sheets->rect.width);
    EXPECT_EQ(cut->rect.height, sheets->rect.height);
    EXPECT_EQ(cut->pivot, sheets->pivot);
    EXPECT_EQ(cut->pixelsPerUnit, sheets->pixelsPerUnit);
    EXPECT_EQ(cut->name, frame);
    // The frame and a pixel around it, no more than the next powers of two.
    EXPECT_LE(cut->texture->width(), std::bit_ceil(static_cast<unsigned>(sheets->rect.width) + 2));
    EXPECT_LE(cut->texture->height(), std::bit_ceil(static_cast<unsigned>(sheets->rect.height) + 2));
    // "ring" just meets this limit: 121 + 2 and 126 + 2 both go up to 128, and 128 x 128 is a
    // quarter of 256 x 256.
    EXPECT_LE(cut->texture->width() * cut->texture->height(), kSheetW * kSheetH / 4);
    const engine::Image a = Draw(sheets), b = Draw(cut);
    int differing = 0, drawn = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        differing += a.at(x, y) != b.at(x, y);
        // The top left pixel stands for the background.
        drawn += a.at(x, y) != a.at(0, 0);
      }
    // Without this, two empty screens would pass as equal.
    EXPECT_GT(drawn, 400) << "the frame shows";
    EXPECT_EQ(differing, 0);
  }
  EXPECT_FALSE(cache.Contains("sheet.png")) << "the whole sheet is never loaded";
  // One decode for each of the five frames.
  EXPECT_EQ(cache.decodeCount(), 5u);
}

TEST_F(CutFrameTest, NoFrameOrNoDescriptionCutsNothing) {
  engine::TextureCache cache(device(), {dir_});
  EXPECT_FALSE(SpriteSheet::CutFrame(cache, "sheet.png", "sheet.xml", "absent"));
  EXPECT_FALSE(SpriteSheet::CutFrame(cache, "sheet.png", "missing.xml", "inner"));
  EXPECT_FALSE(SpriteSheet::CutFrame(cache, "missing.png", "sheet.xml", "inner"));
  // FrameCutName takes the description's text, not its path, and answers an unknown frame with an
  // empty name.
  EXPECT_EQ(SpriteSheet::FrameCutName("sheet.png", kXml, "absent"), "");
  // The failed cuts leave no texture behind in the cache, not even a placeholder.
  EXPECT_EQ(cache.liveTextures(), 0u);
}

}  // namespace
}  // namespace rendertest
