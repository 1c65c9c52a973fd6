// The battle's touch handling through the game controller: lane keys and the mouse press,
// hold and release notes of the controller's pools; ratings; wrong presses.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/input/AutoTouch.h"
#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "frame/settings/HapticFeedback.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "frame/state/GameStatic.h"
#include "frame/views/Boosts.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::InputAction;
using game::BonusState;
using game::BoxBase;

// The controller with its loop left out; wrong presses recorded.
class TouchController : public game::GameController {
 public:
  // With the loop empty, a frame does no touch handling by itself, so each test decides when
  // HandleTouch runs.
  void Start() override {}
  void Update() override {}
  // Recorded in place of the base handling, so a wrong press has no further effect on the battle.
  void MissPressButton(int lane, bool) override { wrongLanes.push_back(lane); }
  void PlayTouchAnim(int lane, bool upwards) override {
    touchAnims.push_back(lane);
    // Still passed on to the controller, so recording does not change what a press does.
    game::GameController::PlayTouchAnim(lane, upwards);
  }
  std::vector<int> wrongLanes;
  std::vector<int> touchAnims;
};

// One waiting lucky item at `at` that takes presses within 2 units (its offsets) each way.
class OneStar final : public game::LuckyItemManagerView {
 public:
  engine::Vec2 at{};
  int taken = 0;
  // Records each point offered, including refused ones, so a test can tell a refusal from never
  // having been asked.
  std::vector<engine::Vec2> asked;
  bool GenerateLuckyItem(game::LuckyItemType) override { return false; }
  bool IsNotLoseHpWhenMissNote() const override { return false; }
  bool IsNotLoseHpWhenTouchWrong() const override { return false; }
  float GetScoreBoost() const override { return 1.0f; }
  bool HandleTouch(engine::Vec2 point, bool) override {
    asked.push_back(point);
    // After one press is taken the item refuses the rest, so taken is at most 1.
    if (taken > 0 || std::abs(point.x - at.x) > 2 || std::abs(point.y - at.y) > 2) return false;
    ++taken;
    return true;
  }
};

// Builds a small battle by hand: lanes 0 to 3 at x -1.5, -0.5, 0.5 and 1.5, pressed with the keys
// d, f, j and k, and notes kept in a container that tests move down to scroll them.
class BattleTouchTest : public testsupport::EngineTest {
 protected:
  // World height of the perfect line, where the fixture places the tap area; note heights in the
  // tests are given relative to it.
  static constexpr float kLine = -4.0f;

  BattleTouchTest() : input_(eng(), nullptr) {
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    // Half the view height in units: 960 pixels cover 12.8 units, or 75 pixels a unit, and 540
    // pixels cover 7.2 units, wide enough for the four lanes.
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    gc = &scene().Create("GameController").AddComponent<TouchController>();
    container = &scene().Create("boxsContainer");
    gc->boxsContainer = container;
    gc->mainCamera = camera;
    for (int lane = 0; lane < 4; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane));
      a.transform().SetPosition({-1.5f + lane, 6, 0});
      gc->defaulBoxPos.emplace_back(&a);
    }
    auto& line = scene().Create("tTapArea");
    line.transform().SetPosition({0, kLine, 0});
    gc->tTapArea = &line;
    // Presses are taken in this state; the pause test below shows a state in which they are not.
    gc->gameState = game::GameController::GameState::PLAYING;
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    Step();
  }

  // Makes a note the way the battle holds it: linked to the controller and its pool, marked in
  // use, then given its lane and length. Tests place notes while the container is at the origin
  // and move the container afterwards.
  BoxBase& Note(bool isLong, int lane, float y, float length) {
    engine::GameObject& o = scene().Create("note", container);
    BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
    game::ObjectPool& pool = isLong ? gc->boxSquareLongPool : gc->boxSquarePool;
    n.setInfo(gc, &pool);
    // The touch search goes through the pools, so a note left out of this list could not be
    // pressed.
    pool.AddInUse(o);
    // The id grows with each note, so a test can tell from boxID which note was reported.
    n.initBox(++ids_, 0, {-1.5f + lane, y, 0}, lane, lane, false, true, "", 0, lane, 0);
    n.setScaleBox(length);
    return n;
  }
  /// One frame, then the controller's touch step (its loop is left out).
  void Frame() {
    // Injected input is delivered by the step, so it must come before HandleTouch; the other way
    // round the press would be seen a frame late.
    Step();
    gc->HandleTouch();
  }
  // Gives new notes a few frames before they are pressed. HandleTouch is not called here, so
  // nothing is touched meanwhile.
  void Settle() { Step(3); }

  engine::InputSystem input_;
  engine::Camera* camera = nullptr;
  TouchController* gc = nullptr;
  engine::GameObject* container = nullptr;
  game::NoteSkinSprites skin;

 private:
  int ids_ = 0;
};

