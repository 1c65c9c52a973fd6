// The controller's camera calls on a small stage: a camera, a map with two singers' stand-ins
// and the stage object, on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/controller/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"

namespace {

// The empty Start keeps the controller's own start-up from running, so each test works only with
// the objects the fixture sets.
class QuietController : public game::GameController {
 public:
  void Start() override {}
};

// The camera's size and the map's scale start equal to the controller's base values, 6 and 2. A
// zoom of 0 therefore means the starting picture, and expected values can be worked out from those
// two numbers.
class CameraControllerTest : public testsupport::EngineTest {
 protected:
  CameraControllerTest() {
    gc = &scene().Create("GameController").AddComponent<QuietController>();
    camera = &scene().Create("Camera").AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    stage = &scene().Create("background");
    map = &scene().Create("Map").AddComponent<game::MapData>();
    map->transform().SetLocalScale({2, 2, 1});
    gc->mainCamera = camera;
    gc->background = stage;
    gc->mapData = map;
    gc->baseCameraSize = 6;
    gc->baseMapScale = 2;
  }
  game::GameController* gc = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* stage = nullptr;
  game::MapData* map = nullptr;
};

TEST_F(CameraControllerTest, CameraZoomReachesItsSizeOrLeavesTheCameraAlone) {
  struct Case {
    float zoom;
    float size;
  };
  // The size is 6 / (1 + zoom): 0.4 gives about 4.29 and -0.5 gives 12. The last three zooms are
  // refused, so they must keep the 12 left by the case before them; the order of the rows matters.
  const Case cases[] = {{0.4f, 6 / 1.4f}, {0, 6}, {-0.5f, 12}, {-1, 12}, {-2, 12},
                        {std::numeric_limits<float>::quiet_NaN(), 12}};
  for (const Case& c : cases) {  // each starts from the size the previous one left
    SCOPED_TRACE(c.zoom);
    gc->SetCameraZoom(c.zoom, 0.1f);
    // Enough steps to outlast the 0.1 second zoom, so the check sees its end value.
    Step(20);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
  }
}

TEST_F(CameraControllerTest, MapZoomScalesFromTheBaseAndRefusesNonFiniteZooms) {
  struct Case {
    float zoom;
    float scale;
  };
  // Zooms down to -1 multiply the base of 2 by 1 + zoom, so 1 gives 4 and -1 gives 0. At -2 the
  // base is divided by the distance from -1, which is 1, and the scale is 2. Infinity is refused
  // and leaves that 2 in place.
  const Case cases[] = {{1, 4}, {0, 2}, {-0.5f, 1}, {-1, 0}, {-2, 2},
                        {std::numeric_limits<float>::infinity(), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    gc->SetMapZoom(c.zoom, 0.1f);
    Step(20);
    EXPECT_NEAR(map->transform().localScale().x, c.scale, 1e-4f);
    EXPECT_TRUE(std::isfinite(map->transform().localScale().y));
  }
}

TEST_F(CameraControllerTest, ShakesPutTheirTargetsBackAndSkipEmptySpecs) {
  // Resting places away from the origin show that a shake returns its target to where it was, not
  // to zero.
  map->transform().SetLocalPosition({1, 2, 0});
  camera->transform().SetLocalPosition({0, 0, -10});
  gc->ScreenShake(" 0.2 , 0.5 ", "0.2,0.3", true, true, true);
  Step(3);
  // Read while the shake still runs: without this check, a shake that did nothing would pass the
  // rest of the test.
  const engine::Vec3 moving = map->transform().localPosition();
  EXPECT_TRUE(moving.x != 1 || moving.y != 2);
  // A second shake of the same identity completes the first one (back to its values) first.
  gc->ScreenShakePosition("0.2,0.5", "");
  // Long enough for both shakes to end. Had the second one taken a shaken position as its resting
  // place, the map would not come back to exactly 1, 2.
  Step(30);
  EXPECT_FLOAT_EQ(map->transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(map->transform().localPosition().y, 2);
  EXPECT_FLOAT_EQ(map->transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(map->transform().eulerAngles().z, 0);
  EXPECT_FLOAT_EQ(camera->transform().localPosition().z, -10);
  EXPECT_FLOAT_EQ(camera->transform().localPosition().x, 0);

  // One spec has no strength and the other no duration, so neither may move anything. Two steps
  // are enough, as a wrongly started 0.5 second shake would still be under way.
  gc->ScreenShake("0.5,0", ",0.2", true, true, true);
  Step(2);
  EXPECT_FLOAT_EQ(map->transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(camera->transform().localPosition().x, 0);
}

TEST_F(CameraControllerTest, LockedFocusCentresAndObjectFocusFollowsForItsTime) {
  // Starts off centre, so reaching 0 proves that the lock moved the stage.
  stage->transform().SetPosition({3, 0, 0});
  gc->LockFocusCharacter();
  Step(40);
  EXPECT_NEAR(stage->transform().position().x, 0, 1e-4f);
  // Released so that the lock does not hold the stage during the object focus below.
  gc->UnlockFocusCharacter();

  auto& object = scene().Create("focus");
  object.transform().SetPosition({2, 1, 0});
  gc->SetTimeCameraFocusObject(0.5f);
  gc->FocusObject(&object);
  gc->FocusCharacter(nullptr);  // ignored during an object focus
  Step(40);
  EXPECT_TRUE(gc->isFollowingObject);
  // The stage moves opposite to the object: one at x = 2 is centred by a stage at x = -2.
  EXPECT_NEAR(stage->transform().position().x, -2, 1e-4f);
  // The follow itself is driven by the battle loop; drive it here past its time.
  for (int i = 0; i < 40; ++i) gc->UpdateFollowObject(1.0f / 60);
  // Forty calls of 1/60 second add up to about 0.67, past the 0.5 second focus time. The focus
  // then ends, its time reads -1, and the stage goes back to the centre.
  EXPECT_FALSE(gc->isFocusingObject);
  EXPECT_FLOAT_EQ(gc->focusObjectTime, -1);
  Step(40);
  EXPECT_NEAR(stage->transform().position().x, 0, 1e-4f);
}

}  // namespace
