// Small widgets the first screens place where they need them:
//  - HighScore: "Highscore: 1,234,567" for a song and mode; hidden while the best is 0.
//  - ExitGamePopup: the back key (Escape) opens it; "Yes" saves the preferences and quits,
//    "No" closes it. Pressing back again while it is open keeps it open.
//  - PrivacyPolicyUI: shown only when a policy link is configured; a tap opens it through the
//    device service (https only).
//  - GameVersionInfo: "version " + the game's version text.
// Main thread only.
#pragma once
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class HighScore final : public engine::Component {
 public:
  static constexpr const char* kPrefix = "Highscore: ";
  std::string id;
  GameMode gameMode = GameMode::StoryMode;

  void Start() override;
  /// Stores both, writes the best score and shows the object only when it is above 0.
  void RefreshInfo(GameMode mode, const std::string& songId);
};

class ExitGamePopup final : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> btnYes;
  engine::Handle<engine::ui::Button> btnNo;
  engine::Handle<engine::GameObject> gShow;

  void Awake() override;
  void Start() override;
  void Show();
  void Hide();
  void OnYes();
  void OnNo() { Hide(); }
  bool shown() const;

 private:
  engine::Connection back_;
  bool bound_ = false;
};

class PrivacyPolicyUI final : public engine::Component {
 public:
  void Start() override;
  /// Opens the configured link; false when there is none or the device refused it.
  bool OnClick();
};

class GameVersionInfo final : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> gameVersionText;
  void Start() override;
};

}  // namespace game