TEST_F(BattleTouchTest, LaneKeyOnTheBeatRatesPerfectAndHoldsUntilTheKeyGoesUp) {
  testsupport::LogCapture log;
  BoxBase& hold = Note(true, 2, kLine + 0.1f, 6.0f);
  Settle();
  input_.Inject(InputAction::KeyDown(SDLK_j));
  Frame();
  ASSERT_TRUE(hold.isTouched);
  EXPECT_EQ(hold.GetBoxState(), BonusState::PERFECT);
  EXPECT_TRUE(log.Contains("PERFECT"));
  // Scrolls the head from 0.1 above the line to 0.9 below it, so 0.9 of the note has been held.
  container->transform().SetPosition({0, -1.0f, 0});
  Frame();
  EXPECT_NEAR(hold.holdLength, 0.9f, 1e-4f);
  EXPECT_FALSE(hold.IsTouchEnd());
  // Most of the 6-unit note is still to come, so it is the key going up that ends the hold, not
  // its length.
  input_.Inject(InputAction::KeyUp(SDLK_j));
  Frame();
  EXPECT_TRUE(hold.IsTouchEnd());
  EXPECT_TRUE(gc->wrongLanes.empty());
}

// While the tutorial holds play, the player's press still reaches the note and the touch
// listeners (the tutorial waits for it); a plain pause takes no presses.
TEST_F(BattleTouchTest, TutorialHoldStillTakesPressesAndAPauseDoesNot) {
  using State = game::GameController::GameState;
  std::vector<int> touched;
  // A listener may be handed no note; that is recorded as -1 so it cannot be confused with a
  // note's id.
  auto connection = gc->onTouchBox.Subscribe([&](BoxBase* box) { touched.push_back(box ? box->boxID : -1); });
  // On for both rows, so the game state alone makes the difference between them.
  gc->canTouchedNote = true;
  struct Row {
    State state;
    bool reached;
  };
  for (const Row r : {Row{State::PAUSE, false}, Row{State::PAUSE_TUTORIAL, true}}) {
    SCOPED_TRACE(static_cast<int>(r.state));
    touched.clear();
    BoxBase& note = Note(false, 2, kLine + 0.1f, 1.0f);
    Settle();
    gc->gameState = r.state;
    input_.Inject(InputAction::KeyDown(SDLK_j));
    Step();
    // The qualified call gets past the empty override in TouchController, so the real state check
    // is exercised.
    gc->GameController::Update();  // the controller's own frame step
    EXPECT_EQ(note.isTouched, r.reached);
    EXPECT_EQ(touched, r.reached ? std::vector<int>{note.boxID} : std::vector<int>{});
    // The key goes up and another update runs, so the next row does not begin with a key held
    // down.
    input_.Inject(InputAction::KeyUp(SDLK_j));
    Step();
    gc->GameController::Update();
    // The next row puts its note in the same place; this one must not be met instead.
    note.gameObject().SetActive(false);
  }
}

