// The settings panel: a full-screen overlay canvas over the current screen with a check box
// per on/off option, the note delay and the sensitivity with minus and plus, the note
// direction switch, the support button (CustomerSupportButton) and a close button, drawn
// with the interface kit ("ui/kit": panel, checkbox_on/off, round_close; plain theme colours
// when the kit is missing). Every button
// plays the click feedback. Not a screen of its own: closing destroys the overlay.
// "Settings" is also a scene holding just the panel (`--scene Settings`). Main thread only.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class SettingController;

inline constexpr std::string_view kSettingsSceneName = "Settings";

/// Builds the panel in `scene` and returns its controller (the overlay is its object).
SettingController& OpenSettingsPanel(engine::Scene& scene);
/// Destroys the overlay of `panel` (at the end of the frame).
void CloseSettingsPanel(SettingController& panel);
void RegisterSettingsScene(engine::SceneManager& scenes);

}  // namespace game
