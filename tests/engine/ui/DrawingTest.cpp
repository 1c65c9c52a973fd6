// What the canvases put on screen: fills, masks (nested), group alpha, canvas order, turned
// elements, and text textures that are rebuilt only when the text's pixels change.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Mask.h"

namespace {

using namespace engine::ui;
using engine::Color;
using engine::Rgba8;
using engine::Vec2;

class DrawingTest : public uitest::UiTest {
 public:
  DrawingTest() : surface_(540, 960) {}
  engine::Image Draw() {
    SDL_SetRenderDrawColor(surface_.device().sdl(), 0, 0, 0, 255);
    SDL_RenderClear(surface_.device().sdl());
    ui().Draw(surface_.device());
    return surface_.Read();
  }
  Image& Solid(engine::GameObject& parent, Vec2 offset, Vec2 size, Color c) {
    Image& img = CreatePanel(parent, "Solid", c, 0);
    img.rectTransform().Place({0.5f, 0.5f}, size, offset);
    return img;
  }
  static bool Lit(const engine::Image& img, Vec2 canvas) {
    const Vec2 p = Screen(canvas);
    const Rgba8 px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    return px.r > 128 || px.g > 128 || px.b > 128;
  }
  static bool Red(const engine::Image& img, Vec2 canvas) {
    const Vec2 p = Screen(canvas);
    const Rgba8 px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    return px.r > 200 && px.g < 60 && px.b < 60;
  }
  engine::SurfaceCanvas surface_;
};

TEST_F(DrawingTest, FilledImagesShowTheirShare) {
  Image& h = Solid(root(), {0, 200}, {200, 40}, Color::white());
  h.type = ImageType::Filled;
  h.SetFillAmount(0.5f);
  Image& v = Solid(root(), {0, 0}, {40, 200}, Color::white());
  v.type = ImageType::Filled;
  v.fillMethod = FillMethod::Vertical;
  v.SetFillAmount(0.25f);
  Image& r = Solid(root(), {0, -200}, {100, 100}, Color::white());
  r.type = ImageType::Filled;
  r.fillMethod = FillMethod::Radial360;
  r.fillOrigin = 2;  // from the top, clockwise
  r.SetFillAmount(0.25f);
  const engine::Image img = Draw();
  EXPECT_TRUE(Lit(img, {-50, 200}));
  EXPECT_FALSE(Lit(img, {50, 200}));
  EXPECT_TRUE(Lit(img, {0, -80}));  // the bottom quarter
  EXPECT_FALSE(Lit(img, {0, 0}));
  EXPECT_TRUE(Lit(img, {30, -170}));   // the top-right quarter
  EXPECT_FALSE(Lit(img, {-30, -170}));
  EXPECT_FALSE(Lit(img, {30, -230}));
  h.SetFillAmount(0);
  EXPECT_FALSE(Lit(Draw(), {-50, 200}));
}

TEST_F(DrawingTest, NestedMasksClipDrawingAndTouches) {
  Image& outer = Solid(root(), {0, 0}, {200, 200}, Color::black());
  outer.gameObject().AddComponent<Mask>().showMaskGraphic = false;
  Image& inner = Solid(outer.gameObject(), {50, 0}, {200, 100}, Color::black());
  inner.gameObject().AddComponent<Mask>().showMaskGraphic = false;
  Image& content = Solid(inner.gameObject(), {0, 0}, {600, 600}, Color::white());
  Button& b = content.gameObject().AddComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  const engine::Image img = Draw();
  EXPECT_TRUE(Lit(img, {50, 0}));      // inside both
  EXPECT_FALSE(Lit(img, {-80, 0}));    // inside the outer only
  EXPECT_FALSE(Lit(img, {120, 0}));    // inside the inner only
  EXPECT_FALSE(Lit(img, {50, 80}));    // above the inner
  Tap(1, Screen({120, 0}));
  EXPECT_EQ(clicks, 0);
  Tap(1, Screen({50, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DrawingTest, GroupAlphaAndCanvasOrder) {
  Image& a = Solid(root(), {0, 0}, {100, 100}, Color::white());
  auto& group = a.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  engine::Image img = Draw();
  const Vec2 p = Screen({0, 0});
  EXPECT_NEAR(img.at(static_cast<int>(p.x), static_cast<int>(p.y)).r, 128, 2);
  // A canvas of higher sorting order draws over it, a lower one under it.
  auto& top = engine::CreateObject("Top").AddComponent<Canvas>();
  RectOf(top.gameObject());
  top.sortingOrder = 3;
  Solid(top.gameObject(), {0, 0}, {100, 100}, Color{1, 0, 0, 1});
  img = Draw();
  EXPECT_EQ(img.at(static_cast<int>(p.x), static_cast<int>(p.y)), (Rgba8{255, 0, 0, 255}));
  top.sortingOrder = -3;
  img = Draw();
  EXPECT_NEAR(img.at(static_cast<int>(p.x), static_cast<int>(p.y)).g, 128, 2);
}

TEST_F(DrawingTest, TurnedElementsDrawAndTakeTouchesWhereTheyAreTurnedTo) {
  // A long bar standing upright, with a marker at its top end.
  Image& bar = Solid(root(), {0, 0}, {40, 300}, Color::white());
  Image& tip = Solid(bar.gameObject(), {0, 130}, {40, 40}, Color{1, 0, 0, 1});
  Button& button = tip.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  engine::Image img = Draw();
  EXPECT_TRUE(Lit(img, {0, 100}));
  EXPECT_FALSE(Lit(img, {100, 0}));
  // A quarter turn clockwise (negative degrees) lays it along x, the marker on the right.
  bar.transform().SetLocalEulerAngles({0, 0, -90});
  img = Draw();
  EXPECT_FALSE(Lit(img, {0, 100}));
  EXPECT_FALSE(Lit(img, {0, -100}));
  EXPECT_TRUE(Lit(img, {100, 0}));
  EXPECT_TRUE(Lit(img, {-100, 0}));
  EXPECT_TRUE(Red(img, {130, 0})) << "children turn with their parent";
  Tap(1, Screen({0, 130}));
  EXPECT_EQ(clicks, 0) << "the marker has left the top";
  Tap(1, Screen({130, 0}));
  EXPECT_EQ(clicks, 1);
  // Counter-clockwise for positive degrees, about the element's own pivot, and a child's
  // turn adds to its parent's: the marker turned back upright draws the same square.
  bar.transform().SetLocalEulerAngles({0, 0, 90});
  tip.transform().SetLocalEulerAngles({0, 0, 45});
  img = Draw();
  EXPECT_TRUE(Red(img, {-130, 0}));
  EXPECT_FALSE(Red(img, {-130 + 17, 17})) << "the marker is turned a further 45 degrees: its corner is gone";
  EXPECT_TRUE(Lit(img, {-130 + 17, 17})) << "the bar under it shows there";
  EXPECT_TRUE(Red(img, {-130 + 26, 0})) << "the diamond's point reaches 28 units out";
  EXPECT_TRUE(Red(img, {-130, -26}));
}

TEST_F(DrawingTest, TextTexturesRebuildOnlyWhenThePixelsChange) {
  Text& t = CreateText(root(), "Score", "Score 100", 30, TextAnchor::MiddleCenter);
  t.rectTransform().Place({0.5f, 0.5f}, {300, 60});
  Draw();
  Draw();
  EXPECT_EQ(t.textureBuilds(), 1);
  const uint64_t before = ui().stats().textureUploads;
  t.SetText("Score 100");  // the same text
  t.SetColor(Color{1, 0, 0, 0.5f});  // plain text takes its colour from vertex colours
  Draw();
  EXPECT_EQ(t.textureBuilds(), 1);
  t.SetText("Score 200");
  Draw();
  EXPECT_EQ(t.textureBuilds(), 2);
  t.rectTransform().SetSizeDelta({200, 60});  // a new wrap width
  Draw();
  EXPECT_EQ(t.textureBuilds(), 3);
  // With colour tags the base colour is baked in: a colour change rebuilds.
  t.SetText("<color=#00FF00>Score</color> 200");
  Draw();
  t.SetColor(Color::white());
  Draw();
  EXPECT_EQ(t.textureBuilds(), 5);
  EXPECT_EQ(ui().stats().textureUploads - before, 4u);
  // Drawn where it is anchored: the green word lights its pixels.
  const engine::Image img = Draw();
  bool green = false;
  for (int x = 170; x < 370; ++x) {
    const Rgba8 px = img.at(x, 480);
    green = green || (px.g > 150 && px.r < 100);
  }
  EXPECT_TRUE(green);
}

TEST_F(DrawingTest, TextScaledToNothingShowsNothing) {
  engine::GameObject& holder = Solid(root(), {0, 0}, {300, 80}, Color::clear()).gameObject();
  Text& t = CreateText(holder, "Label", "WWWWWWWW", 40, TextAnchor::MiddleCenter, Color::white());
  t.rectTransform().Stretch();
  t.resizeTextForBestFit = true;  // a best-fit label too: its minimum size is no floor here
  t.resizeTextMinSize = 12;
  t.resizeTextMaxSize = 40;
  auto litColumns = [&](const engine::Image& img) {
    int lit = 0;
    for (int x = 0; x < 540; ++x)
      for (int y = 440; y < 520; ++y)
        if (img.at(x, y).r > 128) {
          ++lit;
          break;
        }
    return lit;
  };
  const int full = litColumns(Draw());
  ASSERT_GT(full, 100);
  holder.transform().SetLocalScale({0.5f, 0.5f, 1});
  const int half = litColumns(Draw());
  EXPECT_GT(half, 0);
  EXPECT_LT(half, full * 3 / 4) << "shrinks with its parent";
  holder.transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(litColumns(Draw()), 0);
}

TEST_F(DrawingTest, WrappingBestFitAndPreferredSize) {
  Text& t = CreateText(root(), "Long", "Tiếng Việt: Đường Tình, Chào bạn! Tiếng Việt: Đường Tình", 30);
  t.rectTransform().Place({0.5f, 0.5f}, {200, 400});
  Draw();
  EXPECT_GE(t.block().lines.size(), 3u);
  for (const auto& line : t.block().lines) EXPECT_LE(line.width, 200.5f);
  const Vec2 pref = t.preferredSize();
  EXPECT_GT(pref.x, 400);  // unwrapped
  EXPECT_LT(pref.y, 60);   // one line
  // Best fit: the largest size whose lines fit a small box.
  t.resizeTextForBestFit = true;
  t.resizeTextMinSize = 8;
  t.resizeTextMaxSize = 60;
  t.rectTransform().SetSizeDelta({200, 50});
  Draw();
  EXPECT_LT(t.bestFitSize(), 30);
  EXPECT_GE(t.bestFitSize(), 8);
  EXPECT_LE(t.block().height, 50);
  // A word longer than the line is broken between letters.
  t.resizeTextForBestFit = false;
  t.SetText("Supercalifragilisticexpialidocious");
  t.rectTransform().SetSizeDelta({120, 300});
  Draw();
  EXPECT_GE(t.block().lines.size(), 3u);
  for (const auto& line : t.block().lines) EXPECT_LE(line.width, 120.5f);
}

}  // namespace
