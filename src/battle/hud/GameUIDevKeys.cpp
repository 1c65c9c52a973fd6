// GameUI: developer keys (--dev runs only) that open one HUD panel on its own, to look at it:
// Ctrl+1 pause, Ctrl+2 plain revive, Ctrl+3 automatic revive, Ctrl+4 game over, Ctrl+5 week
// clear, Ctrl+6 result; Ctrl+0 closes them all. Only the panel shows: no flow runs.
// Ctrl+7 asks the lucky items for a falling star, Ctrl+8 for the boost star, through the view,
// repeating the request until the item's chance lets one through (at most 100 draws; its count
// limit still holds). A scene without lucky items does nothing.
#include "battle/hud/GameUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "frame/views/Boosts.h"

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
  for (auto [key, type] : {std::pair{SDLK_7, LuckyItemType::LuckyStar}, std::pair{SDLK_8, LuckyItemType::LuckyStarItemBoost}}) {
    if (!input->GetKeyDown(key)) continue;
    LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
    bool made = false;
    for (int draw = 0; lucky && !made && draw < 100; ++draw) made = lucky->GenerateLuckyItem(type);
    engine::Log().info("lucky item {} asked for: {}", static_cast<int>(type),
                       !lucky ? "no lucky items here" : made ? "made" : "none (its limit or chance)");
  }
}

}  // namespace game
