/*
 * Checks how a camera maps between screen pixels and world points, and which camera counts as the
 * main one. The tests place a camera with Make, set its lens and then its output size, and compare
 * conversions with values worked out by hand or with a round trip through both directions. Screen
 * y runs down while world y runs up, and the z of a screen point is its depth in front of the
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Vec3;

class CameraTest : public testsupport::EngineTest {
 protected:
  // Rotation is in degrees about z, the viewing axis, so it rolls the picture without changing
  // depth.
  Camera& Make(Vec3 pos, float rotation = 0) {
    auto& o = scene().Create("Camera");
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalEulerAngles({0, 0, rotation});
    return o.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ScreenToWorldRoundTripsAcrossWindowAndCameraSizes) {
  struct Case {
    int w, h;
    float size;
    Vec3 pos;
    float rotation;
  };
  const Case cases[] = {
      {540, 960, 4.8f, {0, 0, -10}, 0},  {1080, 1920, 4.8f, {1.5f, -2, -10}, 0}, {800, 600, 1.0f, {0, 0, -10}, 0},
      {333, 777, 10.0f, {-3, 7, -5}, 0}, {540, 960, 5.0f, {2, 1, -10}, 30},      {64, 64, 0.25f, {0, 0, 0}, -90},
  };
  const Vec3 screens[] = {{0, 0, 10}, {17.5f, 300, 10}, {100, 20, 3}};
  for (const Case& c : cases) {
    Camera& cam = Make(c.pos, c.rotation);
    cam.orthographicSize = c.size;
    cam.SetOutputSize(c.w, c.h);
    for (Vec3 s : screens) {
      const Vec3 world = cam.ScreenToWorldPoint(s);
      const Vec3 back = cam.WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, s.x, 1e-2f) << c.w << "x" << c.h << " size " << c.size;
      EXPECT_NEAR(back.y, s.y, 1e-2f) << c.w << "x" << c.h << " size " << c.size;
      EXPECT_NEAR(world.z, c.pos.z + s.z, 1e-4f);
    }
    // The centre of the screen is the camera; the top edge is orthographicSize above it.
    const Vec3 centre = cam.ScreenToWorldPoint({c.w / 2.0f, c.h / 2.0f, 0});
    EXPECT_NEAR(centre.x, c.pos.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.pos.y, 1e-3f);
    // A rolled camera's top edge is no longer straight above it, so the edges are checked for
    // unrotated cases. Half the width is size * w / h, for instance 4.8 * 540 / 960 = 2.7.
    if (c.rotation == 0) {
      EXPECT_NEAR(cam.ScreenToWorldPoint({c.w / 2.0f, 0, 0}).y, c.pos.y + c.size, 1e-3f);
      EXPECT_NEAR(cam.ScreenToWorldPoint({0, c.h / 2.0f, 0}).x, c.pos.x - c.size * c.w / c.h, 1e-3f);
    }
  }
}

TEST_F(CameraTest, WorldUnitsAreAHundredPixelsWhenTheSizeMatchesTheWindow) {
  Camera& cam = Make({0, 0, -10});
  // The size is half the visible height, so 960 pixels show 9.6 units, or 100 pixels each.
  cam.orthographicSize = 4.8f;
  cam.SetOutputSize(540, 960);
  const Vec3 a = cam.WorldToScreenPoint({0, 0, 0}), b = cam.WorldToScreenPoint({1, 1, 0});
  EXPECT_NEAR(b.x - a.x, 100, 1e-3f);
  EXPECT_NEAR(a.y - b.y, 100, 1e-3f);  // world y up is screen y down
}

TEST_F(CameraTest, ViewportRectPlacesASplitScreenHalf) {
  Camera& bottom = Make({0, 0, -10});
  bottom.orthographicSize = 2;
  // The rect is in fractions of the output with y counted from the top, so this is the lower half,
  // pixels 400 to 800.
  bottom.rect = {0, 0.5f, 1, 0.5f};
  bottom.SetOutputSize(400, 800);
  // The half is 400 x 400: its centre is (200, 600) and it shows 4 units of height.
  const Vec3 c = bottom.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(c.x, 200, 1e-3f);
  EXPECT_NEAR(c.y, 600, 1e-3f);
  EXPECT_NEAR(bottom.WorldToScreenPoint({0, 2, 0}).y, 400, 1e-3f);
  EXPECT_FLOAT_EQ(bottom.aspect(), 1.0f);
  // Viewport points are fractions of the camera's own rect: 100 / 400 = 0.25 and (700 - 400) / 400
  // = 0.75.
  const auto v = bottom.ScreenToViewportPoint({100, 700});
  EXPECT_NEAR(v.x, 0.25f, 1e-5f);
  EXPECT_NEAR(v.y, 0.75f, 1e-5f);
}

TEST_F(CameraTest, PerspectiveShrinksWithDistanceAndRoundTrips) {
  Camera& cam = Make({0, 0, -10});
  cam.orthographic = false;
  cam.fieldOfView = 90;  // tan(45) = 1: at distance d the half height is d units
  cam.SetOutputSize(200, 200);
  const Vec3 near = cam.WorldToScreenPoint({1, 0, -5});  // 5 in front
  const Vec3 far = cam.WorldToScreenPoint({1, 0, 10});   // 20 in front
  // Half the screen is 100 pixels, which spans 5 units at depth 5, so one unit is 20 pixels; at
  // depth 20 it is 5.
  EXPECT_NEAR(near.x - 100, 100.0f / 5, 1e-3f);
  EXPECT_NEAR(far.x - 100, 100.0f / 20, 1e-3f);
  EXPECT_NEAR(far.z, 20, 1e-4f);
  const Vec3 world = cam.ScreenToWorldPoint({150, 30, 7});
  const Vec3 back = cam.WorldToScreenPoint(world);
  EXPECT_NEAR(back.x, 150, 1e-3f);
  EXPECT_NEAR(back.y, 30, 1e-3f);
  EXPECT_NEAR(world.z, -3, 1e-4f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = Make({0, 0, -10});
  EXPECT_EQ(Camera::main(), &first);
  // Created second, so the tag has to win over the order of creation.
  auto& o = scene().Create("Tagged");
  o.tag = "MainCamera";
  Camera& tagged = o.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &tagged);
}

}  // namespace
