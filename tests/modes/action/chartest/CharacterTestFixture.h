// A character-test battle without a song: `Controller` (the first or the second version, with
// its start and loop left out by the test's subclass) on the controller's object with the
// character test's touch handling, four lane anchors, the line at kLine, the silent clock as
// its music controller and a music player that records the track volumes. Notes are made on
// the player's or the opponent's side at a height; the lane-2 key presses for one touch step.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/controller/GameController.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "battle/music/MusicPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "modes/action/chartest/CharacterSimulatorMusicController.h"
#include "modes/action/chartest/CharacterTestTouch.h"
#include "support/EngineFixture.h"

namespace chartest {

/// The last volume set on each track (-1: never set).
class VolumeRecorder : public game::MusicPlayer {
 public:
  float voice = -1, inst = -1;
  void SetVolume(bool isVoice, float volume) override { (isVoice ? voice : inst) = volume; }
};

template <typename Controller>
class CharacterTestFixture : public testsupport::EngineTest {
 protected:
  static constexpr float kLine = -4.0f;
  using State = game::GameController::GameState;

  explicit CharacterTestFixture(game::CharacterTestTouch::Order order = game::CharacterTestTouch::Order::ByHeight)
      : input_(eng(), nullptr) {
    engine::GameObject& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    auto* camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    engine::GameObject& controllerObject = scene().Create("GameController");
    controllerObject.AddComponent<game::CharacterTestTouch>().order = order;
    gc = &controllerObject.AddComponent<Controller>();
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
    engine::GameObject& musicObject = scene().Create("MusicController");
    music = &musicObject.AddComponent<game::CharacterSimulatorMusicController>();
    volumes = &musicObject.AddComponent<VolumeRecorder>();
    music->musicPlayer = volumes;
    gc->musicController = music;
    gc->gameState = State::PLAYING;
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    Step();
  }

  /// A short note on `lane` at height `y`; `id` 0 numbers it after the notes before.
  game::BoxBase& Note(int lane, float y, bool opponent = false, int midi = 60, float start = 0, int id = 0) {
    engine::GameObject& o = scene().Create("note", container);
    game::BoxBase& n = game::BuildShortNote(o, skin, skin);
    n.setInfo(gc, &gc->boxSquarePool);
    gc->boxSquarePool.AddInUse(o);
    n.initBox(id ? id : ++ids_, 0.5f, {-1.5f + lane, y, 0}, lane, lane, opponent, true, "", start, lane, midi);
    n.setScaleBox(1.0f);
    return n;
  }
  /// Presses the lane key of lane 2 for one frame of the controller's touch step.
  void PressLane2() {
    input_.Inject(engine::InputAction::KeyDown(SDLK_j));
    Step();
    gc->HandleTouch();
    input_.Inject(engine::InputAction::KeyUp(SDLK_j));
    Step();
    gc->HandleTouch();
  }
  /// Takes `note` out of play.
  void Drop(game::BoxBase& note) {
    note.gameObject().SetActive(false);
    Step();
  }

  engine::InputSystem input_;
  Controller* gc = nullptr;
  game::CharacterSimulatorMusicController* music = nullptr;
  VolumeRecorder* volumes = nullptr;
  engine::GameObject* container = nullptr;
  game::NoteSkinSprites skin;

 private:
  int ids_ = 0;
};

}  // namespace chartest
