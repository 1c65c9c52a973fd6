/*
 * Turns key presses into calls on a stage character. Start looks for a character only when none
 * was assigned; Update then sets the mode from the number keys and passes arrow presses and
 * releases to Press and Release, which act by that mode.
 */
#include "frame/devtools/TestCharacterController.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "frame/views/BPMTick.h"
#include "frame/views/characters/Character.h"

namespace game {

namespace {
// The index in this array is the lane number given to the character, so the order matters.
constexpr SDL_Keycode kArrows[] = {SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT};
constexpr int kTestBpm = 100;
}  // namespace

void TestCharacterController::Start() {
  if (!character) character = engine::Engine::Get().world().FindObjectOfType<Character>();
  if (!character) engine::Log().warn("TestCharacterController: no character in the scene");
}

void TestCharacterController::Update() {
  if (!engine::HasInput()) return;
  const auto& input = engine::Input();
  // Modes are read before the arrows, so a number and an arrow pressed in the same frame act in
  // the new mode.
  if (input.GetKeyDown(SDLK_0)) mode = Mode::LongSing;
  if (input.GetKeyDown(SDLK_1)) mode = Mode::Sing;
  if (input.GetKeyDown(SDLK_2)) mode = Mode::Miss;
  for (int lane = 0; lane < 4; ++lane) {
    if (input.GetKeyDown(kArrows[lane])) Press(lane);
    if (input.GetKeyUp(kArrows[lane])) Release(lane);
  }
}

void TestCharacterController::Press(int lane) {
  Character* c = character.get();
  if (!c) return;
  switch (mode) {
    case Mode::Sing: c->Sing(lane); break;
    case Mode::Miss: c->MissNote(lane); break;
    case Mode::LongSing: c->SingLongStart(lane); break;
  }
  // Without this check each press would add another ticker.
  if (!gameObject().GetComponent<BPMTick>()) {
    auto& ticker = gameObject().AddComponent<BPMTick>();
    ticker.bpm = kTestBpm;
    ticker.Add(&c->gameObject());
  }
}

void TestCharacterController::Release(int lane) {
  if (Character* c = character.get())
    if (mode == Mode::LongSing) c->SingLongEnd(lane);
}

}  // namespace game
