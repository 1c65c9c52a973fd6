// UIManager: the menu switch of a play screen. CloseMenu plays the menu's "Close" trigger and
// shows the game's interface; ShowHUD is kept for the scenes that call it and does nothing.
// Fields left empty are skipped. Main thread only.
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "frame/core/Singleton.h"

namespace engine { class GameObject; }

namespace game {

class UIManager final : public Singleton<UIManager> {
 public:
  static constexpr std::string_view kTypeName = "UIManager";

  engine::Handle<engine::GameObject> HUDPanel;
  engine::Handle<engine::Animator> menuAnim;
  engine::Handle<engine::GameObject> gameUI;
  engine::Handle<engine::ui::Text> bestScoreText;

  void CloseMenu();
  void ShowHUD(bool) {}
};

}  // namespace game
