/*
 * Builds one cell per character of the collection and adapts the base picker's preview, use and
 * unlock steps to characters. A preview is either a flat avatar or a loaded model, and ShowAvatar
 * switches between the two. Using a cell also writes the shared selected-character slot that
 * matches this object's name.
 */
#include "characters/pickers/CharacterResourceCollectionController.h"

#include <any>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/LoadSteps.h"

namespace game {

void CharacterResourceCollectionController::InitSelection() {
  engine::GameObject* parent = tParentIcon.get();
  if (parent) {
    // Old cells go before the collection is checked, so a repeated call does not pile cells up,
    // and a missing collection leaves the picker without them.
    for (CharacterSelectCell* old : Cells()) engine::Destroy(&old->gameObject());
    if (!collection) {
      engine::Log().error("Character picker \"{}\": no character collection at \"{}\"", gameObject().name(),
                          collectionResourcePath);
    } else {
      engine::Templates& templates = engine::Engine::Get().templates();
      for (const CharacterResourcePtr& resource : collection->characterResources) {
        engine::GameObject* made = templates.Instantiate(characterResourceTemplate, parent);
        CharacterSelectCell* cell = made ? made->GetComponent<CharacterSelectCell>() : nullptr;
        if (!cell) {
          engine::Log().error("Character picker: cell template \"{}\" makes no cell", characterResourceTemplate);
          if (made) engine::Destroy(made);
          // Every resource uses the same template, so going on would only repeat this error.
          break;
        }
        cell->BGSelect = this;
        cell->canUnlockByAds = resource->CanUnlockByAds();
        cell->Show(resource);
        made->transform().SetLocalScale({1, 1, 1});
        if (auto* button = made->GetComponent<engine::ui::Button>()) {
          // The listener holds a handle, not a pointer, so a click that comes after the cell is
          // gone does nothing.
          engine::Handle<CharacterSelectCell> target(cell);
          button->onClick.AddListener([target] {
            if (CharacterSelectCell* c = target.get()) c->OnClick();
          });
        }
      }
    }
  }
  // Last, so that the base starts with the new cells in place; it also runs without a parent or a
  // collection.
  CharacterSelect::InitSelection();
}

engine::Routine CharacterResourceCollectionController::ShowCellPreview(CharacterSelectCell& cell) {
  engine::Handle<CharacterSelectCell> chosen(&cell);
  // Set before the base preview is awaited, so the text does not wait for a model to load. The
  // event-only line appears only for a character that is neither owned nor unlockable by ads.
  if (engine::ui::Text* guide = guideText.get())
    guide->SetText(cell.canUnlockByAds || IsUnlocked(cell.characterModel) ? "" : kEventOnlyGuide);
  engine::Routine base = CharacterSelect::ShowCellPreview(cell);
  co_await std::move(base);
}

// A null cell means the model is to be shown: the preview area goes on and the avatar off. A given
// cell does the reverse. The area is switched even when no avatar image is set.
void CharacterResourceCollectionController::ShowAvatar(const CharacterSelectCell* cell) {
  if (engine::GameObject* area = previewParent.get()) area->SetActive(cell == nullptr);
  engine::ui::Image* avatar = imgCharacterAvatar.get();
  if (!avatar) return;
  avatar->gameObject().SetActive(cell != nullptr);
  if (!cell) return;
  avatar->sprite = cell->sprite;
  avatar->preserveAspect = true;
}

engine::Routine CharacterResourceCollectionController::LoadCellModel(
    CharacterSelectCell& cell, std::shared_ptr<engine::Handle<engine::GameObject>> made) {
  engine::Handle<CharacterSelectCell> chosen(&cell);
  const CharacterResourcePtr resource = cell.resource;
  // A locked cell ends here with its icon, and so does one without a resource, which is also
  // logged; in both cases `made` stays untouched.
  if (!IsUnlocked(cell.characterModel) || !resource) {
    if (!resource) engine::Log().error("Character picker: cell \"{}\" has no character", cell.characterModel);
    ShowAvatar(&cell);
    co_return;
  }
  // The show area is switched on before the load because the model is created under it; a failed
  // load switches back to the avatar.
  ShowAvatar(nullptr);
  auto outcome = std::make_shared<std::any>();
  engine::Routine load = resource->LoadOutcome(previewParent.get(), outcome);
  co_await std::move(load);
  // The pointer form of any_cast gives null instead of throwing when the outcome is empty or of
  // another type, so failures share one branch with a success that carries no character.
  const auto* loaded = std::any_cast<LoadSucceeded>(outcome.get());
  if (!loaded || !loaded->character) {
    engine::Log().error("Character selection khong ton tai trong Resources/{}: check the model id \"{}\" of the cell",
                        resource->TemplateName(), cell.characterModel);
    if (CharacterSelectCell* c = chosen.get()) ShowAvatar(c);
    co_return;
  }
  *made = loaded->character;
}

void CharacterResourceCollectionController::UseCell(CharacterSelectCell& cell) {
  CharacterSelect::UseCell(cell);
  const std::string& name = gameObject().name();
  // The object's name picks the slot, so renaming a picker object cuts this link: under any other
  // name the base still runs but no slot is written.
  if (name == kHeroPicker)
    SelectedCharacterResource::SetPlayer(cell.resource);
  else if (name == kPartnerPicker)
    SelectedCharacterResource::SetPartner(cell.resource);
  else if (name == kOpponentPicker)
    SelectedCharacterResource::SetOpponent(cell.resource);
}

void CharacterResourceCollectionController::UnlockSelectedWithAds() {
  CharacterSelect::UnlockSelectedWithAds();
  // Read after the base has run; with no cell selected there is no preview to refresh.
  if (CharacterSelectCell* cell = selectedCell.get()) OnCellClick(*cell);
}

void CharacterResourceCollectionController::OnDisable() {
  // Only the avatar is hidden; the show area keeps its state until the next ShowAvatar sets it.
  if (engine::ui::Image* avatar = imgCharacterAvatar.get()) avatar->gameObject().SetActive(false);
}

}  // namespace game
