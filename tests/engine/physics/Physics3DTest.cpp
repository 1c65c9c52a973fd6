// 3D queries and contacts: rays with layer masks and distances, sphere overlaps at the edge,
// bodies, and contacts with and without the wanted tag.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/TaggedContact3D.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;
using Log = std::vector<std::string>;

// Layer numbers, not masks: queries take LayerBit(8) or LayerBit(9), so passing one of these
// straight in as a mask would select the wrong layers.
constexpr int kGround = 8;
constexpr int kPlatform = 9;

// Gives each test its own engine, scene and physics world. Colliders are never handed to physics_
// by the tests: adding the component to a scene object is enough for queries and contacts to see
// it.
class Physics3DTest : public testsupport::EngineTest {
 public:
  Physics3DTest() : physics_(eng()) {}

  // Makes a new object and returns the new component, so a test can chain a shape setting onto the
  // call. Position and layer are in place before the component is added; the shape keeps its
  // defaults until the caller changes it.
  template <typename T>
  T& Add(const std::string& name, Vec3 pos, int layer = 0) {
    engine::GameObject& o = scene().Create(name);
    o.transform().SetPosition(pos);
    o.layer = layer;
    return o.AddComponent<T>();
  }
  // Turns a miss into the text "none", so a row can hold its expected hit or miss in one string.
  static std::string NameOf(const engine::Collider3D* c) { return c ? c->gameObject().name() : "none"; }
  // Steps frames until the fixed step count moves, since one frame need not contain a physics
  // step. It returns after at least one physics step, and would loop forever if fixed steps
  // stopped coming.
  void PhysicsStep() {
    const auto steps = eng().fixedStepCount();
    while (eng().fixedStepCount() == steps) Step();
  }

  engine::Physics3DWorld physics_;
};

