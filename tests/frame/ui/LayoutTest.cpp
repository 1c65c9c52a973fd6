// Canvas helpers, scale matching, screen anchors and UI overlap triggers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/layout/CanvasHelper.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"
#include "frame/ui/layout/ScreenFit.h"
#include "frame/ui/layout/ScreenInfo.h"
#include "frame/ui/layout/UIColliderDetector.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// Runs the layout code against a screen whose size the tests set by hand, then checks the result
// after a few engine frames. The canvas tests resize the screen, step, and read back the scaler's
// match value, the static CanvasHelper events and flags, and the SafeArea child's anchors. The
// world tests put a camera of known extent in the scene and compare positions and scales with
// numbers derived from that extent. The detector tests move boxes together and apart and count how
// often a trigger fires. Components are mostly set up on an inactive object, which is then
// switched on and stepped.
TEST(ScaleMatchTest, TallScreensMatchWidthAndWideOnesHeight) {
  struct Case {
    // A match of 0 follows the width and 1 the height. The portrait cases bracket the switch: 1080
    // x 1920 is 0.5625 wide for its height and still gives 0, while 1536 x 2048 is 0.75 and gives
    // 1. The 0 x 0 case must give 0 although it has no ratio.
    float w, h, match;
  } cases[] = {{1080, 2400, 0}, {1536, 2048, 1}, {1080, 1920, 0}, {540, 960, 0},
               {1920, 1080, 1}, {2048, 1536, 1}, {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CanvasScaleMatchModifier::MatchFor({c.w, c.h}), c.match) << c.w << " x " << c.h;
}

TEST(SafeAnchorsTest, PhoneSafeAreaBecomesAnchorFractions) {
  // The rect is x, y, width, height. The lower anchor is 100 / 2400 = 0.0417 and the upper one
  // (100 + 2200) / 2400 = 0.9583; across, the area spans the full 1080, so the anchors are 0 and
  // 1.
  const SafeAnchors a = SafeAreaAnchors({0, 100, 1080, 2200}, {1080, 2400});
  EXPECT_FLOAT_EQ(a.min.x, 0);
  EXPECT_NEAR(a.min.y, 0.0417f, 1e-4f);
  EXPECT_FLOAT_EQ(a.max.x, 1);
  EXPECT_NEAR(a.max.y, 0.9583f, 1e-4f);
  const SafeAnchors none = SafeAreaAnchors({0, 0, 10, 10}, {0, 0});
  EXPECT_EQ(none.max, (engine::Vec2{1, 1})) << "no canvas size: the whole parent";
}

class LayoutTest : public testsupport::EngineTest {
 protected:
  // The size is set before any canvas exists, so the first helper starts out on 1080 x 1920 and
  // does not take it for a change.
  LayoutTest() : ui_(eng(), nullptr, nullptr, nullptr) { Resize({1080, 1920}); }
  // The provider is global and may hold a lambda that refers to locals of a finished test body, so
  // it is cleared before the next test can call it.
  ~LayoutTest() override { layout::SetSafeAreaProvider(nullptr); }

  void Resize(engine::Vec2 px) { ui_.SetScreenSizeOverride(px); }

  // Builds the canvas while it is inactive, so the optional SafeArea child, the helper and the
  // scale modifier are all in place when the object is first switched on.
  engine::GameObject& MakeScreenCanvas(bool withSafeArea) {
    auto& go = scene().Create("Canvas");
    go.SetActive(false);
    engine::ui::MakeCanvas(go);
    if (withSafeArea) engine::ui::CreateRect(go, "SafeArea").Stretch();
    go.AddComponent<CanvasHelper>();
    go.AddComponent<CanvasScaleMatchModifier>();
    go.SetActive(true);
    return go;
  }

  engine::ui::UiSystem ui_;
};

TEST_F(LayoutTest, ResizingToLandscapeRaisesOneEventAndSwitchesToHeightMatch) {
  int resolution = 0, orientation = 0;
  auto r = CanvasHelper::onResolutionChange.Subscribe([&] { ++resolution; });
  auto o = CanvasHelper::onOrientationChange.Subscribe([&] { ++orientation; });
  auto& canvas = MakeScreenCanvas(true);
  auto& scaler = *canvas.GetComponent<engine::ui::CanvasScaler>();
  // These frames let the helper settle on the starting size; only after that does a resize count
  // as a change.
  Step(3);
  EXPECT_EQ(resolution, 0) << "the starting screen is not a change";
  EXPECT_FALSE(CanvasHelper::isLandscape);
  EXPECT_EQ(scaler.matchWidthOrHeight, 0);
  // This changes both the size and the orientation, yet just the resolution event may fire, while
  // the landscape flag has to follow all the same.
  Resize({2400, 1080});
  Step(3);
  EXPECT_EQ(resolution, 1);
  EXPECT_EQ(orientation, 0) << "the desktop takes the resolution path";
  EXPECT_TRUE(CanvasHelper::isLandscape);
  EXPECT_EQ(scaler.matchWidthOrHeight, 1);
  // Orientation and match are separate decisions: 1536 x 2048 is portrait, so the flag drops, but
  // its ratio of 0.75 keeps the match at 1. The 0.45 of 1080 x 2400 below brings it back to 0.
  Resize({1536, 2048});
  Step();
  EXPECT_EQ(resolution, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape);
  EXPECT_EQ(scaler.matchWidthOrHeight, 1) << "a tablet still matches the height";
  Resize({1080, 2400});
  Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0);
}

