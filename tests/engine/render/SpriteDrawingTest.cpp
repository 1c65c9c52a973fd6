// Sprites as drawn: flips, 9-slicing, tiling, masks, split-screen viewports, render targets,
// missing textures and PNG round trips.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"

namespace rendertest {
namespace {

using engine::Image;
using engine::Rgba8;

// 100 x 100: left half red, right half green.
engine::SpritePtr HalfAndHalf(engine::RenderDevice& device) {
  Image img(100, 100, kRed);
  img.FillRect(50, 0, 50, 100, kGreen);
  return engine::Sprite::WholeTexture(engine::Texture::FromImage(device, img, "halves"));
}

TEST_F(RenderTest, FlipXAndNegativeScaleMirrorAboutThePivot) {
  MakeCamera();
  auto sprite = HalfAndHalf(device());
  auto& r = Place(sprite, {0, 0, 0});
  Image img = Render();
  EXPECT_EQ(img.at(60, 100), kRed);
  EXPECT_EQ(img.at(140, 100), kGreen);
  r.flipX = true;
  img = Render();
  EXPECT_EQ(img.at(60, 100), kGreen);
  EXPECT_EQ(img.at(140, 100), kRed);
  r.flipX = false;
  r.transform().SetLocalScale({-1, 1, 1});
  img = Render();
  EXPECT_EQ(img.at(60, 100), kGreen);
  EXPECT_EQ(img.at(140, 100), kRed);
  // Off-centre pivot: flipping swings the sprite to the other side of the object.
  r.transform().SetLocalScale({1, 1, 1});
  r.sprite = engine::Sprite::WithPivot(*sprite, {0, 0.5f});
  EXPECT_EQ(Render().at(125, 100), kRed);  // the sprite spans x 100..200
  r.flipX = true;
  img = Render();
  EXPECT_EQ(img.at(125, 100), kBlack);
  EXPECT_EQ(img.at(75, 100), kRed);  // mirrored to x 0..100: red now next to the pivot
  EXPECT_EQ(img.at(25, 100), kGreen);
}

TEST_F(RenderTest, FlipYAndQuarterTurnsPutTheHalvesWhereExpected) {
  MakeCamera();
  auto& r = Place(HalfAndHalf(device()), {0, 0, 0});
  r.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise: left goes down
  Image img = Render();
  EXPECT_EQ(img.at(100, 140), kRed);
  EXPECT_EQ(img.at(100, 60), kGreen);
  r.transform().SetLocalEulerAngles({0, 0, 0});
  Image top(100, 100, kRed);
  top.FillRect(0, 50, 100, 50, kGreen);  // top half red, bottom half green
  r.sprite = engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), top, "top"));
  r.flipY = true;
  r.color = engine::Color{1, 1, 1, 1};
  img = Render();
  EXPECT_EQ(img.at(100, 60), kGreen);
  EXPECT_EQ(img.at(100, 140), kRed);
}

TEST_F(RenderTest, SlicedKeepsTheBorderThicknessAndStretchesTheMiddle) {
  MakeCamera();
  // 30 x 30: a 10-pixel blue frame around red.
  Image img(30, 30, kBlue);
  img.FillRect(10, 10, 10, 10, kRed);
  auto base = engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), img, "frame"));
  auto& r = Place(engine::Sprite::WithBorder(*base, {10, 10, 10, 10}), {0, 0, 0});
  r.drawMode = engine::SpriteDrawMode::Sliced;
  r.size = {1.6f, 1.2f};  // 160 x 120 pixels around the centre: x 20..180, y 40..160
  const Image out = Render();
  EXPECT_EQ(out.at(25, 100), kBlue);   // inside the 10-pixel left border
  EXPECT_EQ(out.at(35, 100), kRed);    // the centre, stretched
  EXPECT_EQ(out.at(175, 100), kBlue);  // right border
  EXPECT_EQ(out.at(100, 45), kBlue);   // top border
  EXPECT_EQ(out.at(100, 155), kBlue);  // bottom border
  EXPECT_EQ(out.at(15, 100), kBlack);  // outside
  EXPECT_EQ(r.bounds().width, 1.6f);
}

TEST_F(RenderTest, TiledRepeatsAndCutsTheLastTile) {
  MakeCamera();
  // 20 x 20 texture: top half green, bottom half red; pivot at the bottom (a long-note body).
  Image img(20, 20, kGreen);
  img.FillRect(0, 10, 20, 10, kRed);
  auto sprite = engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), img, "stripe"), {0.5f, 0});
  auto& r = Place(sprite, {0, -1, 0});  // bottom of the view
  r.drawMode = engine::SpriteDrawMode::Tiled;
  r.size = {0.2f, 0.5f};  // 50 pixels high: tiles at 0..20, 20..40, 40..50 from the bottom
  const Image out = Render();
  EXPECT_EQ(out.at(100, 195), kRed);    // first tile, lower half
  EXPECT_EQ(out.at(100, 185), kGreen);  // first tile, upper half
  EXPECT_EQ(out.at(100, 175), kRed);    // second tile
  EXPECT_EQ(out.at(100, 155), kRed);    // the cut third tile keeps its lower half
  EXPECT_EQ(out.at(100, 145), kBlack);  // past the length
}

