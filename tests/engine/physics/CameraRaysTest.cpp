// The physics worlds with the render module's cameras and renderers: rays through the main
// camera by default, and the draw order of a box's renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Listeners2D.h"
#include "engine/physics/CameraRays.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class NullRenderer : public engine::Renderer {
 public:
  void Draw(engine::RenderContext&) override {}
};

class CameraRaysTest : public testsupport::EngineTest {
 public:
  CameraRaysTest() : physics2d_(eng(), nullptr), physics3d_(eng()) {}

  engine::Camera& MakeCamera(Vec3 pos, bool orthographic) {
    engine::GameObject& o = scene().Create("Main Camera");
    o.tag = "MainCamera";
    o.transform().SetPosition(pos);
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographic = orthographic;
    cam.SetOutputSize(540, 960);
    return cam;
  }

  engine::Physics2DWorld physics2d_;
  engine::Physics3DWorld physics3d_;
};

TEST_F(CameraRaysTest, WithoutACameraNothingIsHit) {
  scene().Create("box").AddComponent<engine::BoxCollider2D>();
  scene().Create("cube").AddComponent<engine::BoxCollider3D>();
  EXPECT_FALSE(physics2d_.RaycastScreen({270, 480}));
  EXPECT_FALSE(physics3d_.RaycastScreen({270, 480}));
}

TEST_F(CameraRaysTest, OrthographicMainCameraFindsTheBoxUnderAScreenPoint) {
  MakeCamera({0, 0, -10}, true);  // 5 units half height: 96 pixels a unit
  auto& box = scene().Create("box").AddComponent<engine::BoxCollider2D>();
  box.transform().SetPosition({1, 1, 0});
  const auto hit = physics2d_.RaycastScreen({270 + 96, 480 - 96});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 1, 1e-3);
  EXPECT_NEAR(hit->point.y, 1, 1e-3);
  EXPECT_FALSE(physics2d_.RaycastScreen({270, 480}));  // the centre is half a unit outside
}

TEST_F(CameraRaysTest, PerspectiveMainCameraSteersOntoTheGround) {
  MakeCamera({0, 5, -10}, false);  // 60 degrees, looking along +z
  auto& ground = scene().Create("ground").AddComponent<engine::PlaneCollider3D>();
  ground.size = {0, 0};
  ground.gameObject().layer = 8;
  // 240 pixels below the centre the ray falls 5 units after d = 5 * 480 / (240 tan 30).
  const float d = 5.0f * 480.0f / (240.0f * std::tan(30.0f * engine::kDeg2Rad));
  const auto hit = physics3d_.RaycastScreen({270, 720}, 100, engine::LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0, 1e-3);
  EXPECT_NEAR(hit->point.z, -10 + d, 1e-2);
  EXPECT_FALSE(physics3d_.RaycastScreen({270, 720}, 100, engine::LayerBit(3)));
  EXPECT_FALSE(physics3d_.RaycastScreen({270, 400}, 100, engine::LayerBit(8)));  // above the horizon
}

TEST_F(CameraRaysTest, ScreenPointToRayRunsFromTheNearPlane) {
  auto& cam = MakeCamera({0, 0, -10}, false);
  const engine::Ray3D ray = engine::ScreenPointToRay(cam, {270, 480});
  EXPECT_NEAR(ray.origin.z, -10 + cam.nearClipPlane, 1e-4);
  EXPECT_NEAR(ray.direction.normalized().z, 1, 1e-4);
}

TEST_F(CameraRaysTest, ARenderersSortingOrderDecidesWhichBoxIsOnTop) {
  auto& a = scene().Create("a").AddComponent<engine::BoxCollider2D>();
  a.sortingOrder = 50;  // ignored: the object has a renderer
  a.gameObject().AddComponent<NullRenderer>().sortingOrder = 1;
  auto& b = scene().Create("b").AddComponent<engine::BoxCollider2D>();
  b.gameObject().AddComponent<NullRenderer>().sortingOrder = 2;
  EXPECT_EQ(physics2d_.OverlapPoint({0, 0}), &b);
  a.gameObject().GetComponent<NullRenderer>()->sortingLayer = engine::SortingLayer::Foreground;
  EXPECT_EQ(physics2d_.OverlapPoint({0, 0}), &a);
}

// The whole chain as the game runs it: an SDL mouse click through the event pump, the input
// system and the main camera reaches the box's listener.
TEST(CameraTouchChainTest, AClickInTheWindowTouchesTheBoxUnderIt) {
  engine::Engine eng(testsupport::EngineTest::MakeConfig());
  engine::EventPump pump(eng);
  engine::InputSystem input(eng, &pump);
  engine::Physics2DWorld physics(eng, &input);
  struct Tap : engine::Component, engine::TouchListener2D {
    void OnTouchDown(const engine::Touch& t) override { downs += t.fingerId == engine::kMouseFingerId ? 1 : 100; }
    void OnTouchUp(const engine::Touch&) override { ++ups; }
    int downs = 0, ups = 0;
  };
  auto& scene = eng.world().activeScene();
  auto& camObject = scene.Create("Main Camera");
  camObject.transform().SetPosition({0, 0, -10});
  camObject.AddComponent<engine::Camera>().SetOutputSize(540, 960);
  auto& button = scene.Create("button");
  button.transform().SetPosition({-2, 3, 0});
  button.AddComponent<engine::BoxCollider2D>();
  auto& tap = button.AddComponent<Tap>();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 270 - 2 * 96;  // world (-2, 3) at 96 pixels a unit
  e.button.y = 480 - 3 * 96;
  pump.onEvent.Invoke(e);
  eng.Frame();
  e.type = SDL_MOUSEBUTTONUP;
  pump.onEvent.Invoke(e);
  eng.Frame();
  EXPECT_EQ(tap.downs, 1);
  EXPECT_EQ(tap.ups, 1);
}

}  // namespace
