#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/views/BannerArea.h"
#include "support/EngineFixture.h"

namespace {

using engine::ui::RectTransform;
using game::BannerArea;

// A canvas one unit a pixel, so the canvas is as wide as the screen.
class BannerAreaTest : public testsupport::EngineTest {
 protected:
  BannerAreaTest() : ui_(eng(), nullptr, nullptr, nullptr) {
    ui_.SetScreenSizeOverride(engine::Vec2{1080, 1920});
    canvas_ = &scene().Create("Canvas");
    engine::ui::MakeCanvas(*canvas_);
    auto* scaler = canvas_->GetComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1;
    BannerArea::SetBannerShape(0);
  }
  ~BannerAreaTest() override { BannerArea::SetBannerShape(0); }

  float AreaHeight(const BannerArea& area) const {
    return area.gameObject().GetComponent<RectTransform>()->sizeDelta().y;
  }

  engine::ui::UiSystem ui_;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(BannerAreaTest, TheLiftFollowsTheBannerShapeAndTheCanvasWidth) {
  RectTransform& layer = engine::ui::CreateRect(*canvas_, "Layer");
  layer.Stretch();
  layer.SetOffsetMin({12, 0});
  RectTransform& bar = engine::ui::CreateRect(*canvas_, "Bar");
  bar.Place({0.5f, 0}, {400, 100}, {-30, 80});
  const float barLeft = bar.offsetMin().x;
  BannerArea& area = BannerArea::Create(*canvas_, {&layer, &bar});
  EXPECT_EQ(BannerArea::ins.get(), &area);

  struct Case {
    const char* name;
    engine::Vec2 screen;
    float ratio;
    float lift;
  };
  const Case cases[] = {
      {"50 x 320 px banner on a 1080-unit canvas", {1080, 1920}, 50.f / 320.f, 178.75f},
      {"no banner: the margin alone", {1080, 1920}, 0, 10},
      {"the banner back", {1080, 1920}, 50.f / 320.f, 178.75f},
      {"the window narrowed to 720", {720, 1280}, 50.f / 320.f, 122.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_.SetScreenSizeOverride(c.screen);
    ui_.Layout();
    BannerArea::SetBannerShape(c.ratio);
    Step();
    EXPECT_FLOAT_EQ(area.appliedRatio, c.ratio);
    EXPECT_FLOAT_EQ(area.lift(), c.lift);
    EXPECT_FLOAT_EQ(AreaHeight(area), c.lift);
    EXPECT_FLOAT_EQ(layer.offsetMin().y, c.lift);
    EXPECT_FLOAT_EQ(bar.offsetMin().y, c.lift);
    EXPECT_FLOAT_EQ(layer.offsetMin().x, 12) << "left offsets stay";
    EXPECT_FLOAT_EQ(bar.offsetMin().x, barLeft);
    EXPECT_FLOAT_EQ(layer.offsetMax().y, 0) << "the upper edges stay";
  }
}

TEST_F(BannerAreaTest, TheAreaGoesLastAmongItsSiblingsAndShowsAndHides) {
  engine::GameObject& first = engine::ui::CreateRect(*canvas_, "First").gameObject();
  engine::ui::CreateRect(*canvas_, "Second");
  engine::ui::CreateRect(*canvas_, "Third");
  auto& area = first.AddComponent<BannerArea>();
  EXPECT_EQ(first.GetSiblingIndex(), 2);
  area.Hide();
  EXPECT_FALSE(first.activeSelf());
  BannerArea::SetBannerShape(0.5f);
  Step();
  EXPECT_FLOAT_EQ(area.appliedRatio, 0) << "a hidden area keeps the shape it had when shown";
  area.Show();
  Step();
  EXPECT_FLOAT_EQ(area.appliedRatio, 0.5f);
}

// The lift is worked out when what it depends on changes, and takes effect in the frame of the
// change: a new banner shape at once, a resized window in the layout pass that lays the canvas
// out at its new width (before its elements are placed, so that frame draws the bar above the
// banner), an area shown while a banner is up as it is shown. No frame's update is needed.
TEST_F(BannerAreaTest, TheLiftChangesInTheFrameOfWhatItDependsOn) {
  RectTransform& bar = engine::ui::CreateRect(*canvas_, "Bar");
  bar.Place({0.5f, 0}, {400, 100}, {-30, 80});
  BannerArea& area = BannerArea::Create(*canvas_, {&bar});
  ui_.Layout();
  struct Case {
    const char* name;
    std::function<void()> change;
    float lift;
  };
  const Case cases[] = {
      {"a banner of 50 x 320 px shown", [] { BannerArea::SetBannerShape(50.f / 320.f); }, 178.75f},
      {"the window narrowed to 720, laid out",
       [this] {
         ui_.SetScreenSizeOverride(engine::Vec2{720, 1280});
         ui_.Layout();
       },
       122.5f},
      {"the banner gone while the area is hidden, then shown",
       [&area] {
         area.Hide();
         BannerArea::SetBannerShape(0);
         area.Show();
       },
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_FLOAT_EQ(area.lift(), c.lift);
    EXPECT_FLOAT_EQ(bar.offsetMin().y, c.lift);
  }
}

}  // namespace
