// 2D point and ray queries: the top-most box by draw order, disabled and masked boxes, turned
// and scaled boxes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider2D;
using engine::Vec2;
using engine::Vec3;

// The queries are called directly, without running a frame in between, so boxes count as soon as
// they are created, moved or switched off.
class Physics2DQueryTest : public testsupport::EngineTest {
 public:
  // No input system is given, because these tests ask the world directly and hand out no touches.
  Physics2DQueryTest() : physics_(eng(), nullptr) {}

  // The layer here is the sorting layer, which decides what is drawn on top. It is not the game
  // object's own layer, which the query masks test.
  BoxCollider2D& Box(const std::string& name, Vec3 pos, Vec2 size = {2, 2}, int layer = 0, int order = 0) {
    engine::GameObject& o = scene().Create(name);
    o.transform().SetPosition(pos);
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    c.sortingLayer = layer;
    c.sortingOrder = order;
    return c;
  }
  // A query that finds nothing gives a null pointer; "none" lets such a row be compared like the
  // others.
  static std::string NameOf(const BoxCollider2D* c) { return c ? c->gameObject().name() : "none"; }

  engine::Physics2DWorld physics_;
};

// The ranking goes by sorting layer, then order, then smaller z, then later creation. Layer 1 with
// order 0 therefore beats layer 0 with order 99. In the "edges count" row the box covers 0 to 2 on
// both axes, so the point (0, 0) is its very corner and still hits.
TEST_F(Physics2DQueryTest, PointPicksTheTopMostByDrawOrder) {
  struct Row {
    const char* label;
    // Takes the fixture by its base type, so the lambdas in the table can call Box, which has to
    // stay public for that.
    std::function<void(Physics2DQueryTest&)> build;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"higher order wins", [](auto& t) { t.Box("high", {0, 0}, {2, 2}, 0, 5); t.Box("low", {0, 0}, {2, 2}, 0, 1); }, "high"},
      {"higher layer beats order", [](auto& t) { t.Box("order", {0, 0}, {2, 2}, 0, 99); t.Box("layer", {0, 0}, {2, 2}, 1, 0); }, "layer"},
      {"equal order: nearer z wins", [](auto& t) { t.Box("near", {0, 0, -1}); t.Box("far", {0, 0, 3}); }, "near"},
      {"all equal: the later object is drawn on top", [](auto& t) { t.Box("first", {0, 0}); t.Box("second", {0, 0}); }, "second"},
      {"a higher box elsewhere does not count", [](auto& t) { t.Box("under", {0, 0}); t.Box("away", {5, 0}, {2, 2}, 0, 9); }, "under"},
      {"a disabled box is ignored", [](auto& t) { t.Box("on", {0, 0}); t.Box("off", {0, 0}, {2, 2}, 0, 9).SetEnabled(false); }, "on"},
      {"a box on an inactive object is ignored",
       [](auto& t) { t.Box("on", {0, 0}); t.Box("hidden", {0, 0}, {2, 2}, 0, 9).gameObject().SetActive(false); }, "on"},
      {"edges count", [](auto& t) { t.Box("edge", {1, 1}); }, "edge"},
      {"nothing there", [](auto& t) { t.Box("away", {5, 5}); }, "none"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    // Each row starts with an empty scene; boxes left from the row before would lie under the same
    // point and could win.
    world().ReplaceActiveScene("Query");
    r.build(*this);
    EXPECT_EQ(NameOf(physics_.OverlapPoint({0, 0})), r.expected);
  }
}

TEST_F(Physics2DQueryTest, AllHitsComeTopMostFirstAndMasksFilterLayers) {
  Box("a", {0, 0}, {2, 2}, 0, 1);
  auto& b = Box("b", {0, 0}, {2, 2}, 0, 3);
  Box("c", {0, 0}, {2, 2}, 0, 2);
  // This is the layer the masks look at; the drawing order of b stays as it was.
  b.gameObject().layer = 5;
  std::vector<std::string> names;
  for (auto* c : physics_.OverlapPointAll({0.5f, 0.5f})) names.push_back(NameOf(c));
  EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
  // Without b, whose order is 3, the next highest is c with 2, ahead of a with 1. The mask is
  // applied before the top-most box is chosen, so a masked box does not hide the ones below it.
  EXPECT_EQ(NameOf(physics_.OverlapPoint({0, 0}, ~engine::LayerBit(5))), "c");
  EXPECT_EQ(NameOf(physics_.OverlapPoint({0, 0}, engine::LayerBit(5))), "b");
}

TEST_F(Physics2DQueryTest, DrawOrderProviderReplacesTheCollidersOwnOrder) {
  Box("a", {0, 0}, {2, 2}, 0, 9);
  Box("b", {0, 0}, {2, 2}, 0, 0);
  // By their own orders a would win with 9 against 0. The provider gives b 100 and a 0, which
  // turns the result round.
  physics_.SetDrawOrderProvider([](const BoxCollider2D& c) {
    return engine::DrawOrder2D{0, c.gameObject().name() == "b" ? 100 : 0};
  });
  EXPECT_EQ(NameOf(physics_.OverlapPoint({0, 0})), "b");
}