TEST_F(BattleTouchTest, PlayersPressesAndPerfectHoldSplashesPulseWhileVibrationIsOn) {
  platform::DeviceRecorder device;
  platform::DeviceInstallation installed(device);
  // The setting is shared beyond this test, so its value is kept and put back at the end.
  const bool wasOn = game::HapticFeedback::IsEnabled();
  using platform::HapticKind;
  for (const bool vibration : {true, false}) {
    SCOPED_TRACE(vibration);
    game::HapticFeedback::SetEnabled(vibration);
    device.hapticLog.clear();
    // The row before leaves the container at -3.5; new notes need it back at the origin to sit at
    // the line.
    container->transform().SetPosition({0, 0, 0});
    BoxBase& tap = Note(false, 0, kLine + 0.1f, 0.5f);
    BoxBase& hold = Note(true, 2, kLine + 0.1f, 8.0f);
    Settle();
    input_.Inject(InputAction::KeyDown(SDLK_d));
    // Both keys go down in the same frame, and each pressed note must still give a pulse of its
    // own.
    input_.Inject(InputAction::KeyDown(SDLK_j));
    Frame();
    ASSERT_TRUE(tap.isTouched && hold.isTouched);
    EXPECT_EQ(device.hapticLog.size(), vibration ? 2u : 0u) << "one pulse per pressed note";
    // Held past one splash's distance: a second splash, with its pulse.
    container->transform().SetPosition({0, -3.5f, 0});
    Frame();
    // Two presses and one further splash make three pulses; with vibration off the expected list
    // is empty.
    EXPECT_EQ(device.hapticLog, std::vector<HapticKind>(vibration ? 3 : 0, HapticKind::Medium));
    input_.Inject(InputAction::KeyUp(SDLK_d));
    input_.Inject(InputAction::KeyUp(SDLK_j));
    Frame();
    // Ends both notes so that the next row's presses meet its own notes.
    tap.endMoving();
    hold.endMoving();
  }
  game::HapticFeedback::SetEnabled(wasOn);
}

TEST_F(BattleTouchTest, RatingFollowsTheDistanceAtTheFrameOfThePress) {
  gc->boxSpeed = gc->baseBoxSpeed = 6.25f;
  // The rating depends on the size of the distance, not its side: 0.3 above is PERFECT, 0.6 below
  // GOOD, 0.85 above COOL and 1.0 below BAD. Even BAD counts as touching the note.
  const struct { float above; BonusState rating; } rows[] = {
      {0.3f, BonusState::PERFECT}, {-0.6f, BonusState::GOOD}, {0.85f, BonusState::COOL}, {-1.0f, BonusState::BAD}};
  for (const auto& r : rows) {
    BoxBase& n = Note(false, 1, kLine + r.above, 0.5f);
    Settle();
    input_.Inject(InputAction::KeyDown(SDLK_f));
    Frame();
    EXPECT_TRUE(n.isTouched) << r.above;
    EXPECT_EQ(n.GetBoxState(), r.rating) << r.above;
    input_.Inject(InputAction::KeyUp(SDLK_f));
    Frame();
    // Takes the rated note out of play before another is made in the same lane.
    n.endMoving();
  }
}

TEST_F(BattleTouchTest, EmptyLaneIsAWrongPressUnlessAMissedNoteIsOnTheField) {
  input_.Inject(InputAction::KeyDown(SDLK_k));
  Frame();
  // The field is empty, so the key for lane 3 is charged as a wrong press on that lane.
  EXPECT_EQ(gc->wrongLanes, std::vector<int>{3});
  input_.Inject(InputAction::KeyUp(SDLK_k));
  Frame();
  // This note is in lane 0 and the press is in lane 3: a missed note excuses presses on other
  // lanes too.
  Note(false, 0, kLine - 3.0f, 0.5f);  // past the touch window, untouched
  Settle();
  input_.Inject(InputAction::KeyDown(SDLK_k));
  Frame();
  EXPECT_EQ(gc->wrongLanes.size(), 1u) << "costs nothing while the missed note is on the field";
}

