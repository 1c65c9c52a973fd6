/*
 * Stores character unlocks and builds the grid that shows them. Each entry reads its lock state
 * from the stored progress in SetInfo, so the starter unlocks have to be stored before the entries
 * are made; LoadListCharacter sees to that itself and does not depend on Start having run.
 * Afterwards an entry changes through a rewarded ad, or passes its index and data on to the detail
 * panel.
 */
#include "modes/action/chartest/CharacterList.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "modes/action/chartest/CharacterDetailUI.h"
#include "modes/action/chartest/CharacterTestCommandLine.h"

namespace game {
namespace {

// Does nothing for a dead handle, and skips SetActive when the object is already in the wanted
// state.
void ShowObject(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

// For "ann, , bob " the parts are "ann", a blank and " bob ", and the result is "ann" and "bob".
std::vector<std::string> SplitCharacterIds(std::string_view text) {
  std::vector<std::string> ids;
  constexpr std::string_view kSpace = " \t\r\n";
  while (true) {
    const size_t comma = text.find(',');
    std::string_view part = text.substr(0, comma);
    const size_t first = part.find_first_not_of(kSpace);
    if (first != std::string_view::npos) {
      // The part has a non-blank character here, so the second search cannot fail; " bob " gives a
      // length of 3 - 1 + 1 = 3.
      part = part.substr(first, part.find_last_not_of(kSpace) - first + 1);
      ids.emplace_back(part);
    }
    // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut off and
    // the loop would never end.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ids;
}

std::string CharacterDisplayName(const std::string& id) {
  std::string name = id;
  // Changes only the ASCII letters a to z; an empty id, or one that starts with anything else,
  // stays as it is.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

void UnlockCharacterWithFirstSong(const CharacterData& character) {
  ProgressPrefs::SetCharacterUnlocked(character.characterID, 1);
  if (character.songIds.empty()) {
    engine::Log().warn("Character list: '{}' has no songs; the character is unlocked alone", character.characterID);
    return;
  }
  ProgressPrefs::SetCharacterTestSongUnlocked(character.songIds.front(), character.characterID, 1);
}

// ---- list -----------------------------------------------------------------------------------

void ListCharacterController::Awake() { ins = engine::Handle<ListCharacterController>(this); }

void ListCharacterController::Start() { UnlockCharacterDefault(); }

void ListCharacterController::OnDestroy() {
  if (ins.get() == this) ins = nullptr;
}

void ListCharacterController::UnlockCharacterDefault() {
  // Without the game state the flag stays false, so a call that came too early leaves the work to
  // a later one.
  if (defaultsDone_ || !GameStatic::ins) return;
  defaultsDone_ = true;
  for (const std::string& id : SplitCharacterIds(GameConfig::defaultUnlockedCharacters)) {
    const int index = CharacterIndexOf(id, characterConfig);
    if (index < 0) {
      engine::Log().info("Character list: starter '{}' is not in the character list; ignored", id);
      continue;
    }
    const CharacterData& character = characterConfig.characterData[static_cast<size_t>(index)];
    // A character without songs counts as complete here; otherwise each new list would unlock it
    // again and log the warning again.
    const bool songKnown = character.songIds.empty() ||
                           ProgressPrefs::IsCharacterTestSongUnlocked(character.songIds.front(), id);
    // Also true for a character stored as unlocked whose first song is not, so that the song is
    // added.
    if (!ProgressPrefs::IsCharacterUnlocked(id) || !songKnown) UnlockCharacterWithFirstSong(character);
  }
}

void ListCharacterController::LoadListCharacter() {
  if (built_) return;
  engine::GameObject* parent = container.get();
  if (!parent || !itemTemplate) {
    engine::Log().error("Character list: no {} to build the grid with", !parent ? "container" : "entry template");
    return;
  }
  UnlockCharacterDefault();
  // Set only after the container and template checks, so a call that failed on them can be
  // repeated.
  built_ = true;
  const auto& characters = characterConfig.characterData;
  for (size_t i = 0; i < characters.size(); ++i) {
    CharacterItemUI& item = itemTemplate(*parent);
    item.SetInfo(static_cast<int>(i), characters[i]);
    items_.emplace_back(&item);
  }
}

// ---- entry ----------------------------------------------------------------------------------

void CharacterItemUI::SetInfo(int index, const CharacterData& character) {
  id = index;
  data = character;
  if (engine::ui::Image* picture = icon.get()) {
    picture->sprite = data.characterIcon;
    picture->preserveAspect = true;
    // Without a picture the entry's placeholder tint shows (set by the entry's builder).
    if (data.characterIcon) picture->SetColor(engine::Color::white());
  }
  if (engine::ui::Text* name = nameText.get()) name->SetText(CharacterDisplayName(data.characterID));
  ShowLockState(ProgressPrefs::IsCharacterUnlocked(data.characterID));
}

void CharacterItemUI::ShowLockState(bool unlocked) {
  ShowObject(iconLock, !unlocked);
  // The grid entry's body button takes an active `btnDetail` as the sign of an unlocked character,
  // so this has to change together with the lock.
  ShowObject(btnDetail, unlocked);
}

void CharacterItemUI::ShowCharacterDetail() {
  // Stored before the panel opens, so the index is already current while the song cells are built.
  if (LevelController* level = LevelController::ins.get()) level->currentCharacterIndex = id;
  if (CharacterDetailUI* detail = CharacterDetailUI::ins.get()) detail->Show(id, data);
  else engine::Log().error("Character list: no detail panel to show '{}'", data.characterID);
}

void CharacterItemUI::UnlockCharacter() {
  const engine::Handle<CharacterItemUI> self(this);
  auto failed = [self] {
    if (!self) return;  // the screen is gone
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kUnlockFailedToast);
  };
  AdsManager::ShowRewardedAd(
      [self] {
        if (CharacterItemUI* item = self.get()) item->OnUnlockedByAd();
      },
      failed, failed, true);
}

void CharacterItemUI::OnUnlockedByAd() {
  // The unlock is stored first; ShowLockState only shows the value it is given and does not read
  // the progress.
  UnlockCharacterWithFirstSong(data);
  ShowLockState(true);
}

}  // namespace game
