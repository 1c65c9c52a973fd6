/*
 * Runs the name dialog and builds its widgets. Typed text goes from the field's change event to
 * OnNameEdited, which writes back the filtered text and sets the Save button; a press on Save goes
 * to SaveName, which checks the text again, stores it and closes through Hide. Whether the popup
 * is shown is not kept as a flag but read from the object's active state. Show fills the field
 * from the storage each time, so an abandoned edit does not come back.
 */
#include "services/leaderboard/screen/PlayerNamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/storage/StorageHub.h"
#include "services/leaderboard/screen/PlayerNames.h"

namespace game {

namespace ui = engine::ui;

void PlayerNamePopup::Show() {
  gameObject().SetActive(true);
  const IPlayerProfileStorage& profile = StorageHub::Instance().GetPlayerProfileStorage();
  const std::string stored = profile.HasPlayerName() ? profile.GetPlayerName() : std::string();
  if (ui::InputField* field = nameField.get()) field->SetTextWithoutNotify(FilterPlayerName(stored));
  // SetTextWithoutNotify raises no change event, so the handler is called by hand; otherwise Save
  // would keep its state from the last edit.
  OnNameEdited(nameField ? nameField->text() : std::string());
}

bool PlayerNamePopup::isShowing() const { return gameObject().activeSelf(); }

void PlayerNamePopup::Hide() {
  // The early return keeps onClose from running again when Hide is called on a closed popup.
  if (!isShowing()) return;
  gameObject().SetActive(false);
  if (onClose) onClose();
}

void PlayerNamePopup::OnNameEdited(const std::string& text) {
  ui::InputField* field = nameField.get();
  const std::string filtered = FilterPlayerName(text);
  // Writing back without notifying keeps this handler from calling itself.
  if (field && filtered != field->text()) field->SetTextWithoutNotify(filtered);
  if (ui::Button* save = saveButton.get()) save->SetInteractable(SavablePlayerName(filtered).has_value());
}

void PlayerNamePopup::SaveName() {
  const std::optional<std::string> name = SavablePlayerName(nameField ? nameField->text() : std::string());
  if (!name) return;
  // The name is stored before the subscribers are told and before Hide runs onClose, so a listener
  // that reads the storage finds the new name.
  StorageHub::Instance().GetPlayerProfileStorage().SetPlayerName(*name);
  ChangePlayerNameEvent.Invoke(*name);
  if (onPlayerNameChanged) onPlayerNameChanged(*name);
  Hide();
}

PlayerNamePopup& MakePlayerNamePopup(engine::GameObject& canvas, const screens::ScreenArt& art) {
  ui::Image& dim = ui::CreatePanel(canvas, "PlayerNamePopup", engine::Color{0, 0, 0, 0.6f}, 0);
  dim.rectTransform().Stretch();
  dim.raycastTarget = true;  // the rows under it take no touches
  engine::GameObject& root = dim.gameObject();
  auto& popup = root.AddComponent<PlayerNamePopup>();
  // The listeners below hold this handle instead of the reference, so an event that comes after
  // the popup is gone does nothing.
  engine::Handle<PlayerNamePopup> h(&popup);

  ui::Image& card = screens::FramePanel(root, "Card", art, "popup", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, {540, 420}, {0, 40});
  const engine::Color ink = art.Kit("popup") ? screens::kInk : ui::theme::kText;
  ui::Text& title = ui::CreateText(card.gameObject(), "Title", "Your name", 42, ui::TextAnchor::MiddleCenter, ink);
  title.fontStyle = ui::FontStyle::Bold;
  title.rectTransform().Place({0.5f, 1}, {460, 64}, {0, -62});
  ui::Text& hint = ui::CreateText(card.gameObject(), "Hint", "Shown to other players on the leaderboards.", 24,
                                  ui::TextAnchor::MiddleCenter, ink);
  hint.rectTransform().Place({0.5f, 1}, {460, 40}, {0, -112});

  ui::InputField& field = ui::CreateInputField(card.gameObject(), "NameField", "Letters, digits, spaces");
  ui::RectOf(field.gameObject()).Place({0.5f, 0.5f}, {440, 72}, {0, 10});
  field.characterLimit = static_cast<int>(kMaxPlayerNameLetters);
  if (ui::Text* text = field.textComponent.get()) {
    text->fontSize = 32;
    text->supportRichText = false;
  }
  field.onValueChanged.AddListener([h](const std::string& text) { if (auto* p = h.get()) p->OnNameEdited(text); });
  popup.nameField = &field;

  ui::Button& close = screens::FrameButton(card.gameObject(), "Close", "Close", art, "button_steel", 32);
  // Both buttons are 200 wide and placed 230 apart (-115 and 115), which leaves a gap of 30
  // between them.
  ui::RectOf(close.gameObject()).Place({0.5f, 0}, {200, 88}, {-115, 80});
  close.onClick.AddListener([h] { if (auto* p = h.get()) p->Hide(); });
  ui::Button& save = screens::FrameButton(card.gameObject(), "Save", "Save", art, "button_mint", 32);
  ui::RectOf(save.gameObject()).Place({0.5f, 0}, {200, 88}, {115, 80});
  save.onClick.AddListener([h] { if (auto* p = h.get()) p->SaveName(); });
  popup.saveButton = &save;

  root.SetActive(false);
  return popup;
}

}  // namespace game