TEST_F(BattleTouchTest, PressedLanesLandInTheControllersRecord) {
  // Lane 0 is pressed twice but must appear once, so three presses leave two entries.
  for (SDL_Keycode key : {SDLK_d, SDLK_k, SDLK_d}) {  // lanes 0, 3, 0
    input_.Inject(InputAction::KeyDown(key));
    Frame();
    input_.Inject(InputAction::KeyUp(key));
    Frame();
  }
  EXPECT_EQ(gc->playSession().PressedLaneCount(), 2);
  EXPECT_EQ(gc->playSession().pressedLanes, (std::vector<int>{0, 3}));
}

TEST_F(BattleTouchTest, APressOnALuckyItemOnlyAnswersWithTheTapArea) {
  struct Row {
    const char* what;
    engine::Vec2 star;
    bool withNote;
    bool taken;
  };
  // The press lands at x 1.5 on the line. The first star is 1 unit above that and within its reach
  // of 2; the last is 5.5 units away, so it refuses and the press counts as wrong.
  const Row rows[] = {
      {"on the star", {1.5f, kLine + 1.0f}, false, true},
      {"on the star over a note", {1.5f, kLine}, true, true},
      {"away from the star", {-4.0f, kLine}, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto& star = scene().Create("LuckyItems").AddComponent<OneStar>();
    star.at = r.star;
    game::LuckyItemManagerView::ins = &star;
    gc->wrongLanes.clear();
    gc->touchAnims.clear();
    // The record keeps growing over the rows, so the check compares with its size before this
    // press.
    const std::size_t lanesBefore = gc->playSession().pressedLanes.size();
    if (r.withNote) Note(false, 3, kLine, 0.5f);
    Settle();
    input_.Inject(InputAction::KeyDown(SDLK_k));  // lane 3, at x 1.5
    Frame();
    ASSERT_FALSE(star.asked.empty());
    // A key has no screen position, so its press is offered at the lane's point on the line.
    EXPECT_FLOAT_EQ(star.asked.front().y, kLine) << "asked on the perfect line";
    EXPECT_EQ(star.taken, r.taken ? 1 : 0);
    if (r.taken) {
      EXPECT_TRUE(gc->wrongLanes.empty());
      if (!r.withNote) {  // the note answers a press with its own animation and lane
        EXPECT_EQ(gc->touchAnims, std::vector<int>{3});
        EXPECT_EQ(gc->playSession().pressedLanes.size(), lanesBefore) << "no lane is recorded";
      }
    } else {
      EXPECT_EQ(gc->wrongLanes, std::vector<int>{3}) << "the press as before";
    }
    input_.Inject(InputAction::KeyUp(SDLK_k));
    Frame();
    // Cleared before the object is destroyed, so the static pointer does not outlive the item.
    game::LuckyItemManagerView::ins = nullptr;
    engine::Destroy(&star.gameObject());
    Settle();
  }
  auto& star = scene().Create("LuckyItems").AddComponent<OneStar>();
  // The touch below falls at about (-0.93, 5.07), within 2 units of this star on both axes. The
  // star would take it if it were asked, so an empty record proves that it was not.
  star.at = {0, 4};
  game::LuckyItemManagerView::ins = &star;
  input_.Inject(InputAction::TouchDown(3, {200, 100}));  // above the press line
  Frame();
  EXPECT_TRUE(star.asked.empty()) << "a press above the line is not offered to the items";
  game::LuckyItemManagerView::ins = nullptr;
}

TEST_F(BattleTouchTest, PressInTheUpperHalfOrOnABlockerCountsNothing) {
  BoxBase& n = Note(false, 1, kLine, 0.5f);
  Settle();
  input_.Inject(InputAction::TouchDown(3, {200, 100}));  // near the top of the screen
  Frame();
  EXPECT_FALSE(n.isTouched);
  EXPECT_TRUE(gc->wrongLanes.empty());
  input_.Inject(InputAction::TouchUp(3));
  Frame();

  engine::GameObject& panel = scene().Create("Panel");
  // Centred at -5 with a height of 4, the panel spans -7 to -3 and so covers the line across the
  // four lanes.
  panel.transform().SetPosition({0, -5, 0});
  panel.AddComponent<engine::BoxCollider2D>().size = {8, 4};
  game::BattleTouch::For(*gc).PushObjectPreventTouchDown(panel);
  // Aims straight at the note left untouched above; without the panel this press would hit it.
  const engine::Vec3 p = camera->WorldToScreenPoint({-0.5f, kLine, 0});
  input_.Inject(InputAction::TouchDown(3, {p.x, p.y}));
  Frame();
  EXPECT_FALSE(n.isTouched);
  EXPECT_TRUE(gc->wrongLanes.empty());
}

// Runs the controller's touch step at the controller's place in the frame.
class TouchStepper final : public engine::Component {
 public:
  game::GameController* gc = nullptr;
  // Sharing the controller's update order keeps the real sequence between sprites and lanes within
  // a frame. Frame would handle touches only after the whole step, so the tests with this
  // component use Step alone.
  void Awake() override { SetUpdateOrder(game::GameController::kUpdateOrder); }
  void Update() override { gc->HandleTouch(); }
};

TEST_F(BattleTouchTest, ATappableSpriteOverTheLanesKeepsItsTouchesFromTheNotes) {
  // Given the input system so that touches reach the sprite's collider.
  engine::Physics2DWorld physics(eng(), &input_);
  scene().Create("GameStatic").AddComponent<game::GameStatic>().gameController = gc;
  scene().Create("Stepper").AddComponent<TouchStepper>().gc = gc;
  engine::GameObject& button = scene().Create("Tap button");
  button.transform().SetPosition({-0.5f, kLine, 0});  // over lane 1 at the perfect line
  button.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  auto& sprite = button.AddComponent<game::OnTapSprite>();
  int taps = 0;
  engine::Connection tapped = sprite.onTap.Subscribe([&taps] { ++taps; });
  BoxBase& n = Note(false, 1, kLine, 0.5f);
  Settle();
  const engine::Vec3 p = camera->WorldToScreenPoint({-0.5f, kLine, 0});
  input_.Inject(InputAction::TouchDown(3, {p.x, p.y}));
  // A single step: the sprite must claim the touch before the lanes are searched in that same
  // frame.
  Step();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(n.isTouched) << "the press is the sprite's, in the frame it begins";
  EXPECT_TRUE(gc->wrongLanes.empty());
  input_.Inject(InputAction::TouchUp(3));
  Step(2);
  EXPECT_FALSE(sprite.pressed());
  EXPECT_FALSE(n.isTouched);

  // A lift the blockers do not cover empties the battle's lists; then a sprite that lets
  // its touches through leaves the note to the press.
  input_.Inject(InputAction::TouchDown(5, {200, 100}));
  Step();
  input_.Inject(InputAction::TouchUp(5));
  Step();
  // With the flag off the touch goes to both: the sprite counts its second tap and the note is
  // pressed.
  sprite.isPreventTouchNoteBehide = false;
  input_.Inject(InputAction::TouchDown(4, {p.x, p.y}));
  Step();
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(n.isTouched);
}

TEST_F(BattleTouchTest, ASpriteHiddenByItsOwnTapStillKeepsThatTouchFromTheLanes) {
  // A word game's letter goes away as it is tapped (or its key, or the whole panel, with the
  // last letter): the tap was the sprite's all the same, and no lane may take it.
  engine::Physics2DWorld physics(eng(), &input_);
  scene().Create("GameStatic").AddComponent<game::GameStatic>().gameController = gc;
  scene().Create("Stepper").AddComponent<TouchStepper>().gc = gc;
  // Covers hiding the sprite itself or its parent, each with and without a note, since a leaked
  // touch shows as a wrong press in one case and as a hit note in the other.
  const struct {
    const char* name;
    bool hideParent;
    bool withNote;
  } cases[] = {{"the sprite hides, no note", false, false},
               {"its key hides, no note", true, false},
               {"the sprite hides over a note", false, true},
               {"its key hides over a note", true, true}};
  const engine::Vec3 p = camera->WorldToScreenPoint({-0.5f, kLine, 0});
  // Each case uses a new finger id, from 20 up, so a touch claimed in one case cannot hide a leak
  // in the next.
  int finger = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& key = scene().Create("Key");
    engine::GameObject& letter = scene().Create("Letter", &key);
    letter.transform().SetPosition({-0.5f, kLine, 0});  // over lane 1 at the perfect line
    letter.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    auto& sprite = letter.AddComponent<game::OnTapSprite>();
    engine::GameObject& hidden = c.hideParent ? key : letter;
    // Hides the object inside the tap callback, so the collider is already gone when the lanes
    // look for what covers them.
    engine::Connection tapped = sprite.onTap.Subscribe([&hidden] { hidden.SetActive(false); });
    BoxBase* n = c.withNote ? &Note(false, 1, kLine, 0.5f) : nullptr;
    gc->wrongLanes.clear();
    Settle();
    input_.Inject(InputAction::TouchDown(finger, {p.x, p.y}));
    Step();
    EXPECT_FALSE(hidden.activeSelf()) << "the tap reached the sprite";
    EXPECT_TRUE(gc->wrongLanes.empty()) << "no wrong press on the lane under it";
    if (n) {
      EXPECT_FALSE(n->isTouched) << "the note under it is not hit";
    }
    input_.Inject(InputAction::TouchUp(finger++));
    Step(2);
    if (n) n->gameObject().SetActive(false);  // out of the next case's searches
    // Destroying the parent takes the letter with it.
    engine::Destroy(&key);
    Settle();
  }
}

