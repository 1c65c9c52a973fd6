// The map's own time bar swapped in for the HUD's built-in one.
#include "battle/controller/GameController.h"
#include "battle/health/HealthBarSwap.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/MusicTimeBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "songdata/maps/MapData.h"

namespace game {

GameUI* GameController::GetGameUI() const { return dynamic_cast<GameUI*>(gameUI.get()); }

void GameController::LoadCustomTimeBar(MapData& map) {
  engine::GameObject* custom = map.timeBarCustom.get();
  GameUI* hud = GetGameUI();
  if (!custom || !hud) return;
  engine::Handle<engine::GameObject>* entry = nullptr;
  for (auto& candidate : hud->listStartGame)
    if (candidate && candidate->GetComponent<MusicTimeBar>()) {
      entry = &candidate;
      break;
    }
  if (!entry) return;  // the scene has no time bar of its own to replace
  auto* bar = custom->GetComponentInChildren<MusicTimeBar>(true);
  if (!bar) {
    engine::Log().warn("Time bar: the map's bar '{}' has no time bar; keeping the built-in bar", custom->name());
    return;
  }
  engine::GameObject& builtIn = *entry->get();
  TakeHudPlace(builtIn, *custom);
  bar->controller = this;
  *entry = custom;
  engine::Engine::Get().world().Destroy(&builtIn);
}

}  // namespace game