// The offset lies in the box's own space, so scale and rotation act on it too. Its 1 becomes 2
// world units, which puts the centre at (12, 0), not (11, 0).
TEST_F(Physics2DQueryTest, TurnedScaledAndOffsetBoxes) {
  auto& box = Box("box", {10, 0}, {2, 1});
  box.offset = {1, 0};
  box.transform().SetLocalScale({2, 2, 1});
  // Unturned: local x in 0..2, scaled -> world x 10..14, y -1..1.
  EXPECT_TRUE(box.OverlapPoint({13.9f, 0.9f}));
  EXPECT_FALSE(box.OverlapPoint({9.9f, 0}));
  EXPECT_EQ(box.bounds(), (engine::Rect{10, -1, 4, 2}));
  // The turn is about the object's position (10, 0), not the box's centre. The centre swings from
  // (12, 0) to (10, 2), so the box covers x 9 to 11 and y 0 to 4.
  box.transform().SetLocalEulerAngles({0, 0, 90});  // the box now stands up along +y
  EXPECT_TRUE(box.OverlapPoint({10, 3.5f}));
  EXPECT_FALSE(box.OverlapPoint({13, 0}));
  const engine::Rect b = box.bounds();
  EXPECT_NEAR(b.x, 9, 1e-4);
  EXPECT_NEAR(b.y, 0, 1e-4);
  EXPECT_NEAR(b.width, 2, 1e-4);
  EXPECT_NEAR(b.height, 4, 1e-4);
  // A box without area is hit nowhere, not even at its own centre, although edges count for boxes
  // of a normal size.
  box.transform().SetLocalScale({0, 0, 1});  // scaled to nothing
  EXPECT_FALSE(box.OverlapPoint(box.worldCenter()));
}

TEST_F(Physics2DQueryTest, RayMeetsEachBoxInItsOwnPlane) {
  Box("front", {0, 0, 0}, {2, 2}, 0, 0);
  Box("back", {3, 0, 10}, {2, 2}, 0, 0);
  // A slanted ray from z = -10 through (0,0,0) reaches x = 3 at z = 10.
  const engine::Ray3D ray{{-3, 0, -10}, {3, 0, 10}};
  auto all = physics_.GetRayIntersectionAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(NameOf(all[0].collider), "front");  // same order: nearer z on top
  EXPECT_NEAR(all[0].point.x, 0, 1e-4);
  EXPECT_NEAR(all[1].point.x, 3, 1e-4);
  // Distances are world units along the ray, not multiples of the direction: the square root of 3
  // * 3 + 10 * 10, about 10.44. The back box is twice as far, about 20.88, so the limit of 15
  // below leaves just the front one.
  EXPECT_NEAR(all[0].distance, ray.direction.length(), 1e-3);
  // Too short to reach the back box; pointing away reaches nothing; parallel misses.
  EXPECT_EQ(physics_.GetRayIntersectionAll(ray, 15).size(), 1u);
  EXPECT_FALSE(physics_.GetRayIntersection({{0, 0, -10}, {0, 0, -1}}));
  // This ray starts inside the front box but runs within its plane, so it has no single crossing
  // point and counts as a miss.
  EXPECT_FALSE(physics_.GetRayIntersection({{0, 0, 0}, {1, 0, 0}}));
}

TEST_F(Physics2DQueryTest, ScreenRaycastThroughAnInstalledRay) {
  Box("box", {0, 0});
  EXPECT_FALSE(physics_.RaycastScreen({300, 400}));  // no camera in the scene
  // 100 pixels a unit, screen centre (270, 480) at the origin, y down on the screen.
  physics_.SetScreenRay([](Vec2 p) { return engine::Ray3D{{(p.x - 270) / 100, (480 - p.y) / 100, -10}, {0, 0, 1}}; });
  // The pixel (300, 400) maps to world (0.3, 0.8), inside the box's -1 to 1. The pixel (10, 10)
  // below maps to (-2.6, 4.7), outside it.
  EXPECT_EQ(NameOf(physics_.RaycastScreen({300, 400})->collider), "box");
  EXPECT_FALSE(physics_.RaycastScreen({10, 10}));
}

TEST_F(Physics2DQueryTest, OverlapAreaAndStrictRectangleTests) {
  Box("a", {0, 0});
  Box("b", {5, 0});
  // The area covers x 0.5 to 1.5. It overlaps a, which ends at 1, and stays clear of b, which
  // starts at 4.
  EXPECT_EQ(physics_.OverlapArea({0.5f, -0.5f, 1, 1}).size(), 1u);
  EXPECT_EQ(physics_.OverlapArea({1, -1, 3, 2}).size(), 0u);  // touches both edges only
  EXPECT_TRUE(engine::StrictlyInside({0, 0, 2, 2}, {1, 1}));
  // The point lies on the left edge. The strict test leaves edges out, unlike OverlapPoint, which
  // counts them.
  EXPECT_FALSE(engine::StrictlyInside({0, 0, 2, 2}, {0, 1}));
  EXPECT_FALSE(engine::RectsOverlap({0, 0, 1, 1}, {1, 0, 1, 1}));
  // An overlap of 0.01 on both axes is enough, while the pair above shares the edge x = 1 and does
  // not overlap.
  EXPECT_TRUE(engine::RectsOverlap({0, 0, 1, 1}, {0.99f, 0.99f, 1, 1}));
}

}  // namespace
