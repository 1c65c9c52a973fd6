// Canvas scale factors for the game's reference size on common screens.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Vec2;
using engine::ui::CanvasScaler;

// Match 0 takes the width ratio and match 1 the height ratio. Expected values are computed from
// the reference size, so the table still holds if that constant changes.
TEST(CanvasScalerTest, MatchWidthOrHeightTable) {
  struct Case {
    Vec2 screen;
    float match;
    float expected;
  };
  const Vec2 ref = CanvasScaler::kReferenceResolution;
  const Case cases[] = {
      {{1080, 2400}, 0, 1080 / ref.x},
      {{1080, 2400}, 1, 2400 / ref.y},
      {{1536, 2048}, 0, 1536 / ref.x},
      {{1536, 2048}, 1, 2048 / ref.y},
      {{1080, 1920}, 0, 1080 / ref.x},
      {{1080, 1920}, 1, 1920 / ref.y},
      // Halfway is the geometric mean of the two.
      {{1080, 2400}, 0.5f, std::sqrt((1080 / ref.x) * (2400 / ref.y))},
  };
  // One scaler serves all the cases, so ScaleFor has to use the current match value on each call.
  CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // 1080 x 1920 has the reference's aspect ratio: both matches agree.
  EXPECT_NEAR(engine::ui::ScreenScaleFactor({1080, 1920}, ref, 0), engine::ui::ScreenScaleFactor({1080, 1920}, ref, 1), 1e-3);
}

// A zero screen width, a zero reference size or a negative constant factor falls back to a scale
// of 1. Physical size divides the dots per inch by 72: 144 gives 2, and leaving the argument out
// gives 96 / 72, about 1.33.
TEST(CanvasScalerTest, DegenerateSizesGiveOne) {
  EXPECT_EQ(engine::ui::ScreenScaleFactor({0, 960}, CanvasScaler::kReferenceResolution, 0), 1);
  EXPECT_EQ(engine::ui::ScreenScaleFactor({540, 960}, {0, 0}, 1), 1);
  CanvasScaler constant;
  constant.uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
  constant.scaleFactor = -2;
  EXPECT_EQ(constant.ScaleFor({540, 960}), 1);
  CanvasScaler physical;
  physical.uiScaleMode = engine::ui::ScaleMode::ConstantPhysicalSize;
  EXPECT_NEAR(physical.ScaleFor({540, 960}, 144), 2.0f, 1e-6);
  EXPECT_NEAR(physical.ScaleFor({540, 960}), 96 / 72.0f, 1e-6);
}

// Adds nothing to UiTest; it gives these tests a suite name of their own.
class CanvasTest : public uitest::UiTest {};

TEST_F(CanvasTest, ScaledCanvasSizeAndSortedDrawOrder) {
  ui().SetScreenSizeOverride(Vec2{1080, 1920});
  auto& top = engine::ui::CreateCanvas("Top", 5, 0);
  auto& below = engine::ui::CreateCanvas("Below", -1, 1);
  ui().Layout();
  // A canvas measures its size in units of pixels divided by scale: 1080 / 1.6875 = 640 wide and
  // 1920 / 1.6875 = 1137.78 high.
  EXPECT_NEAR(top.scaleFactor(), 1080 / 640.0f, 1e-4);
  EXPECT_NEAR(top.size().x, 640, 0.01);
  EXPECT_NEAR(below.size().y, 1137.7778, 0.01);
  const auto order = ui().canvases();
  // The two canvases made here plus one that was there before. The list runs from the lowest
  // sorting order to the highest, whatever the order of creation.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], &below);
  EXPECT_EQ(order[2], &top);
  // An inactive canvas drops out of the list at once, without another layout.
  top.gameObject().SetActive(false);
  EXPECT_EQ(ui().canvases().size(), 2u);
}

// Screen y runs downward, so the viewport of a 540 x 960 output is x 270, y 0, 270 x 480. The
// 20-unit corner sits on its bottom edge, with its top at 480 - 20 = 460.
TEST_F(CanvasTest, CameraCanvasCoversTheCameraViewport) {
  auto& cam = engine::CreateObject("Camera").AddComponent<engine::Camera>();
  cam.SetOutputSize(540, 960);
  cam.rect = {0.5f, 0, 0.5f, 0.5f};  // the top-right quarter
  auto& c = engine::CreateObject("World UI").AddComponent<engine::ui::Canvas>();
  c.renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  c.worldCamera = &cam;
  auto& corner = engine::ui::CreateRect(c.gameObject(), "Corner");
  corner.Place({0, 0}, {20, 20}, {}, {0, 0});  // the canvas's bottom-left corner
  ui().Layout();
  EXPECT_EQ(c.pixelRect(), (engine::Rect{270, 0, 270, 480}));
  EXPECT_EQ(corner.screenRect(), (engine::Rect{270, 460, 20, 20}));
  // Without its camera it covers the screen.
  engine::Destroy(&cam.gameObject());
  Step();
  ui().Layout();
  EXPECT_EQ(c.pixelRect(), (engine::Rect{0, 0, 540, 960}));
}

}  // namespace
