// A frame cut from a sheet for the interface (CutForInterface) draws in an upright image exactly
// as the sheet's own frame does, whatever scale the sheet's folder loads at, from a texture a
// small share of the sheet's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestSupport.h"
#include "engine/render/InterfaceCut.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec2;

// Writes a patterned sheet to a temporary folder, then renders the same frame from the whole sheet
// and from its own cut, and compares the two shots pixel by pixel. The fixture owns the folder and
// an off-screen surface, and Draw turns a sprite and a box size into a picture of that surface.
// The drawing test runs four frames at four scales in three boxes. The other test checks what
// comes back when there is nothing to cut.
class InterfaceCutTest : public uitest::UiTest {
 public:
  // Sides that no scale maps onto whole pixels except at their ends.
  static constexpr int kSheetW = 1031, kSheetH = 797;
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files.
  InterfaceCutTest() : dir_(std::filesystem::temp_directory_path() / ("interface-cut-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "chars");
    // Every pixel differs from its neighbours, so a copy taken from a pixel off shows it.
    engine::Image sheet(kSheetW, kSheetH);
    // One pixel to the right changes red by 5 and one pixel down changes green by 3, both modulo
    // 256.
    for (int y = 0; y < kSheetH; ++y)
      for (int x = 0; x < kSheetW; ++x)
        sheet.set(x, y, {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3), static_cast<uint8_t>((x * 7 + y * 13) & 255), 255});
    // EXPECT rather than ASSERT, because ASSERT returns from the function and gtest does not allow
    // that in a constructor.
    EXPECT_TRUE(sheet.SavePng(dir_ / "chars" / "sheet.png"));
  }
  ~InterfaceCutTest() override { std::filesystem::remove_all(dir_); }

  // Takes one shot of the sprite on black. The surface is shared between shots, so it is cleared
  // first, and the panel is destroyed before returning; otherwise the next shot would also hold
  // this one.
  engine::Image Draw(engine::SpritePtr sprite, Vec2 box) {
    engine::ui::Image& image = engine::ui::CreatePanel(root(), "Frame", engine::Color::white(), 0);
    image.rectTransform().Place({0.5f, 0.5f}, box, {3, -7});
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    SDL_SetRenderDrawColor(surface_.device().sdl(), 0, 0, 0, 255);
    SDL_RenderClear(surface_.device().sdl());
    ui().Draw(surface_.device());
    engine::Image shot = surface_.Read();
    world().Destroy(&image.gameObject());
    Step();
    return shot;
  }

  engine::SurfaceCanvas surface_{540, 960};
  std::filesystem::path dir_;
};

TEST_F(InterfaceCutTest, ACutDrawsUprightAsTheSheetsFrameAtEveryScaleFromASmallTexture) {
  // "icon" is trimmed: 27x124 pixels sit 16 from the left and 15 from the top of a 150x150 frame.
  // "corner" starts at the sheet's origin, and "edge" ends exactly on its far sides: 903 + 128 =
  // 1031 and 669 + 128 = 797.
  static constexpr const char* kXml = R"(<TextureAtlas>
      <SubTexture name="icon" x="997" y="319" width="27" height="124" frameX="-16" frameY="-15" frameWidth="150" frameHeight="150"/>
      <SubTexture name="wide" x="401" y="233" width="139" height="128"/>
      <SubTexture name="corner" x="0" y="0" width="121" height="97"/>
      <SubTexture name="edge" x="903" y="669" width="128" height="128"/>
    </TextureAtlas>)";
  const auto entries = engine::SpriteSheet::ParseEntries(kXml);
  ASSERT_TRUE(entries);
  for (const float scale : {1.0f, 0.85f, 0.6f, 0.4f}) {
    // A new cache for each scale, with the scale set before the first Get, so no texture loaded at
    // another scale is reused.
    engine::TextureCache cache(surface_.device(), {dir_});
    cache.DrawAtScale("chars/", scale);
    auto whole = engine::SpriteSheet::FromXml(cache.Get("chars/sheet.png"), kXml, "sheet");
    ASSERT_TRUE(whole);
    for (const engine::SheetEntry& e : *entries) {
      SCOPED_TRACE(testing::Message() << e.name << " at scale " << scale);
      const std::string name = engine::InterfaceCutName(cache, "chars/sheet.png", e);
      ASSERT_FALSE(name.empty());
      const engine::SpritePtr cut = engine::CutForInterface(cache, "chars/sheet.png", e);
      ASSERT_NE(cut, nullptr);
      EXPECT_EQ(cut->texture, cache.Find(name)) << "the texture fetched ahead under the name";
      // At full scale the limit is 1031 * 797 / 10 = 82170 pixels, while the largest frame,
      // "wide", has 139 * 128 = 17792.
      EXPECT_LT(cut->texture->pixelWidth() * cut->texture->pixelHeight(),
                whole->texture()->pixelWidth() * whole->texture()->pixelHeight() / 10);
      const engine::SpritePtr sheets = whole->Find(e.name);
      ASSERT_NE(sheets, nullptr);
      EXPECT_NEAR(cut->size().x, sheets->size().x, 1e-4f);
      EXPECT_NEAR(cut->size().y, sheets->size().y, 1e-4f);
      EXPECT_NEAR(cut->pivot.x, sheets->pivot.x, 1e-5f);
      EXPECT_NEAR(cut->pivot.y, sheets->pivot.y, 1e-5f);
      // Shrunk into a cell, near its own size, and enlarged.
      for (const Vec2 box : {Vec2{80, 92}, Vec2{141, 127}, Vec2{260, 300}}) {
        SCOPED_TRACE(testing::Message() << "box " << box.x << "x" << box.y);
        const engine::Image want = Draw(sheets, box), got = Draw(cut, box);
        // Mismatches are counted so that a bad cut gives one failure, not up to 540 * 960 of them.
        int differ = 0;
        for (int y = 0; y < want.height(); ++y)
          for (int x = 0; x < want.width(); ++x)
            if (!(want.at(x, y) == got.at(x, y))) ++differ;
        EXPECT_EQ(differ, 0);
      }
    }
  }
}

TEST_F(InterfaceCutTest, AFrameOutsideThePictureOrAMissingPictureCutsNothing) {
  engine::TextureCache cache(surface_.device(), {dir_});
  // Only the right side is out of bounds: 1000 + 40 = 1040 passes 1031, while 700 + 20 = 720 is
  // within 797.
  engine::SheetEntry outside{"outside", 1000, 700, 40, 20};
  engine::SheetEntry inside{"inside", 10, 10, 40, 20};
  EXPECT_TRUE(engine::InterfaceCutName(cache, "chars/sheet.png", outside).empty());
  EXPECT_EQ(engine::CutForInterface(cache, "chars/sheet.png", outside), nullptr);
  EXPECT_TRUE(engine::InterfaceCutName(cache, "chars/none.png", inside).empty());
  EXPECT_EQ(engine::CutForInterface(cache, "chars/none.png", inside), nullptr);
  EXPECT_FALSE(cache.Contains("chars/sheet.png")) << "the whole picture is never loaded";
}

}  // namespace
