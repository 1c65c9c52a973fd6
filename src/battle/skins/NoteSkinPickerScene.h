// The note-skin picker screen "NoteSkinPicker", reached from the song list's "Notes" entry
// until the character subsystem's picker screens take it over, dressed in the art kit:
//   Main Camera    the menu backdrop, and the preview of the selected skin (tap area and two
//                  notes) fitted into the preview window of the canvas
//   Canvas         the header (back to the screen that opened it, the title), the framed preview window,
//                  the skins panel (the cells, a locked one with a lock badge under its
//                  icon, then one slot for the guide line, "Unlock (ad)" (only while the
//                  selected skin is locked and an ad can unlock it) or "In use" (an owned
//                  skin), and the colour panel (three sliders)
// The picker (ListNoteSelect) sits on the canvas; its cells come from the "NoteSkinCell"
// template (registered here). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

inline constexpr std::string_view kNoteSkinPickerScene = "NoteSkinPicker";
inline constexpr const char* kNoteSkinCellTemplate = "NoteSkinCell";

class ListNoteSelect;

class NoteSkinPickerScreen : public SceneController {
 public:
  engine::Handle<ListNoteSelect> picker;
  engine::Handle<engine::GameObject> unlockButton;
  /// Shown in the colour panel while the selected skin cannot be tinted.
  engine::Handle<engine::GameObject> untintableNote;
  /// Shown under the cells while the selected skin is the one in use.
  engine::Handle<engine::GameObject> inUseNote;

  /// Where Back goes: the screen that opened the picker.
  std::string backScene;
  /// The opener the last built picker went back to (a reload of the picker keeps it).
  static inline std::string lastOpener{};

  /// Ends the loading overlay of the scene change.
  void Start() override;
  /// Back to backScene.
  void OnClickBack();
  /// The screen Back returns to when the picker is built after `previous` was active: that
  /// one, unless it is the picker itself (a reload) or not a registered scene; then the one
  /// remembered from before; else the free-play list "LevelSelect2".
  static std::string BackSceneAfter(const std::string& previous, const engine::SceneManager& scenes);
  void LateUpdate() override;
  /// Whether "Unlock (ad)" applies to the selected skin: locked, and ads can unlock it.
  static bool OffersUnlock(const ListNoteSelect& picker);
};

/// Builds the screen into `scene`.
void BuildNoteSkinPicker(engine::Scene& scene);
/// Registers the screen and the cell template.
void RegisterNoteSkinPicker(engine::SceneManager& scenes);

}  // namespace game