TEST_F(BattleTouchTest, MouseReleaseEndsBothNotesPressedTogether) {
  BoxBase& a = Note(true, 1, kLine, 6.0f);
  BoxBase& b = Note(true, 2, kLine, 6.0f);
  // The link is set on one note only. A single press takes one note by itself, so the second can
  // be touched only through the link.
  a.relationshipBox = game::NoteRef::To(&b);
  Settle();
  const engine::Vec3 p = camera->WorldToScreenPoint({-0.5f, kLine - 0.5f, 0});
  input_.Inject(InputAction::MouseDown({p.x, p.y}));
  Frame();
  ASSERT_TRUE(a.isTouched && b.isTouched);
  // A frame with the button still down, so the release below ends a running hold rather than a
  // fresh press.
  Frame();
  input_.Inject(InputAction::MouseUp());
  Frame();
  EXPECT_TRUE(a.IsTouchEnd());
  EXPECT_TRUE(b.IsTouchEnd());
  // Both notes must leave the list of held notes, not just the one under the pointer.
  EXPECT_TRUE(gc->touchedBoxObjects.empty());
}

TEST_F(BattleTouchTest, AutoplayThroughInjectedTouchesRatesEveryNotePerfect) {
  gc->boxSpeed = gc->baseBoxSpeed = 6.25f;
  std::vector<BoxBase*> notes;
  // Notes 2 and 5 are long. Heads start from 1.0 to 4.5 above the line, 0.7 apart, in lanes 0, 1,
  // 2, 3, 0, 1.
  for (int i = 0; i < 6; ++i) notes.push_back(&Note(i == 2 || i == 5, i % 4, kLine + 1.0f + 0.7f * i, i == 2 || i == 5 ? 3.0f : 0.5f));
  BoxBase& theirs = Note(false, 1, kLine + 2.0f, 0.5f);
  // An opponent's note among the player's in lane 1; pressing it would raise the count below to 7.
  theirs.isOpponent = true;
  auto& autoplay = scene().Create("AutoTouch").AddComponent<game::AutoTouch>();
  autoplay.battle = gc;
  Settle();
  const float step = 6.25f / 60.0f;
  // 140 frames of about 0.104 units scroll 14.6 units, well past the last note's tail, which
  // starts 7.5 above the line.
  for (int frame = 0; frame < 140; ++frame) {
    const engine::Vec3 p = container->transform().position();
    container->transform().SetPosition({0, p.y - step, 0});
    Step();
  }
  EXPECT_EQ(autoplay.pressed(), 6) << "the player's notes only";
  for (BoxBase* n : notes) {
    EXPECT_TRUE(n->IsTouchEnd()) << n->boxID;
    EXPECT_EQ(n->GetBoxState(), BonusState::PERFECT) << n->boxID;
  }
  // Held until the hold search no longer meets it: its top less half a note size at the line.
  EXPECT_GT(notes[2]->holdLength, 3.0f - 0.8f - step) << "held to its tail";
  // A note moves one step between frames, so a press on the first frame at or past the line is at
  // most that far off.
  EXPECT_LE(autoplay.worstDistance(), step + 1e-4f) << "pressed on the frame it reached the line";
  EXPECT_EQ(autoplay.fingers(), 0u) << "every finger lifted";
  EXPECT_TRUE(gc->wrongLanes.empty());
}

