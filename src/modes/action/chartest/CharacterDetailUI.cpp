/*
 * Fills the detail panel from a character's data and the stored progress. Show compares the index
 * with the last one shown; for a new one it sets the picture and name and lets BuildCells replace
 * the song cells. CharacterSongCellFor supplies each cell's numbers. Other code reaches the live
 * panel through `ins`, which is set in Awake and cleared in OnDestroy.
 */
#include "modes/action/chartest/CharacterDetailUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"
#include "modes/action/chartest/CharacterList.h"
#include "modes/action/chartest/CharacterTestSongUI.h"

namespace game {
namespace {

SongPtr CharacterTestSong(const std::string& id) {
  // Null means either that no level controller exists or that no entry has the id; null entries in
  // the list are stepped over.
  const LevelController* level = LevelController::ins.get();
  if (!level) return nullptr;
  for (const SongPtr& s : level->songDataCharacterTest.listSong)
    if (s && s->id == id) return s;
  return nullptr;
}

}  // namespace

CharacterSongCell CharacterSongCellFor(const Song& song, const std::string& characterId) {
  CharacterSongCell cell;
  // A song that is not online needs the stored unlock even when its costAds is 0.
  cell.unlocked = (song.IsOnline && song.costAds <= 0) || ProgressPrefs::IsCharacterTestSongUnlocked(song.id, characterId);
  cell.stars = GameStatic::getHighScoreStar(song.id);
  // Has to be set before `remaining`, which subtracts from it: a cost of 5 with 2 ads watched
  // leaves 3, and a cost of 1 gives -1, raised to 0.
  cell.cost = song.IsOnline ? song.costAds : GameConfig::adsToUnlockSong;
  // A cost lowered remotely below the ads already watched leaves nothing to watch.
  cell.remaining = song.unlock ? 0 : std::max(0, cell.cost - ProgressPrefs::GetCharacterTestAdsWatched(song.id, characterId));
  return cell;
}

void CharacterDetailUI::Awake() { ins = engine::Handle<CharacterDetailUI>(this); }

void CharacterDetailUI::OnDestroy() {
  // Another panel may have taken `ins` over in its Awake; this one must not clear that.
  if (ins.get() == this) ins = nullptr;
}

void CharacterDetailUI::Show(int index, const CharacterData& data) {
  // Only the index is compared, so the cells are built once for each change of character.
  if (index != charId) {
    charId = index;
    if (engine::ui::Image* picture = icon.get()) {
      picture->sprite = data.characterIcon;
      picture->preserveAspect = true;
      if (data.characterIcon) picture->SetColor(engine::Color::white());
    }
    if (engine::ui::Text* name = nameText.get()) name->SetText(CharacterDisplayName(data.characterID));
    BuildCells(data);
  }
  if (engine::GameObject* panel = container.get()) panel->SetActive(true);
}

void CharacterDetailUI::Hide() {
  if (engine::GameObject* panel = container.get()) panel->SetActive(false);
}

void CharacterDetailUI::BuildCells(const CharacterData& data) {
  engine::GameObject* list = listSongContainer.get();
  if (!list) {
    engine::Log().error("Character detail: no song list to fill for '{}'", data.characterID);
    return;
  }
  // Hidden at once (the layout skips them) and gone at the end of the frame.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(list->children())) {
    child->SetActive(false);
    engine::Destroy(child);
  }
  // Cleared before the template check, so the early return below leaves no handles to the old
  // cells.
  cells_.clear();
  if (!songUITemplate) {
    engine::Log().error("Character detail: no song cell template for '{}'", data.characterID);
    return;
  }
  int position = 0;
  for (const std::string& songId : data.songIds) {
    SongPtr song = CharacterTestSong(songId);
    if (!song) {
      engine::Log().warn("Character detail: '{}' names song '{}', which the character-test list lacks; skipped",
                         data.characterID, songId);
      continue;
    }
    const CharacterSongCell args = CharacterSongCellFor(*song, data.characterID);
    CharacterTestSongUI& cell = songUITemplate(*list);
    cell.SetCurrentCharacter(data);
    // The number goes up only for songs that were found, so the cells read 1, 2, 3 without a gap
    // when an id is skipped.
    cell.SetInfo(std::to_string(++position), song, args.stars, args.remaining, false, args.unlocked, args.cost);
    cells_.emplace_back(&cell);
  }
}

}  // namespace game
