// 2D triggers and contacts in the physics step, and touches handed to boxes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Listeners2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider2D;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

// Writes "<object> <Callback> <other>" lines; the log outlives the component.
class Recorder : public engine::Component, public engine::ContactListener2D, public engine::TouchListener2D {
 public:
  // The log is shared with the fixture, so recorders on different objects write into one list and
  // the order of calls between objects can be checked.
  explicit Recorder(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void OnTriggerEnter2D(BoxCollider2D& o) override { Note("TriggerEnter", o.gameObject().name()); }
  void OnTriggerExit2D(BoxCollider2D& o) override { Note("TriggerExit", o.gameObject().name()); }
  void OnCollisionEnter2D(BoxCollider2D& o) override { Note("CollisionEnter", o.gameObject().name()); }
  void OnCollisionExit2D(BoxCollider2D& o) override { Note("CollisionExit", o.gameObject().name()); }
  void OnTouchDown(const engine::Touch& t) override {
    // Noted before the throw, so the log proves that the call arrived even when this listener
    // fails.
    Note("TouchDown", std::to_string(t.fingerId));
    if (throwOnDown) throw std::runtime_error("boom");
  }
  void OnTouchUp(const engine::Touch& t) override { Note("TouchUp", std::to_string(t.fingerId)); }
  bool throwOnDown = false;

 private:
  // A finger id takes the place of the other object's name for touches, as in "over TouchDown 1".
  void Note(const char* what, const std::string& other) { log_->push_back(gameObject().name() + " " + what + " " + other); }
  std::shared_ptr<Log> log_;
};

// Boxes, input and physics share one engine, and the recorders write to one log. Touches are
// injected into input_, which physics_ reads. Members are built in the order they are declared, so
// input_ exists before physics_ takes its address and is destroyed after it.
class Physics2DEventsTest : public testsupport::EngineTest {
 public:
  Physics2DEventsTest() : input_(eng(), nullptr), physics_(eng(), &input_) {
    // 100 pixels a unit, the screen's top-left corner at world (0, 0), y down on the screen.
    physics_.SetScreenRay([](Vec2 p) { return engine::Ray3D{{p.x / 100, -p.y / 100, -10}, {0, 0, 1}}; });
  }

  // The box is 2 by 2 around its position, so it reaches one unit to each side: at x = 5 it covers
  // 4 to 6. Its recorder sits on the same object, where the physics looks for listeners.
  BoxCollider2D& Box(const std::string& name, Vec3 pos, bool trigger = false, int order = 0) {
    engine::GameObject& o = scene().Create(name);
    o.transform().SetPosition(pos);
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = {2, 2};
    c.isTrigger = trigger;
    c.sortingOrder = order;
    o.AddComponent<Recorder>(log_);
    return c;
  }
  /// Steps until the physics ran once more (50 steps a second, 60 frames).
  void PhysicsStep() {
    // A single frame may run no physics step at all, as there are more frames than steps, so the
    // loop watches the step counter instead of counting frames.
    const auto steps = eng().fixedStepCount();
    while (eng().fixedStepCount() == steps) Step();
  }
  // Taking the log also empties it, so the next check sees just what was added since.
  Log TakeLog() { return std::exchange(*log_, {}); }

