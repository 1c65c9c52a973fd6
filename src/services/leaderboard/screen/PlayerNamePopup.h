// PlayerNamePopup: the dialog that asks for the name shown on the leaderboards: a dim over
// the screen with a card holding the name field, Save and Close. What is typed is filtered
// at once (FilterPlayerName); Save is enabled only while the field holds a savable name.
//
// SaveName stores the trimmed name, tells the ChangePlayerNameEvent subscribers and
// onPlayerNameChanged, then hides the popup; hiding (by Save or Close) runs onClose. A
// screen that wants to go on after the popup sets onClose alone, so it goes on once.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class InputField;
}  // namespace ui
}  // namespace engine

namespace game {

namespace screens {
class ScreenArt;
}

class PlayerNamePopup : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> nameField;
  std::function<void(const std::string&)> onPlayerNameChanged;
  std::function<void()> onClose;
  engine::Event<const std::string&> ChangePlayerNameEvent;
  engine::Handle<engine::ui::Button> saveButton;

  /// Shows the popup with the stored name in the field (empty while none is stored).
  void Show();
  /// Hides it (when shown) and runs onClose.
  void Hide();
  bool isShowing() const;
  /// Stores the field's name; refused (nothing happens) while it is not savable.
  void SaveName();
  /// The field's change handler: filters the text and enables Save.
  void OnNameEdited(const std::string& text);
};

/// The popup, closed, on its own object over `canvas` (above the screen's rows).
PlayerNamePopup& MakePlayerNamePopup(engine::GameObject& canvas, const screens::ScreenArt& art);

}  // namespace game