TEST_F(BattleTouchTest, ALongNoteWhoseHeadPassedTheLineIsStillMetAlongItsBody) {
  // Among short notes far up the lane, the long note reaches the line from below with its body.
  Note(false, 1, kLine + 6.0f, 0.5f);
  // The head is 2 below the line and the length is 4, so the body reaches from 2 below to 2 above
  // and crosses the touch point.
  BoxBase& held = Note(true, 1, kLine - 2.0f, 4.0f);
  Note(false, 1, kLine + 3.0f, 0.5f);
  Settle();
  const engine::Vec3 p = camera->WorldToScreenPoint({-0.5f, kLine, 0});
  input_.Inject(InputAction::TouchDown(7, {p.x, p.y}));
  Frame();
  // The short notes at 3 and 6 above the line are in the same lane but out of reach, so the long
  // note must be the one met.
  EXPECT_EQ(gc->lastTouchedBox.get(), &held.gameObject());
  EXPECT_TRUE(gc->wrongLanes.empty());
}

// Stacked notes on one lane and chords across lanes, pressed by one or by several fingers in
// the same frame: each finger presses the best untouched note under it (the lower one first).
// Lanes are a unit apart and a touch reaches a little further than half of that, so a finger
// between two lanes meets the notes of both: of two alike, the one made first.
struct PressCase {
  // Also becomes the test's name, so it must be unique in the table and keep to characters gtest
  // accepts in names.
  const char* name;
  std::vector<std::pair<int, float>> notes;  // lane, height above the line
  std::vector<float> fingerLanes;            // where each finger goes down, in lanes (1.5: between 1 and 2)
  // Read by note index, so it needs an entry for each note, in the same order.
  std::vector<bool> pressed;  // per note
  std::vector<int> wrong{};   // lanes of wrong presses
};