  std::shared_ptr<Log> log_ = std::make_shared<Log>();
  engine::InputSystem input_;
  engine::Physics2DWorld physics_;
};

// The zone covers x -1 to 1. Neither box has a Rigidbody2D: it is enough for one of the pair to be
// a trigger. Both objects are told, and events come when the overlap starts or stops, not while it
// lasts.
TEST_F(Physics2DEventsTest, TriggerFiresOnceOnEnterAndAgainOnlyAfterLeaving) {
  Box("zone", {0, 0}, true);
  auto& mover = Box("mover", {5, 0});
  PhysicsStep();
  EXPECT_EQ(TakeLog(), Log{});
  mover.transform().SetPosition({1.5f, 0});  // overlapping by half a unit
  PhysicsStep();
  EXPECT_EQ(TakeLog(), (Log{"zone TriggerEnter mover", "mover TriggerEnter zone"}));
  mover.transform().SetPosition({1.2f, 0});
  PhysicsStep();
  PhysicsStep();
  EXPECT_EQ(TakeLog(), Log{});  // still inside: nothing more
  // The mover now covers 1 to 3 and shares just the edge x = 1 with the zone. Overlap between
  // boxes is strict, so this counts as having left.
  mover.transform().SetPosition({2, 0});  // edges touch: no longer overlapping
  PhysicsStep();
  EXPECT_EQ(TakeLog(), (Log{"zone TriggerExit mover", "mover TriggerExit zone"}));
  mover.transform().SetPosition({0, 0});
  PhysicsStep();
  EXPECT_EQ(TakeLog(), (Log{"zone TriggerEnter mover", "mover TriggerEnter zone"}));
}

// Nothing moves here. Switching the collider off ends the overlap at the next step, and its object
// still hears the exit, since its recorder stays enabled.
TEST_F(Physics2DEventsTest, DisabledBoxLeavesAndReentersWhenEnabledAgain) {
  Box("zone", {0, 0}, true);
  auto& other = Box("other", {0.5f, 0});
  PhysicsStep();
  TakeLog();
  other.SetEnabled(false);
  PhysicsStep();
  EXPECT_EQ(TakeLog(), (Log{"zone TriggerExit other", "other TriggerExit zone"}));
  other.SetEnabled(true);
  PhysicsStep();
  EXPECT_EQ(TakeLog(), (Log{"zone TriggerEnter other", "other TriggerEnter zone"}));
}

TEST_F(Physics2DEventsTest, MovingBodyReportsContactBeginOnceAndRestingBoxesNever) {
  Box("wall", {3, 0});
  Box("floor", {3.5f, 0});  // overlaps the wall, but neither moves: no contact
  auto& ball = Box("ball", {0, 0});
  // At 50 steps a second, 10 units a second make 0.2 a step, so the 12 steps below carry the ball
  // to x = 2.4.
  ball.gameObject().AddComponent<engine::Rigidbody2D>().velocity = {10, 0};  // 0.2 units a step
  std::vector<Log> steps;
  for (int i = 0; i < 12; ++i) {
    PhysicsStep();
    steps.push_back(TakeLog());
  }
  Log all;
  for (const Log& s : steps) all.insert(all.end(), s.begin(), s.end());
  // The ball (x 0 -> 2.4) first overlaps the wall (x 2..4) after passing x = 1, the floor
  // (2.5..4.5) after x = 1.5; each contact begins exactly once.
  EXPECT_EQ(all, (Log{"wall CollisionEnter ball", "ball CollisionEnter wall", "floor CollisionEnter ball",
                      "ball CollisionEnter floor"}));
  // The ball went the full way through both boxes: contacts are reported, but they do not stop or
  // push the body.
  EXPECT_NEAR(ball.transform().position().x, 2.4f, 1e-4);
}

// A touch belongs to the box it began on. The drag ends at world (9, -9), far outside, and the
// release still goes to "over", while "under" hears nothing because it lies below at the first
// press.
TEST_F(Physics2DEventsTest, TouchBeginsOnTheTopMostBoxOnlyAndEndsOnce) {
  Box("under", {1, -1}, false, 0);
  Box("over", {1, -1}, false, 5);
  input_.Inject(engine::InputAction::TouchDown(1, {100, 100}));  // world (1, -1)
  Step();
  EXPECT_EQ(TakeLog(), Log{"over TouchDown 1"});
  input_.Inject(engine::InputAction::TouchMove(1, {900, 900}));  // dragged far away
  Step(3);
  EXPECT_EQ(TakeLog(), Log{});
  input_.Inject(engine::InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(TakeLog(), Log{"over TouchUp 1"});
}

// The box covers x 0 to 2 and y -2 to 0. The first press lands at world (5, -5) and the later drag
// ends on the box's centre, which gives neither a down nor an up, as the box is chosen at the
// press alone. The mouse then presses that same centre while the box is disabled.
TEST_F(Physics2DEventsTest, TouchesOnEmptySpaceOrDisabledBoxesReachNobody) {
  auto& box = Box("box", {1, -1});
  input_.Inject(engine::InputAction::TouchDown(1, {500, 500}));
  Step();
  input_.Inject(engine::InputAction::TouchMove(1, {100, 100}));  // moving onto it is no press
  Step();
  input_.Inject(engine::InputAction::TouchUp(1));
  Step();
  box.SetEnabled(false);
  input_.Inject(engine::InputAction::MouseDown({100, 100}));
  Step();
  input_.Inject(engine::InputAction::MouseUp());
  Step(2);
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(Physics2DEventsTest, CancelledTouchStillGivesItsUpAndAThrowingListenerStopsNoOne) {
  auto& box = Box("box", {1, -1});
  // Set before the second recorder is added, so it is the first one that throws; the second line
  // in the log shows that the other was still called.
  box.gameObject().GetComponent<Recorder>()->throwOnDown = true;
  box.gameObject().AddComponent<Recorder>(log_);  // a second listener on the same object
  input_.Inject(engine::InputAction::KeyDown(SDLK_d));  // a lane key: finger 100
  // The default column of this key is at pixel (67.5, 768), world (0.675, -7.68), which misses the
  // box. The provider is installed after the key was injected and still counts, because the action
  // is applied in the next Step.
  input_.SetLanePositionProvider([](int, Vec2) { return Vec2{100, 100}; });
  Step();
  EXPECT_EQ(TakeLog(), (Log{"box TouchDown 100", "box TouchDown 100"}));
  // The lane touch ends as cancelled, not released. Listeners have no separate callback for that
  // and get OnTouchUp, so whatever they began on the press can be finished.
  input_.Inject(engine::InputAction::FocusLost());
  Step(2);
  EXPECT_EQ(TakeLog(), (Log{"box TouchUp 100", "box TouchUp 100"}));
}

// Both fingers press the same point, so the blocker alone makes the difference. The blocked finger
// gives no up either, which keeps downs and ups in pairs.
TEST_F(Physics2DEventsTest, BlockedTouchesNeverReachBoxes) {
  Box("box", {1, -1});
  physics_.SetTouchBlocker([](const engine::Touch& t) { return t.fingerId == 2; });
  input_.Inject(engine::InputAction::TouchDown(1, {100, 100}));
  input_.Inject(engine::InputAction::TouchDown(2, {100, 100}));
  Step();
  input_.Inject(engine::InputAction::TouchUp(1));
  input_.Inject(engine::InputAction::TouchUp(2));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"box TouchDown 1", "box TouchUp 1"}));
}

}  // namespace