TEST_F(LayoutTest, OnlyTheFirstHelperWatchesSoTwoCanvasesRaiseOneEvent) {
  int resolution = 0;
  auto r = CanvasHelper::onResolutionChange.Subscribe([&] { ++resolution; });
  auto& first = MakeScreenCanvas(false);
  auto& second = MakeScreenCanvas(false);
  Step();
  EXPECT_EQ(CanvasHelper::liveCount(), 2u);
  // A square screen has a ratio of 1 and so matches the height. The second canvas must get that
  // value too, although the first helper does the watching.
  Resize({700, 700});
  Step();
  EXPECT_EQ(resolution, 1);
  EXPECT_EQ(second.GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, 1);
  engine::Destroy(&first);
  // The live count is read after a frame, by which time the destroyed helper has to be off the
  // list.
  Step();
  EXPECT_EQ(CanvasHelper::liveCount(), 1u);
  // The counter goes from 1 to 2: a lost watch would leave it at 1, and a double one would make it
  // 3.
  Resize({500, 900});
  Step();
  EXPECT_EQ(resolution, 2) << "the next helper takes over the watch";
}

TEST_F(LayoutTest, SafeAreaChildFollowsTheReportedSafeArea) {
  Resize({1080, 2400});
  engine::Rect safe{0, 100, 1080, 2200};
  // The lambda reads `safe` by reference, so assigning to it later changes the reported area
  // without installing a new provider.
  layout::SetSafeAreaProvider([&] { return safe; });
  auto& canvas = MakeScreenCanvas(true);
  Step();
  auto* area = canvas.GetComponent<CanvasHelper>()->safeArea();
  ASSERT_NE(area, nullptr);
  EXPECT_NEAR(area->anchorMin().y, 0.0417f, 1e-4f);
  EXPECT_NEAR(area->anchorMax().y, 0.9583f, 1e-4f);
  // The screen size stays the same here, so the helper has to notice the new area by itself and
  // not wait for a resize.
  safe = {0, 0, 1080, 2400};
  Step();
  EXPECT_EQ(area->anchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(area->anchorMax(), (engine::Vec2{1, 1})) << "a changed safe area is applied again";
}

TEST_F(LayoutTest, CanvasSizesComeFromTheFirstHelperOrTheWindow) {
  {
    testsupport::LogCapture log;
    // No helper exists yet, so the size comes from the window: 640 wide, and 640 * 1920 / 1080 =
    // 1137.78 high. The fallback also leaves a log line.
    const engine::Vec2 size = CanvasHelper::GetCanvasSize();
    EXPECT_NEAR(size.x, 640, 0.5f);
    EXPECT_NEAR(size.y, 1137.78f, 0.5f);
    EXPECT_TRUE(log.Contains("no canvas helper alive"));
  }
  auto& canvas = MakeScreenCanvas(true);
  // Runs the layout directly, without a frame, so that the rects have sizes to read.
  ui_.Layout();
  const engine::Vec2 size = CanvasHelper::GetCanvasSize();
  EXPECT_NEAR(size.x, 640, 0.5f);
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), canvas.Find("SafeArea")->GetComponent<engine::ui::RectTransform>()->size());
}