// Joins the battle fixture to the table, so each case runs in a battle of its own.
class TouchTableTest : public BattleTouchTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TouchTableTest, EachFingerPressesTheBestNoteUnderIt) {
  const PressCase& c = GetParam();
  std::vector<BoxBase*> notes;
  // Notes are made in the order listed, which matters because creation order decides between two
  // that are equally good.
  for (const auto& [lane, dy] : c.notes) notes.push_back(&Note(false, lane, kLine + dy, 0.5f));
  Settle();
  int finger = 10;
  for (const float lane : c.fingerLanes) {
    // A lane of 1.5 gives x 0, halfway between lane 1 at -0.5 and lane 2 at 0.5.
    const engine::Vec3 p = camera->WorldToScreenPoint({-1.5f + lane, kLine, 0});
    // The fingers all go down before the one Frame below, so they compete for notes within a
    // single touch step.
    input_.Inject(InputAction::TouchDown(finger++, {p.x, p.y}));
  }
  Frame();
  for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i]->isTouched, c.pressed[i]) << "note " << i;
  EXPECT_EQ(gc->wrongLanes, c.wrong);
}

// Height outranks creation order: in BetweenTwoLanesTheLowerWins the note at 0.1 beats the one
// made first at 0.6. A finger on lane 1 still reaches a note in lane 2, but with the note in lane
// 3 it presses nothing and is charged as a wrong press on lane 1.
INSTANTIATE_TEST_SUITE_P(
    StackedAndChords, TouchTableTest,
    ::testing::Values(PressCase{"StackOneFinger", {{1, 0.1f}, {1, 0.6f}}, {1}, {true, false}},
                      PressCase{"StackOneFingerUpperMadeFirst", {{1, 0.6f}, {1, 0.1f}}, {1}, {false, true}},
                      PressCase{"StackTwoFingers", {{1, 0.1f}, {1, 0.6f}}, {1, 1}, {true, true}},
                      PressCase{"ChordOneFinger", {{0, 0.1f}, {2, 0.1f}}, {0}, {true, false}},
                      PressCase{"ChordTwoFingers", {{0, 0.1f}, {2, 0.1f}}, {2, 0}, {true, true}},
                      PressCase{"FourLaneChordFourFingers",
                                {{0, 0.1f}, {1, 0.1f}, {2, 0.1f}, {3, 0.1f}},
                                {3, 1, 0, 2},
                                {true, true, true, true}},
                      PressCase{"ChordOverAStack", {{0, 0.1f}, {0, 0.6f}, {3, 0.1f}}, {0, 3, 0}, {true, true, true}},
                      PressCase{"ChordOverAStackTwoFingers", {{0, 0.6f}, {0, 0.1f}, {3, 0.1f}}, {3, 0}, {false, true, true}},
                      PressCase{"BetweenTwoLanesTheFirstMadeWins", {{1, 0.1f}, {2, 0.1f}}, {1.5f}, {true, false}},
                      PressCase{"BetweenTwoLanesMadeTheOtherWay", {{2, 0.1f}, {1, 0.1f}}, {1.5f}, {true, false}},
                      PressCase{"BetweenTwoLanesTheLowerWins", {{1, 0.6f}, {2, 0.1f}}, {1.5f}, {false, true}},
                      PressCase{"BetweenTwoLanesTwoFingers", {{2, 0.1f}, {1, 0.1f}}, {1.5f, 1.5f}, {true, true}},
                      PressCase{"TheNeighbourLaneWithinReach", {{2, 0.1f}}, {1.0f}, {true}},
                      PressCase{"TwoLanesAwayIsOutOfReach", {{3, 0.1f}}, {1.0f}, {false}, {1}},
                      // A dense lane, made out of height order: only the note at the line is met.
                      PressCase{"ADenseLaneMadeOutOfOrder",
                                {{1, 9.0f}, {1, 3.0f}, {1, 0.1f}, {1, 6.0f}, {1, -6.0f}},
                                {1},
                                {false, false, true, false, false}},
                      PressCase{"ADenseLaneTwoFingers",
                                {{1, 6.0f}, {1, 0.6f}, {1, 3.0f}, {1, 0.1f}},
                                {1, 1},
                                {false, true, false, true}},
                      PressCase{"NothingNearTheLineOnADenseLane", {{1, 6.0f}, {1, 3.0f}, {1, 9.0f}}, {1}, {false, false, false},
                                {1}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

}  // namespace
