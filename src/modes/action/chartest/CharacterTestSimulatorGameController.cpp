/*
 * Plays a chart at the player's own pace, with the tested character's voices in place of the song.
 * Start chooses the character and checks its template before the battle start runs, and
 * LoadPlayerCharacterRoutine later puts that character on the stage. During play, HandleTouch lets
 * notes be pressed and then holds the song if one is still waiting at the line; PressNote settles
 * the pitch that OnTouchedBox sounds. The piano-tone player is shared state that is set up again
 * for each song, and play goes on silently without it.
 */
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"

#include <algorithm>
#include <filesystem>

#include "battle/input/BattleTouch.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "frame/views/AdsManager.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"
#include "modes/action/chartest/CharacterTestPlay.h"
#include "modes/action/chartest/CharacterTestTemplates.h"
#include "modes/variants/piano/PianoSoundController.h"

namespace game {

int CharacterTestSimulatorGameController::GetLaneMidi(int pressedLane, int noteLane, int midi) {
  if (pressedLane < 0 || pressedLane == noteLane) return midi;
  // With a step of 2, a note of midi 60 on lane 1 becomes 64 when pressed on lane 3 and 58 when
  // pressed on lane 0.
  return midi + (pressedLane - noteLane) * GameConfig::laneMidiStep;
}

std::vector<engine::AudioClipPtr> CharacterTestSimulatorGameController::LaneInstruments(
    const std::vector<engine::AudioClipPtr>& voices, const engine::AudioClipPtr& fallback) {
  std::vector<engine::AudioClipPtr> lanes(PianoSoundController::kLanes, fallback);
  // Two voices fill lanes 0 and 1 and leave the fallback on the others; voices beyond the lane
  // count are ignored.
  for (std::size_t i = 0; i < lanes.size() && i < voices.size(); ++i)
    if (voices[i]) lanes[i] = voices[i];
  return lanes;
}

bool CharacterTestSimulatorGameController::LoadTestedCharacterData(const CharacterConfig& config) {
  const LevelController* level = LevelController::ins.get();
  // Without a level state the first character is taken; the range test below also catches an empty
  // config.
  const int index = level ? level->currentCharacterIndex : 0;
  if (index < 0 || index >= static_cast<int>(config.characterData.size())) {
    engine::Log().error("character test: no character at index {} ({} in the config)", index, config.characterData.size());
    return false;
  }
  currentCharacter = config.characterData[static_cast<std::size_t>(index)];
  return true;
}

void CharacterTestSimulatorGameController::SetUpCharacterInstruments(const Song& song) {
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  std::vector<engine::AudioClipPtr> voices;
  // The clip is asked for without its file extension, so piano/a.wav becomes piano/a. A voice that
  // doesn't load still takes its place in the list, which keeps the later voices on their own
  // lanes.
  for (const std::string& name : currentCharacter.voices)
    voices.push_back(engine::Audio().LoadClip(std::filesystem::path(name).replace_extension().generic_string()));
  // All four lanes every time: the player outlives the scene, so a lane left alone would
  // keep the clip of the character tested before.
  piano->customInstruments = LaneInstruments(voices, piano->Instrument1);
  // PressNote reads these offsets as the pitch of notes that have none of their own.
  piano->SetInstOffsets(currentCharacter.GetInstOffsets(song.id));
}

void CharacterTestSimulatorGameController::Start() {
  LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (song && !LoadTestedCharacterData(CharacterConfig::Load())) {
    // Calls the scene start directly and passes over GameController::Start, so no battle is set up
    // behind the popup.
    SceneController::Start();
    ShowLoadAssetsFailPopup(*song);
    return;
  }
  // Tested after the character is loaded, because the template name is made from its id, and
  // before the battle start, because PlaceTestedCharacter could only keep the map's own player.
  if (song && !engine::Engine::Get().templates().Has(CharacterTestTemplateName(currentCharacter.characterID))) {
    engine::Log().error("character test: no template {}", CharacterTestTemplateName(currentCharacter.characterID));
    SceneController::Start();
    ShowLoadAssetsFailPopup(*song);
    return;
  }
  if (song) SetUpCharacterInstruments(*song);
  GameController::Start();
}

engine::Routine CharacterTestSimulatorGameController::LoadPlayerCharacterRoutine(engine::Handle<MapData> /*songMap*/) {
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = false;
  // Works on the controller's own mapData, not on the parameter, and finishes without waiting;
  // with no map nothing is placed.
  if (MapData* map = mapData.get()) PlaceTestedCharacter(*map);
  co_return;
}

bool CharacterTestSimulatorGameController::PlaceTestedCharacter(MapData& map) {
  const std::string name = CharacterTestTemplateName(currentCharacter.characterID);
  engine::GameObject* object = engine::Engine::Get().templates().Instantiate(name, &map.gameObject());
  Character* tested = object ? object->GetComponent<Character>() : nullptr;
  if (!tested) {
    engine::Log().error("character test: {} made no character; the stage keeps its own", name);
    // An object without a Character is removed again, so that it doesn't stay behind under the
    // map.
    if (object) engine::Destroy(object);
    return false;
  }
  if (Character* old = map.myPlayer.get()) {
    MapData::SwapCharacter(*tested, *old, true);
    // Must run while map.myPlayer still refers to the old player, since that handle is the value
    // searched for. Were myPlayer set first, the list would keep a handle to the destroyed
    // character.
    std::replace(map.myPlayers.begin(), map.myPlayers.end(), map.myPlayer, MapData::CharacterHandle(tested));
    engine::Destroy(&old->gameObject());
  }
  map.myPlayer = tested;
  // Activated last, once the map refers to it as its player.
  object->SetActive(true);
  return true;
}

// Play ------------------------------------------------------------------------------------------

void CharacterTestSimulatorGameController::HandleTouch() {
  // Autoplay presses come first and the pause test last, so a note touched during this call no
  // longer holds the song. Passing the note's own lane leaves its pitch unshifted.
  if (autoPress && gameState == GameState::PLAYING)
    ForEachUntouchedOverLine(*this, pauseLineOffset, [this](BoxBase& note) { PressNote(note, note.lane); });
  GameController::HandleTouch();
  PauseAtUntouchedNote();
}

void CharacterTestSimulatorGameController::PressNote(BoxBase& note, int pressedLane) {
  if (note.isOpponent) return;
  if (PianoSoundController* piano = PianoSoundController::Instance(); piano && note.midi <= 0 && note.lane >= 0 &&
                                                                      note.lane < static_cast<int>(piano->InstOffsets.size()))
    note.midi = piano->InstOffsets[static_cast<std::size_t>(note.lane)];  // no pitch: the lane's own sample note
  // The pitch is written into the note before it is judged, because OnTouchedBox plays note.midi
  // as it finds it.
  note.midi = GetLaneMidi(pressedLane, note.lane, note.midi);
  // Judging comes before the jump, so the distance is measured where the note stood at the press;
  // afterwards the jump would already have moved it to the line. A lead of 0 means that a press
  // any time before the note's start moves the clock.
  JudgeAtLine(*this, note);
  ResumeTutorial();
  JumpToNoteIfEarly(*this, note, 0);
}

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase& note) {
  GameController::OnTouchedBox(note);
  if (note.isOpponent) return;
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  // The voice follows the note's lane, not the pressed one, so a press on another lane changes
  // only the pitch. A lane outside the list passes no clip instead of reading past its end.
  const bool lane = note.lane >= 0 && note.lane < static_cast<int>(piano->customInstruments.size());
  piano->PlaySound(note.midi, note.midiLengthNote, 1.0f,
                   lane ? piano->customInstruments[static_cast<std::size_t>(note.lane)] : nullptr, note.lane);
}