TEST_F(Physics3DTest, RayAgainstBoxesWithAndWithoutTheLayer) {
  // The ground is 1 high around y = 0, so its top is at 0.5. The crate is 2 high around y = 5, so
  // its top is at 6, which is 14 below the ray's start at y = 20.
  Add<engine::BoxCollider3D>("ground", {0, 0, 10}, kGround).size = {20, 1, 20};
  Add<engine::BoxCollider3D>("crate", {0, 5, 10}, kPlatform).size = {2, 2, 2};
  const engine::Ray3D down{{0, 20, 10}, {0, -1, 0}};
  struct Row {
    const char* label;
    uint32_t mask;
    float maxDistance;
    std::string hit;
    float y;
  };
  const std::vector<Row> rows = {
      {"every layer: the crate is first", engine::kAllLayers, 100, "crate", 6},
      {"ground only: through the crate", engine::LayerBit(kGround), 100, "ground", 0.5f},
      {"platforms only", engine::LayerBit(kPlatform), 100, "crate", 6},
      {"neither layer", engine::LayerBit(3), 100, "none", 0},
      {"too short to reach the crate", engine::kAllLayers, 13.9f, "none", 0},
      {"just long enough", engine::kAllLayers, 14, "crate", 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const auto hit = physics_.Raycast(down, r.maxDistance, r.mask);
    EXPECT_EQ(NameOf(hit ? hit->collider : nullptr), r.hit);
    if (hit) {
      EXPECT_NEAR(hit->point.y, r.y, 1e-4);
      EXPECT_EQ(hit->normal, Vec3(0, 1, 0));
      // The ray runs straight down from y = 20, so distance and height must agree: 14 for the
      // crate at 6, 19.5 for the ground at 0.5.
      EXPECT_NEAR(hit->distance, 20 - r.y, 1e-4);
    }
  }
}

TEST_F(Physics3DTest, RayDetailsInsideBehindParallelAndDisabled) {
  // The box keeps its default size of one unit, so its faces lie 0.5 from the centre.
  auto& box = Add<engine::BoxCollider3D>("box", {0, 0, 0});
  EXPECT_FALSE(physics_.Raycast({{0, 0, 0}, {0, 0, 1}}));     // starts inside
  EXPECT_FALSE(physics_.Raycast({{0, 0, -5}, {0, 0, -1}}));   // points away
  EXPECT_FALSE(physics_.Raycast({{0, 2, -5}, {0, 0, 1}}));    // passes above
  const auto side = physics_.Raycast({{-5, 0.2f, 0.1f}, {2, 0, 0}});  // unnormalised direction
  ASSERT_TRUE(side);
  // Distance is in world units, not multiples of the direction given: from x = -5 to the face at
  // -0.5 is 4.5, although a direction of length 2 would cover that in 2.25.
  EXPECT_NEAR(side->distance, 4.5f, 1e-4);
  EXPECT_EQ(side->normal, Vec3(-1, 0, 0));
  box.SetEnabled(false);
  EXPECT_FALSE(physics_.Raycast({{-5, 0, 0}, {1, 0, 0}}));
  box.SetEnabled(true);
  box.isTrigger = true;
  EXPECT_TRUE(physics_.Raycast({{-5, 0, 0}, {1, 0, 0}}));
  // Triggers are hit by default, as the line before shows; a query has to ask for them to be left
  // out.
  EXPECT_FALSE(physics_.Raycast({{-5, 0, 0}, {1, 0, 0}}, 100, engine::kAllLayers, engine::QueryTriggers::Ignore));
}

TEST_F(Physics3DTest, RayAgainstPlanesAndSpheres) {
  Add<engine::PlaneCollider3D>("floor", {0, 0, 0}, kGround);
  auto& wall = Add<engine::PlaneCollider3D>("wall", {0, 0, 50});
  // The wall is turned to face the ray coming along +z. Its 4 x 4 size reaches 2 from the centre,
  // so the ray at (1, 1) is inside it.
  wall.normal = {0, 0, -1};
  wall.size = {4, 4};
  Add<engine::SphereCollider3D>("ball", {20, 3, 0}).radius = 1;
  // The floor is 10 x 10: a ray down at x = 4 hits it, at x = 6 misses.
  EXPECT_EQ(NameOf(physics_.Raycast({{4, 10, 0}, {0, -1, 0}})->collider), "floor");
  EXPECT_FALSE(physics_.Raycast({{6, 10, 0}, {0, -1, 0}}));
  // From below, the floor is hit too, facing down.
  EXPECT_EQ(physics_.Raycast({{0, -3, 0}, {0, 1, 0}})->normal, Vec3(0, -1, 0));
  const auto w = physics_.Raycast({{1, 1, 0}, {0, 0, 1}});
  ASSERT_TRUE(w);
  EXPECT_EQ(NameOf(w->collider), "wall");
  EXPECT_NEAR(w->point.z, 50, 1e-4);
  const auto b = physics_.Raycast({{20, 3, -10}, {0, 0, 1}});
  ASSERT_TRUE(b);
  EXPECT_EQ(NameOf(b->collider), "ball");
  EXPECT_NEAR(b->point.z, -1, 1e-4);
  EXPECT_FALSE(physics_.Raycast({{0, 5, 0}, {1, 0, 0}}, 10, engine::LayerBit(kGround)));  // along the floor
}

// Each shape is probed just inside and just outside reach, 0.01 either way, so a wrong closest
// point shows up as a flipped row.
TEST_F(Physics3DTest, SphereOverlapAtTheEdgeOfItsRadius) {
  auto& box = Add<engine::BoxCollider3D>("platform", {0, 0, 0}, kPlatform);
  box.size = {2, 0.2f, 2};
  auto& plane = Add<engine::PlaneCollider3D>("back", {10, 0, 0}, kPlatform);
  plane.normal = {0, 0, 1};
  plane.size = {2, 2};
  Add<engine::SphereCollider3D>("star", {20, 0, 0}, kPlatform).radius = 0.25f;
  const float r = 0.5f, e = 0.01f;
  struct Row {
    const char* label;
    Vec3 center;
    bool expected;
  };
  // The corner rows tell true distance from a box merely grown by r. At r + e the centre is 0.51
  // from the corner but about 0.36 along x and along z, so a per-axis test would wrongly report a
  // hit.
  const std::vector<Row> rows = {
      {"above the box top at r - e", {0, 0.1f + r - e, 0}, true},
      {"above the box top at r + e", {0, 0.1f + r + e, 0}, false},
      {"off the box corner at r - e", Vec3{1, 0.1f, 1} + Vec3{1, 0, 1}.normalized() * (r - e), true},
      {"off the box corner at r + e", Vec3{1, 0.1f, 1} + Vec3{1, 0, 1}.normalized() * (r + e), false},
      {"in front of the plane at r - e", {10, 0, r - e}, true},
      {"in front of the plane at r + e", {10, 0, r + e}, false},
      {"beside the plane's edge at r - e", {11 + r - e, 0, 0}, true},
      {"beside the plane's edge at r + e", {11 + r + e, 0, 0}, false},
      {"from a sphere at r + 0.25 - e", {20, r + 0.25f - e, 0}, true},
      {"from a sphere at r + 0.25 + e", {20, r + 0.25f + e, 0}, false},
      {"inside the box", {0, 0, 0}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(physics_.CheckSphere(row.center, r, engine::LayerBit(kPlatform)), row.expected);
    // The shapes stand 10 apart, far beyond the sphere's reach, so a hit finds exactly one
    // collider.
    EXPECT_EQ(physics_.OverlapSphere(row.center, r, engine::LayerBit(kPlatform)).size(), row.expected ? 1u : 0u);
    EXPECT_FALSE(physics_.CheckSphere(row.center, r, engine::LayerBit(kGround)));  // wrong layer
  }
}

TEST_F(Physics3DTest, ScaledCollidersGrowWithTheirObject) {
  auto& box = Add<engine::BoxCollider3D>("box", {0, 0, 0});
  box.transform().SetLocalScale({4, 1, 1});
  // Scaled by 4, the box reaches x = 2, and the sphere's centre is 0.4 beyond that. Unscaled it
  // would end at 0.5 and be missed by far.
  EXPECT_TRUE(physics_.CheckSphere({2.4f, 0, 0}, 0.5f));
  auto& ball = Add<engine::SphereCollider3D>("ball", {0, 10, 0});
  ball.transform().SetLocalScale({1, 3, 1});
  // The centres are 1.9 apart. The radii add up to 2 with the scale applied, but to 1 without it.
  EXPECT_TRUE(physics_.CheckSphere({0, 11.9f, 0}, 0.5f));  // radius 1.5 now
  auto& floor = Add<engine::PlaneCollider3D>("floor", {0, -10, 0});
  floor.transform().SetLocalScale({2, 1, 1});
  EXPECT_TRUE(physics_.Raycast({{9, -5, 0}, {0, -1, 0}}));    // 20 wide
  EXPECT_FALSE(physics_.Raycast({{0, -5, 6}, {0, -1, 0}}));  // still 10 deep
}

TEST_F(Physics3DTest, ScreenRayThroughAConversion) {
  Add<engine::PlaneCollider3D>("ground", {0, 0, 0}, kGround).size = {0, 0};  // unbounded
  // With no screen ray set, the query reports no hit instead of failing.
  EXPECT_FALSE(physics_.RaycastScreen({100, 100}, 100, engine::LayerBit(kGround)));  // no camera
  // A camera above the ground looking straight down: screen x -> world x, screen y -> world z.
  physics_.SetScreenRay(engine::ScreenRayFromConversion(
      [](Vec3 s) { return Vec3{(s.x - 270) / 100, 10 - s.z, (480 - s.y) / 100}; }));
  // Pixel (370, 280) converts to x = (370 - 270) / 100 = 1 and z = (480 - 280) / 100 = 2. Growing
  // screen depth lowers y from 10, which gives the ray its downward direction.
  const auto hit = physics_.RaycastScreen({370, 280}, 100, engine::LayerBit(kGround));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 1, 1e-4);
  EXPECT_NEAR(hit->point.z, 2, 1e-4);
  EXPECT_FALSE(physics_.RaycastScreen({370, 280}, 5, engine::LayerBit(kGround)));  // 9.7 away
}

TEST_F(Physics3DTest, ContactWithAndWithoutTheTag) {
  struct Row {
    const char* label;
    std::string playerTag;
    std::string wanted;
    bool starIsTrigger;
    int expected;
  };
  const std::vector<Row> rows = {
      {"tagged player touches the star", "Player", "Player", false, 1},
      {"untagged ball does not count", "", "Player", false, 0},
      {"other tag does not count", "Enemy", "Player", false, 0},
      {"a trigger star counts the same", "Player", "Player", true, 1},
      {"no wanted tag takes anything", "", "", false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    // A fresh scene for each row, so the star and ball of the row before cannot add contacts.
    world().ReplaceActiveScene("Contacts");
    auto& star = Add<engine::SphereCollider3D>("star", {0, 0, 5});
    star.isTrigger = r.starIsTrigger;
    auto& tagged = star.gameObject().AddComponent<engine::TaggedContact3D>();
    tagged.tag = r.wanted;
    int fired = 0;
    std::string other;
    // The callback writes to fired and other by reference. Both are declared before keep, so they
    // outlive it at the end of the row.
    auto keep = tagged.onContactBegin.Subscribe([&](const engine::Contact3D& c) {
      ++fired;
      other = c.otherObject().name();
    });
    // A kinematic ball carried forward by game code, like the hopping ball.
    auto& ball = Add<engine::SphereCollider3D>("ball", {0, 0, 0});
    ball.gameObject().tag = r.playerTag;
    ball.gameObject().AddComponent<engine::Rigidbody3D>().isKinematic = true;
    // The ball goes from z = 0 to 10, straight through the star at z = 5. With default radii of
    // 0.5 they touch from about z = 4 to 6, so moves of 0.5 with a physics step after each cannot
    // jump over the contact. Several steps overlap, yet the begin event must fire once.
    for (int i = 0; i < 20; ++i) {
      ball.transform().Translate({0, 0, 0.5f});
      PhysicsStep();
    }
    EXPECT_EQ(fired, r.expected);
    if (r.expected) {
      EXPECT_EQ(other, "ball");
    }
  }
}

TEST_F(Physics3DTest, StaticCollidersNeverReportAndDynamicBodiesFall) {
  auto log = std::make_shared<Log>();
  // Writes contacts in order to a log shared with the test. It sits on the floor alone, so the
  // ball meeting the rock leaves no lines of its own.
  struct Recorder : engine::Component, engine::ContactListener3D {
    explicit Recorder(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void OnCollisionEnter(const engine::Contact3D& c) override { log->push_back("enter " + c.otherObject().name()); }
    void OnCollisionExit(const engine::Contact3D& c) override { log->push_back("exit " + c.otherObject().name()); }
    std::shared_ptr<Log> log;
  };
  auto& floor = Add<engine::BoxCollider3D>("floor", {0, -1, 0});
  floor.size = {10, 1, 10};
  Add<engine::BoxCollider3D>("rock", {0, -1, 0});  // overlaps the floor: static, silent
  floor.gameObject().AddComponent<Recorder>(log);
  // A ball resting as a kinematic body, then let go: it falls under gravity through the floor
  // (there is no collision response, only reports).
  auto& ball = Add<engine::SphereCollider3D>("ball", {0, 2, 0});
  auto& body = ball.gameObject().AddComponent<engine::Rigidbody3D>();
  body.isKinematic = true;
  // While kinematic, the ball must not move at all, hence the exact comparison below. The same
  // frames show that floor and rock stay silent though they overlap, as neither has a body.
  Step(30);
  EXPECT_EQ(ball.transform().position().y, 2);
  EXPECT_EQ(*log, Log{});
  body.isKinematic = false;
  body.velocity = {0, 0, 1};
  // Stops once both lines are in; the cap of 200 steps makes a missing contact fail the test
  // instead of hanging it.
  for (int i = 0; i < 200 && log->size() < 2; ++i) PhysicsStep();
  EXPECT_EQ(*log, (Log{"enter ball", "exit ball"}));
  // The floor's underside is at -1.5 and the ball's radius is 0.5, so the exit can come only once
  // the centre is below -2.
  EXPECT_LT(ball.transform().position().y, -2);
  // The sideways velocity carries on during the fall, and the floor reaches 5 along z, so the
  // drift does not take the ball past its edge.
  EXPECT_GT(ball.transform().position().z, 0.5f);
}

}  // namespace
