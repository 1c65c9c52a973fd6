// Draw order: sorting layer, then order in layer, then submission; perspective views draw
// far to near. Rendered headless to a surface and checked by pixel.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ShapeRenderers.h"

namespace rendertest {
namespace {

using engine::Rgba8;

TEST_F(RenderTest, OverlapShowsTheSpriteSortedLast) {
  struct Case {
    const char* what;
    int layerA, orderA, layerB, orderB;
    bool bOnTop;
  };
  // A is always submitted first.
  const Case cases[] = {
      {"same layer and order: submission", 0, 0, 0, 0, true},
      {"higher order wins", 0, 5, 0, 1, false},
      {"higher order wins (b)", 0, 1, 0, 2, true},
      {"layer beats order", 100, -50, 0, 50, false},
      {"layer beats order (b)", -100, 50, 0, -50, true},
      {"negative orders", 0, -1, 0, -2, false},
  };
  for (const Case& c : cases) {
    engine::Engine::Get().world().ReplaceActiveScene("case");
    MakeCamera();
    Place(Solid(kRed), {-0.25f, 0, 0}, c.layerA, c.orderA);
    Place(Solid(kGreen), {0.25f, 0, 0}, c.layerB, c.orderB);
    const engine::Image img = Render();
    // Overlap of the two 100-pixel squares is x 75..125; only A covers x 60, only B x 140.
    EXPECT_EQ(img.at(100, 100), c.bOnTop ? kGreen : kRed) << c.what;
    EXPECT_EQ(img.at(60, 100), kRed) << c.what;
    EXPECT_EQ(img.at(140, 100), kGreen) << c.what;
    EXPECT_EQ(img.at(10, 10), kBlack) << c.what;
  }
}

TEST_F(RenderTest, TintsAndSortingWithinOneTextureStayOneBatch) {
  MakeCamera();
  auto sprite = Solid({255, 255, 255, 255}, 10, 10);
  for (int i = 0; i < 50; ++i) {
    auto& r = Place(sprite, {-0.9f + i * 0.035f, 0, 0}, 0, (i * 7) % 5);
    r.color = engine::Color{i / 50.0f, 1, 1, 1};
  }
  Render();
  EXPECT_EQ(rs().lastStats().items, 50);
  EXPECT_EQ(rs().lastStats().batches, 1);
}

TEST_F(RenderTest, InterleavedTexturesBreakBatchesOnlyWhereTheyAlternate) {
  MakeCamera();
  auto a = Solid(kRed, 10, 10), b = Solid(kGreen, 10, 10);
  for (int i = 0; i < 4; ++i) Place(i % 2 ? b : a, {0, 0, 0}, 0, i);  // a b a b
  Render();
  EXPECT_EQ(rs().lastStats().batches, 4);
}

TEST_F(RenderTest, TintKeepsAlphaAndMultipliesTheTexture) {
  MakeCamera();
  auto& r = Place(Solid({255, 255, 255, 255}), {0, 0, 0});
  r.color = engine::Color{1, 0, 0, 1};
  r.SetColorKeepAlpha({0, 0, 1, 0.2f});
  EXPECT_FLOAT_EQ(r.alpha(), 1.0f);
  EXPECT_EQ(Render().at(100, 100), kBlue);
  r.SetAlpha(0.5f);
  const Rgba8 half = Render().at(100, 100);
  EXPECT_NEAR(half.b, 128, 2);
  EXPECT_EQ(half.r, 0);
}

TEST_F(RenderTest, PerspectiveDrawsFarBeforeNear) {
  auto& cam = MakeCamera();
  cam.orthographic = false;
  cam.fieldOfView = 90;
  // The near quad is submitted first; depth still puts it on top.
  auto& nearQuad = scene().Create("near").AddComponent<engine::QuadRenderer>();
  nearQuad.color = engine::Color{0, 1, 0, 1};
  nearQuad.transform().SetLocalPosition({0, 0, -5});
  auto& farQuad = scene().Create("far").AddComponent<engine::QuadRenderer>();
  farQuad.color = engine::Color{1, 0, 0, 1};
  farQuad.SetRect(20, 20);
  farQuad.transform().SetLocalPosition({0, 0, 10});
  // Behind the camera: dropped, not drawn mirrored.
  auto& behind = scene().Create("behind").AddComponent<engine::QuadRenderer>();
  behind.color = engine::Color{0, 0, 1, 1};
  behind.SetRect(50, 50);
  behind.transform().SetLocalPosition({0, 0, -20});
  const engine::Image img = Render();
  EXPECT_EQ(img.at(100, 100), kGreen);  // 1 unit at distance 5: 20 pixels wide
  EXPECT_EQ(img.at(100, 80), kRed);     // outside the near quad, inside the far one
}

TEST_F(RenderTest, LayersACameraDoesNotSeeAreNotDrawn) {
  auto& cam = MakeCamera();
  cam.cullingMask = ~(1u << 5);
  auto& r = Place(Solid(kRed), {0, 0, 0});
  r.gameObject().layer = 5;
  EXPECT_EQ(Render().at(100, 100), kBlack);
  r.gameObject().layer = 0;
  EXPECT_EQ(Render().at(100, 100), kRed);
  r.SetEnabled(false);
  EXPECT_EQ(Render().at(100, 100), kBlack);
}

}  // namespace
}  // namespace rendertest
