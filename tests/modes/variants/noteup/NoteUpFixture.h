// A note-up battle field for the controller's and the touch handling's tests: the note-up
// controller (its loop and scene start left out) with its touch handling, a camera, the lane
// anchors below the view, the lower tap area at -3 and the top line at +4, the exit line at
// +9, and notes made by hand. Tuning values with bounds exact in binary: note size 2 (half 1),
// lenient margin "OBOXT" 1.5 at speed ratio 1. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/GameScene.h"
#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "frame/config/GameConfig.h"
#include "modes/variants/noteup/DTUGameController.h"
#include "modes/variants/noteup/DTUTouch.h"
#include "support/EngineFixture.h"

namespace noteuptest {

using game::BattleLayout;
using game::BoxBase;

/// The controller with its own loop and scene start left out.
class FieldController : public game::DTUGameController {
 public:
  void Start() override {}
  void Update() override {}
};

class NoteUpTest : public testsupport::EngineTest {
 protected:
  static constexpr float kTop = 4.0f;     // the top line
  static constexpr float kLower = -3.0f;  // the lower tap area
  static constexpr float kExit = 9.0f;    // the exit line

  NoteUpTest() : input_(eng(), nullptr) {
    game::GameConfig::defaultNoteSize = 2.0f;
    game::GameConfig::touchRange = 1.5f;
    auto& cam = scene().Create("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    gc = &scene().Create("GameController").AddComponent<FieldController>();
    gc->isNoteDownToUp = true;
    gc->mainCamera = camera;
    container = &scene().Create("BoxsContainer");
    gc->boxsContainer = container;
    for (int lane = 0; lane < BattleLayout::kLanes; ++lane) {
      auto& a = scene().Create("Lane" + std::to_string(lane));
      a.transform().SetPosition({BattleLayout::LaneX(lane), -7, 0});
      gc->defaulBoxPos.emplace_back(&a);
    }
    gc->tTapArea = Place("tTapArea", kLower);
    gc->tTapArea2 = Place("tTapArea2", kTop);
    gc->bottom1Transform = Place("Bottom1", kExit);
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    gc->gameState = game::GameController::GameState::PAUSE;  // notes wait until a test plays
    Step();
  }
  ~NoteUpTest() override {
    game::GameConfig::defaultNoteSize = noteSize_;
    game::GameConfig::touchRange = touchRange_;
  }

  engine::GameObject* Place(const char* name, float y) {
    auto& o = scene().Create(name);
    o.transform().SetPosition({0, y, 0});
    return &o;
  }
  static float X(int lane) { return BattleLayout::LaneX(lane); }

  /// A rising note on `lane` with its head at world height `y`.
  BoxBase& Note(int lane, float y, float length = 2.0f, bool opponent = false) {
    engine::GameObject& o = scene().Create("note" + std::to_string(ids_ + 1), container);
    const bool isLong = BoxBase::IsLongNote(length);
    BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
    game::ObjectPool& pool = isLong ? gc->boxSquareLongPool : gc->boxSquarePool;
    n.setInfo(gc, &pool);
    pool.AddInUse(o);
    n.isNoteDownToUp = true;
    n.initBox(++ids_, 0, {X(lane), y, 0}, lane, lane, opponent, true, "", 0, lane, 0);
    n.setScaleBox(length);
    return n;
  }
  void Press(engine::Vec2 p) {
    const game::StepTouch touch{0, engine::TouchPhase::Began, p};
    touch_().InjectTouches({&touch, 1});
  }
  game::DTUTouch& touch_() { return dynamic_cast<game::DTUTouch&>(game::BattleTouch::For(*gc)); }
  /// The notes a press (or with `hold`, a hold) on `lane` meets, best first.
  std::vector<BoxBase*> Search(int lane, bool hold = false) {
    std::vector<BoxBase*> out;
    touch_().getBoxTouched({X(lane), kLower}, hold, hold, out);
    return out;
  }

  engine::InputSystem input_;
  engine::Camera* camera = nullptr;
  FieldController* gc = nullptr;
  engine::GameObject* container = nullptr;
  game::NoteSkinSprites skin;

 private:
  float noteSize_ = game::GameConfig::defaultNoteSize;
  float touchRange_ = game::GameConfig::touchRange;
  int ids_ = 0;
};

}  // namespace noteuptest
