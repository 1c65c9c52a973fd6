// A shooting battle without its scene: the controller (its start and loop left out), the tap
// line at the mode's height, a gun with the mode's limits and notes put where a case needs
// them. The sight is placed by hand (PlaceSight); FireAtSight, HandleTouch and
// ReleaseHeldNotes are called by the cases.
#pragma once

#include <string>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "frame/config/GameConfig.h"
#include "modes/action/shooting/ShottingGameController.h"
#include "modes/action/shooting/guns/GunBuilder.h"
#include "modes/action/shooting/guns/GunController.h"
#include "modes/action/shooting/guns/GunsConfig.h"
#include "support/EngineFixture.h"

namespace shootingtest {

/// The mode's tap line height.
inline constexpr float kLine = -2.2f;

class TestController : public game::ShottingGameController {
 public:
  void Start() override {}
  void Update() override {}
};

class ShootingTest : public testsupport::EngineTest {
 protected:
  ShootingTest() : input_(eng(), nullptr) {
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.6875f;
    camera->SetOutputSize(540, 960);
    engine::GameObject& controllerObject = scene().Create("GameController");
    gc = &controllerObject.AddComponent<TestController>();
    container = &scene().Create("boxsContainer");
    gc->boxsContainer = container;
    gc->mainCamera = camera;
    auto& line = scene().Create("tTapArea");
    line.transform().SetPosition({0, kLine, 0});
    gc->tTapArea = &line;
    gc->perfectArea = &line;
    gc->gameState = game::GameController::GameState::PLAYING;
    gc->boxSpeed = game::GameConfig::defaultNoteSpeed;
    gc->gunContainerTrans = &scene().Create("GunContainer");
    game::GunTemplate t;
    t.gunID = "gun-test";
    t.sprite = "gun-1";
    gc->gunsConfig.listGuns = {t};
    gc->gunsConfigLoaded = true;
    gun = gc->PlaceGun("gun-test");
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    Step();
  }

  void PlaceSight(float x, float y = kLine) { gun->gunSightTrans->transform().SetPosition({x, y, 0}); }

  /// A note of `pool` at world (x, y), ready to be shot; `length` from the long size on makes
  /// a long note.
  game::BoxBase& Note(float x, float y, float length = 1.0f, bool opponent = false, game::ObjectPool* pool = nullptr) {
    const bool isLong = game::BoxBase::IsLongNote(length);
    if (!pool) pool = isLong ? &gc->boxSquareLongPool : &gc->boxSquarePool;
    engine::GameObject& o = scene().Create("note", container);
    game::BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
    n.setInfo(gc, pool);
    pool->AddInUse(o);
    n.initBox(++ids_, length, {x, y, 0}, 1, 1, opponent, true, "", 0, 1, 60);
    n.setScaleBox(length);
    Step(2);  // a new note's play state settles after its first physics step
    return n;
  }

  engine::InputSystem input_;
  TestController* gc = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* container = nullptr;
  game::GunController* gun = nullptr;
  game::NoteSkinSprites skin;

 private:
  int ids_ = 0;
};

}  // namespace shootingtest
