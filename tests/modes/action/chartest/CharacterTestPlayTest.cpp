// The character test's play through its controller and touch handling: which note a press
// takes and how it sounds, the hold at an untouched note, the early jump.
#include <gtest/gtest.h>

#include <string>

#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "modes/action/chartest/CharacterSimulatorMusicController.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"
#include "modes/action/chartest/CharacterTestTouch.h"
#include "support/EngineFixture.h"

namespace {

using engine::InputAction;
using game::BoxBase;
using State = game::GameController::GameState;

// The controller with its start and loop left out.
class TestController : public game::CharacterTestSimulatorGameController {
 public:
  void Start() override {}
  void Update() override {}
};

class CharacterTestPlayTest : public testsupport::EngineTest {
 protected:
  static constexpr float kLine = -4.0f;

  CharacterTestPlayTest() : input_(eng(), nullptr) {
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    auto* camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    engine::GameObject& controllerObject = scene().Create("GameController");
    controllerObject.AddComponent<game::CharacterTestTouch>();
    gc = &controllerObject.AddComponent<TestController>();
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
    music = &scene().Create("MusicController").AddComponent<game::CharacterSimulatorMusicController>();
    gc->musicController = music;
    gc->gameState = State::PLAYING;
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    Step();
  }

  BoxBase& Note(int lane, float y, bool opponent = false, int midi = 60, float start = 0) {
    engine::GameObject& o = scene().Create("note", container);
    BoxBase& n = game::BuildShortNote(o, skin, skin);
    n.setInfo(gc, &gc->boxSquarePool);
    gc->boxSquarePool.AddInUse(o);
    n.initBox(++ids_, 0.5f, {-1.5f + lane, y, 0}, lane, lane, opponent, true, "", start, lane, midi);
    n.setScaleBox(1.0f);
    return n;
  }
  /// Presses the lane key of lane 2 for one frame of the controller's touch step.
  void PressLane2() {
    input_.Inject(InputAction::KeyDown(SDLK_j));
    Step();
    gc->HandleTouch();
    input_.Inject(InputAction::KeyUp(SDLK_j));
    Step();
    gc->HandleTouch();
  }

  engine::InputSystem input_;
  TestController* gc = nullptr;
  game::CharacterSimulatorMusicController* music = nullptr;
  engine::GameObject* container = nullptr;
  game::NoteSkinSprites skin;

 private:
  int ids_ = 0;
};

TEST_F(CharacterTestPlayTest, APressTakesTheLowestPlayerNoteAndSoundsItForThePressedLane) {
  BoxBase& opponent = Note(2, kLine + 1.0f, true);
  BoxBase& first = Note(1, kLine + 2.0f, false, 60);
  BoxBase& second = Note(2, kLine + 3.0f, false, 64);
  Step(2);
  PressLane2();
  EXPECT_FALSE(opponent.isTouched);
  EXPECT_TRUE(first.isTouched);
  EXPECT_FALSE(second.isTouched);
  EXPECT_EQ(first.midi, 66);  // one lane to the right of its own
  PressLane2();
  EXPECT_TRUE(second.isTouched);
  EXPECT_EQ(second.midi, 64);  // its own lane
}

TEST_F(CharacterTestPlayTest, AnUntouchedNoteHoldsTheSongJustAboveTheLineUntilAPress) {
  struct Row {
    float aboveLine;
    State expected;
  } rows[] = {{0.5f, State::PLAYING}, {0.25f, State::PLAYING}, {0.15f, State::PAUSE_TUTORIAL}, {-0.3f, State::PAUSE_TUTORIAL}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.aboveLine);
    gc->gameState = State::PLAYING;
    BoxBase& note = Note(0, kLine + r.aboveLine);
    Step(2);
    gc->HandleTouch();
    EXPECT_EQ(gc->gameState, r.expected);
    PressLane2();
    EXPECT_TRUE(note.isTouched);
    EXPECT_EQ(gc->gameState, State::PLAYING);
    note.gameObject().SetActive(false);
    Step();
  }
}

TEST_F(CharacterTestPlayTest, AnEarlyPressMovesTheClockToTheNoteAndALatePressDoesNot) {
  gc->musicStarted = true;
  gc->boxSpeed = 2.0f;
  struct Row {
    double clock, noteStart, expectedClock;
  } rows[] = {{4.0, 5.0, 5.0}, {6.0, 5.5, 6.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.noteStart);
    music->playTime = r.clock;
    music->isPlaying = false;  // a stopped clock: only the jump moves it
    container->transform().SetLocalPosition({0, 0, 0});
    gc->timeBoxMoving = 10;
    BoxBase& note = Note(1, kLine + 2.0f, false, 60, static_cast<float>(r.noteStart));
    Step(2);
    PressLane2();
    ASSERT_TRUE(note.isTouched);
    EXPECT_DOUBLE_EQ(music->playTime, r.expectedClock);
    EXPECT_DOUBLE_EQ(gc->timeBoxMoving, 10 + (r.expectedClock - r.clock));
    if (r.expectedClock != r.clock) {
      EXPECT_FLOAT_EQ(container->transform().localPosition().y, -2.0f * 11.0f);
    }
    note.gameObject().SetActive(false);
    Step();
  }
}

}  // namespace
