// GameUI: developer keys (--dev runs only) that open one HUD panel on its own, to look at it:
// Ctrl+1 pause, Ctrl+2 plain revive, Ctrl+3 automatic revive, Ctrl+4 game over, Ctrl+5 week
// clear, Ctrl+6 result; Ctrl+0 closes them all. Only the panel shows: no flow runs.
#include "battle/hud/GameUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace game {

void GameUI::Update() {
  if (!engine::Engine::Get().platform().isEditor) return;
  const engine::InputSystem* input = engine::InputSystem::Current();
  if (!input || (!input->GetKey(SDLK_LCTRL) && !input->GetKey(SDLK_RCTRL))) return;
  const ObjectHandle* panels[] = {&gPauseScreen, &gReplayScreen, &gReplayAutoScreen,
                                  &gGameOver,    &gWeekClear,    &gGameResult};
  for (int key = 0; key <= 6; ++key) {
    if (!input->GetKeyDown(SDLK_0 + key)) continue;
    for (int i = 0; i < 6; ++i) SetActive(*panels[i], i + 1 == key);
    engine::Log().info("HUD panel {} shown on its own", key == 0 ? "none" : (*panels[key - 1]) ? (*panels[key - 1])->name() : "(missing)");
  }
}

}  // namespace game