TEST_F(RenderTest, MasksShowInsideAndOutsideHalves) {
  MakeCamera();
  auto& inside = Place(Solid(kRed, 200, 200), {0, 0, 0});
  inside.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
  auto& outside = Place(Solid(kGreen, 200, 200), {0, 0, 0});
  outside.maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
  auto& maskObj = scene().Create("Mask");
  maskObj.transform().SetLocalPosition({0, 0.5f, 0});
  maskObj.AddComponent<engine::SpriteMask>().size = {2, 1};  // the top half of the view
  const Image out = Render();
  EXPECT_EQ(out.at(100, 50), kRed);
  EXPECT_EQ(out.at(100, 150), kGreen);
  EXPECT_EQ(out.at(5, 5), kRed);
  EXPECT_EQ(out.at(195, 195), kGreen);
  // Without any mask, inside shows nothing and outside everything.
  maskObj.SetActive(false);
  EXPECT_EQ(Render().at(100, 50), kGreen);
}

TEST_F(RenderTest, TwoCamerasSplitTheScreen) {
  auto& top = MakeCamera(engine::Color{0, 0, 1, 1});
  top.rect = {0, 0, 1, 0.5f};
  auto& bottom = MakeCamera(engine::Color{0, 1, 0, 1});
  bottom.rect = {0, 0.5f, 1, 0.5f};
  bottom.cullingMask = 0;  // sees nothing
  auto& r = Place(Solid(kRed, 20, 20), {0, 0, 0});
  r.gameObject().layer = 0;
  const Image out = Render();
  EXPECT_EQ(out.at(10, 10), kBlue);
  EXPECT_EQ(out.at(10, 190), kGreen);
  EXPECT_EQ(out.at(100, 50), kRed);  // the top half's centre shows the sprite
  EXPECT_EQ(out.at(100, 150), kGreen);
}

TEST_F(RenderTest, CameraDrawsIntoARenderTexture) {
  engine::RenderTexture target(device(), 50, 50);
  ASSERT_TRUE(target.ok());
  auto& cam = MakeCamera(engine::Color{0, 0, 1, 1});
  cam.targetTexture = target.texture();
  Place(Solid(kRed, 50, 50), {0, 0, 0});
  const Image screen = Render();
  EXPECT_EQ(screen.at(100, 100), kBlack);  // nothing reached the output
  const Image tex = target.Read();
  ASSERT_EQ(tex.width(), 50);
  EXPECT_EQ(tex.at(25, 25), kRed);  // 2 units high in 50 pixels: the sprite fills half
  EXPECT_EQ(tex.at(2, 2), kBlue);
}

TEST_F(RenderTest, MissingTextureDrawsTheCheckerAndIsLoggedOnce) {
  MakeCamera();
  LogCapture log;
  auto t1 = rs().textures().Get("no/such/picture.png");
  auto t2 = rs().textures().Get("no/such/picture.png");
  ASSERT_TRUE(t1);
  EXPECT_TRUE(t1->placeholder());
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(rs().textures().Find("no/such/picture.png"), nullptr);
  auto& r = Place(engine::Sprite::WholeTexture(t1), {0, 0, 0});
  r.transform().SetLocalScale({10, 10, 1});  // 16 pixels -> 160 on screen: cells of 40
  const Image out = Render();
  const Rgba8 magenta{255, 0, 255, 255};
  EXPECT_EQ(out.at(30, 30), magenta);
  EXPECT_EQ(out.at(70, 30), kBlack);
  EXPECT_EQ(out.at(70, 70), magenta);
  Render();
  EXPECT_EQ(log.Count("no/such/picture.png"), 1);
}

TEST_F(RenderTest, TexturesComeFromPngBytesAndFilesThroughTheCache) {
  Image img(3, 2, kRed);
  img.set(2, 1, {10, 20, 30, 128});
  const auto png = img.EncodePng();
  ASSERT_FALSE(png.empty());
  auto decoded = Image::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->at(2, 1), (Rgba8{10, 20, 30, 128}));
  EXPECT_FALSE(Image::Decode(std::vector<uint8_t>{1, 2, 3, 4}));

  const auto dir = std::filesystem::temp_directory_path() / "render-cache-test";
  ASSERT_TRUE(img.SavePng(dir / "pic.png"));
  engine::TextureCache cache(device(), {dir});
  auto t = cache.Get("pic.png");
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->placeholder());
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(cache.Get("pic.png"), t);
  t.reset();
  EXPECT_EQ(cache.ReleaseUnused(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, TexturesOutlivingTheirDeviceAreHarmless) {
  engine::TexturePtr survivor;
  {
    engine::SurfaceCanvas other(10, 10);
    survivor = engine::Texture::FromImage(other.device(), Image(4, 4, kRed), "orphan");
    ASSERT_TRUE(survivor);
  }
  survivor.reset();  // must not touch the freed renderer (ASan would tell)
  SUCCEED();
}

}  // namespace
}  // namespace rendertest
