/*
 * Fills and starts the song cells of the two character tests. A cell's PlaySelectedSong picks the
 * difficulty and side and hands them to StartCellSong, which stores them in the level state and
 * calls back the cell's own LoadGameScene; that goes through EnterIn to the scene controller with
 * the cell's mode. Keys names the unlock and score records the cell uses, and SetInfo fills the
 * cell, then hides the controls its mode does not offer. The two functions at the end supply these
 * cells through a template and a free-play screen.
 */
#include "modes/action/chartest/CharacterTestSongUI.h"

#include <memory>
#include <optional>
#include <type_traits>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"
#include "modes/action/chartest/CharacterTestCommandLine.h"

namespace game {
namespace {

// Takes handles to objects and to components alike: an object is switched off itself, a component
// through the object it sits on. An empty handle is passed over.
template <typename Part>
void Hide(const engine::Handle<Part>& part) {
  if (Part* p = part.get()) {
    if constexpr (std::is_same_v<Part, engine::GameObject>) p->SetActive(false);
    else p->gameObject().SetActive(false);
  }
}

/// The common play path: the level state's difficulty and side, the menu music off, the
/// cell's entry into its game, the design event. False (logged) without a scene, a level state
/// or a song, and while a scene change runs.
bool StartCellSong(freeplay::SongUI& cell, DifficultMode difficulty, bool swapped, const char* event) {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !cell.song) {
    engine::Log().error("Character test list: cannot start '{}' ({})", cell.songID,
                        !scene ? "no scene controller" : !level ? "no level state" : "no song record");
    return false;
  }
  if (scene->isChangingScene) return false;
  // The level state is written only after the checks, so a refused start leaves difficulty and
  // side as they were. It must be written before LoadGameScene, because EnterIn reads the
  // difficulty back from it.
  level->gameDifficultMode = difficulty;
  level->isSwapCharacter = swapped;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  cell.LoadGameScene();
  SendDesignEvent(event + cell.songID);
  return true;
}

/// The song entered in `mode` through the scene controller.
void EnterIn(freeplay::SongUI& cell, GameMode mode) {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  // LoadGameScene can also be called without StartCellSong, so the checks are made again here.
  if (!scene || !level || !cell.song) return;
  level->SetGameMode(mode);
  scene->EnterGame(cell.song, mode, level->gameDifficultMode, false, true);
}

}  // namespace

// First version --------------------------------------------------------------------------------

freeplay::SongCellKeys CharacterTestSongUI::Keys() const {
  freeplay::SongCellKeys keys;
  // The character's id goes into the unlock key, the score prefix and the event, so it must be set
  // before Keys is called. The same song then has separate records for each character.
  keys.unlock = freeplay::SongKey::CharacterTest(character.characterID);
  keys.bestScoreMode = GameMode::CharacterTest;
  keys.bestScorePrefix = character.characterID + "_";
  keys.testModeCountsAtOnce = false;
  keys.watchAdsEvent = std::string(kWatchAdsEvent) + character.characterID + ":";
  return keys;
}

void CharacterTestSongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int, bool liked, bool, int) {
  // The ad counts and unlock flag handed in by the caller are not used. The hides come after the
  // fill, so that nothing it switches on stays visible.
  SetInfoForKeys(indexText, std::move(s), stars, liked);
  Hide(selectGameNoteDirection);
  Hide(favoriteStar);
}

void CharacterTestSongUI::LoadGameScene() {
  // The character the song is tried with is the level state's, as --character sets it.
  if (LevelController* level = LevelController::ins.get(); level && !character.characterID.empty()) {
    const int index = CharacterIndexOf(character.characterID, CharacterConfig::Load());
    // A negative index leaves the level state's current character in place.
    if (index >= 0) level->currentCharacterIndex = index;
  }
  EnterIn(*this, GameMode::CharacterTest);
}

void CharacterTestSongUI::PlaySelectedSong() {
  const SelectMode* difficulty = selectMode.get();
  const LevelController* level = LevelController::ins.get();
  // The cell's own selector wins, then the level state's difficulty, then normal. The last case
  // never reaches a game, as StartCellSong refuses to start without a level state.
  const DifficultMode chosen =
      difficulty ? difficulty->currentDifficultMode : level ? level->gameDifficultMode : DifficultMode::normal;
  playMode_ = GameMode::CharacterTest;
  StartCellSong(*this, chosen, isSwapCharacterChosen(), kPlayEvent);
}

// Second version -------------------------------------------------------------------------------

freeplay::SongCellKeys CharacterTestSongUIV2::Keys() const {
  freeplay::SongCellKeys keys;
  keys.unlock = freeplay::SongKey::Mode(GameMode::CharacterTestV2);
  keys.favorite = GameMode::CharacterTestV2;
  keys.bestScoreMode = GameMode::CharacterTestV2;
  keys.testModeCountsAtOnce = false;
  keys.watchAdsEvent = kWatchAdsEvent;
  return keys;
}

void CharacterTestSongUIV2::SetInfo(const std::string& indexText, SongPtr s, int stars, int, bool liked, bool, int) {
  SetInfoForKeys(indexText, std::move(s), stars, liked);
  Hide(selectGameNoteDirection);
  Hide(swapCharacterSelect);
  // The difficulty shows "Hard", with no way to change it.
  if (SelectMode* difficulty = selectMode.get()) {
    difficulty->SetEnabled(false);
    difficulty->currentDifficultMode = DifficultMode::hard;
    // The mode must be set before the refresh for the label to show it. The play path does not
    // read it back: PlaySelectedSong passes hard itself.
    difficulty->RefreshDifficulty();
    for (engine::GameObject* child : difficulty->gameObject().children())
      if (child->name() == "Previous" || child->name() == "Next") child->SetActive(false);
  }
}

void CharacterTestSongUIV2::LoadGameScene() { EnterIn(*this, GameMode::CharacterTestV2); }

void CharacterTestSongUIV2::PlaySelectedSong() {
  playMode_ = GameMode::CharacterTestV2;
  StartCellSong(*this, DifficultMode::hard, true, kPlayEvent);
}

void RegisterCharacterTestSongCell(engine::Templates& templates) {
  // The art is read on the first cell made, when the screens' pictures can be loaded.
  auto art = std::make_shared<std::optional<screens::ScreenArt>>();
  // The builder holds its own copy of the shared pointer, so the art outlives this function and
  // later cells reuse what the first one loaded.
  templates.Register(CharacterTestSongUI::kCellTemplate, [art](engine::GameObject& slot) {
    if (!*art) *art = screens::ScreenArt::Load();
    freeplay::MakeSongCell(slot, **art, [](engine::GameObject& o) -> freeplay::SongUI& {
      return o.AddComponent<CharacterTestSongUI>();
    });
  });
}

void BuildCharacterTestSongListV2(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::CharacterTestV2;
  setup.title = "Character Test 2";
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    return freeplay::MakeSongCell(
        content, art, [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<CharacterTestSongUIV2>(); });
  };
  freeplay::BuildFreePlayScene(scene, setup);
}

}  // namespace game