TEST_F(LayoutTest, AHelperWithoutSafeAreaChildIsSkipped) {
  auto& canvas = MakeScreenCanvas(false);
  Step();
  EXPECT_EQ(canvas.GetComponent<CanvasHelper>()->safeArea(), nullptr);
  canvas.GetComponent<CanvasHelper>()->ApplySafeArea();  // nothing to place, no crash
  // The helper must not create the missing child on its own.
  EXPECT_EQ(canvas.childCount(), 0u);
}

// ---- World objects against the screen ----

class ScreenFitTest : public testsupport::EngineTest {
 protected:
  ScreenFitTest() {
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();  // 540 x 960, half-height 5: half-width 2.8125
  }
  engine::Camera* camera = nullptr;
};

// The view reaches 2.8125 to each side and 5 up and down. The offset of 0.5 is subtracted at every
// edge: right 2.8125 - 0.5 = 2.3125, left -2.8125 - 0.5 = -3.3125, top 4.5, bottom -5.5. So at the
// left and bottom it pushes the object outwards. A centred axis keeps its own coordinate and
// ignores the offset.
TEST_F(ScreenFitTest, AnchorsPlaceTheObjectAtTheScreenEdgeMinusTheOffset) {
  struct Case {
    ScreenAnchor anchor;
    engine::Vec3 expected;
  } cases[] = {{ScreenAnchor::TOP_RIGHT, {2.3125f, 4.5f, 3}},   {ScreenAnchor::TOP_LEFT, {-3.3125f, 4.5f, 3}},
               {ScreenAnchor::BOTTOM_LEFT, {-3.3125f, -5.5f, 3}}, {ScreenAnchor::BOTTOM_RIGHT, {2.3125f, -5.5f, 3}},
               {ScreenAnchor::TOP_CENTER, {1, 4.5f, 3}},           {ScreenAnchor::BOTTOM_CENTER, {1, -5.5f, 3}},
               {ScreenAnchor::MIDDLE_LEFT, {-3.3125f, 1, 3}},      {ScreenAnchor::MIDDLE_RIGHT, {2.3125f, 1, 3}},
               {ScreenAnchor::MIDDLE_CENTER, {1, 1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    auto& go = scene().Create("Anchored");
    // The start differs from zero on each axis, so a kept coordinate (1 or 3) cannot be mistaken
    // for one reset to the centre.
    go.transform().SetPosition({1, 1, 3});
    auto& place = go.AddComponent<WorldObjectPositionController>();
    place.anchor = c.anchor;
    place.offsetPosition = {0.5f, 0.5f};
    Step();
    const engine::Vec3 p = go.transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_EQ(p.z, 3) << "z kept";
  }
}

// The factor relates the half-width to the left point's distance: 2.8125 / 5.625 = 0.5, which
// takes the scale from 2 to 1. With padding, 2 + 0.8125 is just the half-width, so the scale
// stays. A left point at 0 gives no distance to divide by and must leave the scale alone.
TEST_F(ScreenFitTest, LeftPointFitScalesTheStageSoItsLeftEndMeetsTheEdge) {
  struct Case {
    float leftX, padding, factor;
  } cases[] = {{-2.8125f, 0, 1}, {-5.625f, 0, 0.5f}, {-2, 0.8125f, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftX);
    auto& stage = scene().Create("Stage");
    stage.SetActive(false);
    // The scale goes on before the left point is placed, so that leftX is where the point ends up;
    // scaling afterwards would move it.
    stage.transform().SetLocalScale({2, 2, 2});
    auto& left = scene().Create("Left", &stage);
    left.transform().SetPosition({c.leftX, 0, 0});
    auto& fit = stage.AddComponent<FitLeftPointToScreen>();
    fit.leftPoint = &left;
    fit.padding = c.padding;
    stage.SetActive(true);
    Step();
    EXPECT_NEAR(stage.transform().localScale().x, 2 * c.factor, 1e-4f);
    EXPECT_NEAR(stage.transform().localScale().z, 2 * c.factor, 1e-4f);
  }
}

// ---- Overlap triggers ----

class CountingTrigger final : public DoTrigger {
 public:
  void Trigger() override { ++fired; }
  int fired = 0;
};

class DetectorTest : public testsupport::EngineTest {
 protected:
  struct Detector {
    UIColliderDetector& detector;
    CountingTrigger& trigger;
  };
  // Switches the object off before adding the detector, so its ID, its list and its triggers are
  // filled in before it becomes active and joins the manager's list. The returned references stay
  // valid only while the scene object lives.
  Detector Make(const std::string& id, std::vector<std::string> others, engine::Vec3 at) {
    auto& go = scene().Create(id);
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>();
    auto& trigger = go.AddComponent<CountingTrigger>();
    go.SetActive(false);
    auto& d = go.AddComponent<UIColliderDetector>();
    d.myID = id;
    d.otherIDs = std::move(others);
    d.triggers = {&trigger};
    go.SetActive(true);
    return {d, trigger};
  }
};

TEST_F(DetectorTest, FiresOnFirstOverlapOnlyAndAgainAfterPartingNeverForTheUnlisted) {
  Detector a = Make("A", {"B"}, {0, 0, 0});
  Detector b = Make("B", {}, {5, 0, 0});
  Step(5);
  EXPECT_EQ(a.trigger.fired, 0);
  // The boxes touch at a distance of 1, so 0.5 is a clear overlap. Ten frames of it must still
  // count as one contact.
  b.detector.transform().SetPosition({0.5f, 0, 0});
  Step(10);
  EXPECT_EQ(a.trigger.fired, 1) << "once while they stay together";
  b.detector.transform().SetPosition({1, 0, 0});  // edges touching do not overlap
  Step(3);
  b.detector.transform().SetPosition({0.2f, 0.2f, 0});
  Step(3);
  EXPECT_EQ(a.trigger.fired, 2) << "again after parting";
  EXPECT_EQ(b.trigger.fired, 0) << "B lists nobody";
}

TEST_F(DetectorTest, DisabledDetectorsLeaveTheListAndAreRegisteredOnce) {
  Detector a = Make("A", {"B"}, {0, 0, 0});
  Detector b = Make("B", {"A"}, {0, 0, 0});
  auto* manager = UIColliderDetectorManager::Instance();
  ASSERT_NE(manager, nullptr);
  // Switching A on has already registered it, so this second call must leave the list at two
  // entries.
  manager->RegistorDetector(a.detector);
  EXPECT_EQ(manager->detectors.size(), 2u);
  Step(2);
  EXPECT_EQ(a.trigger.fired, 1);
  EXPECT_EQ(b.trigger.fired, 1) << "both list each other";
  // The list shrinks within this call, with no frame in between.
  b.detector.gameObject().SetActive(false);
  EXPECT_EQ(manager->detectors.size(), 1u);
  // In these frames A has to forget its contact with B; otherwise B's return to the same spot
  // would not fire again.
  Step(2);
  b.detector.gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(a.trigger.fired, 2) << "B came back: a new contact";
}

}  // namespace
}  // namespace game