void CharacterTestSimulatorGameController::MissNote(int /*lane*/, int /*damage*/) { PauseTutorial(); }

void CharacterTestSimulatorGameController::PauseGame() {
  gameState = GameState::PAUSE;
  // On the silent clock this only clears isPlaying; playTime keeps its value, so play can go on
  // from the same moment.
  if (MusicController* music = musicController.get()) music->PauseMusic();
}

void CharacterTestSimulatorGameController::PauseAtUntouchedNote() {
  // Only a song in play is paused, so a note that stays at the line doesn't pause it again on each
  // call.
  if (gameState == GameState::PLAYING && AnyUntouchedOverLine(*this, pauseLineOffset)) PauseTutorial();
}

// End -------------------------------------------------------------------------------------------

void CharacterTestSimulatorGameController::NextLevel() {
  // Leaving PLAYING also stops the autoplay presses and the pause test, which both require that
  // state, while the way out is under way.
  gameState = GameState::PRE_GAME_OVER;
  TrackSongComplete();
  GoToHome();
}

engine::Routine CharacterTestSimulatorGameController::GoToHomeCor() {
  // The routine gets a handle and its own copy of the scene name, as it goes on after this call
  // has returned.
  return LeaveAfterAd(this, std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST));
}

}  // namespace game
