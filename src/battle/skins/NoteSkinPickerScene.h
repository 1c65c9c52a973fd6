// The note-skin picker screen "NoteSkinPicker", reached from the song list's "Notes" entry
// until the character subsystem's picker screens take it over:
//   Main Camera    the preview of the selected skin (tap area and two notes) in the middle
//   Canvas         title, "Back" (to the song list), the guide line, the skin cells, the
//                  colour picker (three sliders) and "Unlock" for a skin an ad can unlock
// The picker (ListNoteSelect) sits on the canvas; its cells come from the "NoteSkinCell"
// template (registered here). Main thread only.
#pragma once

#include <string_view>

#include "frame/scenes/SceneController.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

inline constexpr std::string_view kNoteSkinPickerScene = "NoteSkinPicker";
inline constexpr const char* kNoteSkinCellTemplate = "NoteSkinCell";

class NoteSkinPickerScreen : public SceneController {
 public:
  /// Ends the loading overlay of the scene change.
  void Start() override;
  void OnClickBack();
};

/// Builds the screen into `scene`.
void BuildNoteSkinPicker(engine::Scene& scene);
/// Registers the screen and the cell template.
void RegisterNoteSkinPicker(engine::SceneManager& scenes);

}  // namespace game
