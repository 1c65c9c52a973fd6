/*
 * Keeps a label in step with the stored player name and opens the popup that edits it.
 */
#include "services/leaderboard/screen/PlayerNameButtonController.h"

#include "engine/ui/Text.h"
#include "frame/storage/StorageHub.h"
#include "services/leaderboard/screen/PlayerNamePopup.h"
#include "services/leaderboard/screen/PlayerNames.h"

namespace game {

void PlayerNameButtonController::Start() {
  if (engine::ui::Text* label = playerName.get())
    label->SetText(ShownPlayerName(StorageHub::Instance().GetPlayerProfileStorage().GetPlayerName()));
  // The event carries the new name, so the label needs no second read of the storage. Without a
  // popup the label keeps the name it started with.
  if (PlayerNamePopup* popup = playerNamePopup.get())
    nameChanged_ = popup->ChangePlayerNameEvent.Subscribe([this](const std::string& name) {
      if (engine::ui::Text* label = playerName.get()) label->SetText(ShownPlayerName(name));
    });
}

void PlayerNameButtonController::OnPlayerNameEdittingButtonClicked() {
  if (PlayerNamePopup* popup = playerNamePopup.get()) popup->Show();
}

}  // namespace game
