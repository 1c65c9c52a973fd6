#include "modes/action/chartest/CharacterTestSimulatorGameController.h"

#include <filesystem>

#include "battle/input/BattleTouch.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/views/AdsManager.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "modes/variants/piano/PianoSoundController.h"

namespace game {

int CharacterTestSimulatorGameController::GetLaneMidi(int pressedLane, int noteLane, int midi) {
  if (pressedLane < 0 || pressedLane == noteLane) return midi;
  return midi + (pressedLane - noteLane) * GameConfig::laneMidiStep;
}

std::vector<engine::AudioClipPtr> CharacterTestSimulatorGameController::LaneInstruments(
    const std::vector<engine::AudioClipPtr>& voices, const engine::AudioClipPtr& fallback) {
  std::vector<engine::AudioClipPtr> lanes(PianoSoundController::kLanes, fallback);
  for (std::size_t i = 0; i < lanes.size() && i < voices.size(); ++i)
    if (voices[i]) lanes[i] = voices[i];
  return lanes;
}

bool CharacterTestSimulatorGameController::LoadTestedCharacterData(const CharacterConfig& config) {
  const LevelController* level = LevelController::ins.get();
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
  for (const std::string& name : currentCharacter.voices)
    voices.push_back(engine::Audio().LoadClip(std::filesystem::path(name).replace_extension().generic_string()));
  // All four lanes every time: the player outlives the scene, so a lane left alone would
  // keep the clip of the character tested before.
  piano->customInstruments = LaneInstruments(voices, piano->Instrument1);
  piano->SetInstOffsets(currentCharacter.GetInstOffsets(song.id));
}

void CharacterTestSimulatorGameController::Start() {
  LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (song && !LoadTestedCharacterData(CharacterConfig::Load())) {
    SceneController::Start();
    ShowLoadAssetsFailPopup(*song);
    return;
  }
  if (song) SetUpCharacterInstruments(*song);
  GameController::Start();
}

// Play ------------------------------------------------------------------------------------------

void CharacterTestSimulatorGameController::HandleTouch() {
  if (autoPress && gameState == GameState::PLAYING)
    for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
      for (const NotesInPlay::Entry& e : notesInPlay.List(false, list))
        if (BoxBase* note = e.note.get(); note && !note->isTouched && IsBoxOverLine(*note, pauseLineOffset))
          PressNote(*note, note->lane);
  GameController::HandleTouch();
  PauseAtUntouchedNote();
}

void CharacterTestSimulatorGameController::PressNote(BoxBase& note, int pressedLane) {
  if (note.isOpponent) return;
  if (PianoSoundController* piano = PianoSoundController::Instance(); piano && note.midi <= 0 && note.lane >= 0 &&
                                                                      note.lane < static_cast<int>(piano->InstOffsets.size()))
    note.midi = piano->InstOffsets[static_cast<std::size_t>(note.lane)];  // no pitch: the lane's own sample note
  note.midi = GetLaneMidi(pressedLane, note.lane, note.midi);
  const engine::Transform* line = GetPerfectArea(false);
  const engine::Transform* container = GetBoxsContainer(false);
  note.touchedBox((line ? line->position().y : 0.f) - note.transform().position().y,
                  container ? container->localPosition().y : 0.f);
  lastTouchedBox = &note.gameObject();
  ResumeTutorial();
  JumpToNote(note);
}

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase& note) {
  GameController::OnTouchedBox(note);
  if (note.isOpponent) return;
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  const bool lane = note.lane >= 0 && note.lane < static_cast<int>(piano->customInstruments.size());
  piano->PlaySound(note.midi, note.midiLengthNote, 1.0f,
                   lane ? piano->customInstruments[static_cast<std::size_t>(note.lane)] : nullptr, note.lane);
}

void CharacterTestSimulatorGameController::MissNote(int /*lane*/, int /*damage*/) { PauseTutorial(); }

void CharacterTestSimulatorGameController::PauseGame() {
  gameState = GameState::PAUSE;
  if (MusicController* music = musicController.get()) music->PauseMusic();
}

void CharacterTestSimulatorGameController::PauseAtUntouchedNote() {
  if (gameState != GameState::PLAYING) return;
  for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
    for (const NotesInPlay::Entry& e : notesInPlay.List(false, list))
      if (BoxBase* note = e.note.get(); note && !note->isTouched && IsBoxOverLine(*note, pauseLineOffset)) {
        PauseTutorial();
        return;
      }
}

void CharacterTestSimulatorGameController::JumpToNote(const BoxBase& note) {
  MusicController* music = musicController.get();
  if (!music || !musicStarted) return;
  const double now = music->GetCurrentTimePlay();
  if (now >= note.noteStartTime) return;
  timeBoxMoving += note.noteStartTime - now;
  music->SetTimePlayMusic(note.noteStartTime);
  if (engine::GameObject* c = boxsContainer.get())
    c->transform().SetLocalPosition({0, static_cast<float>(-boxSpeed * timeBoxMoving), 0});
}

// End -------------------------------------------------------------------------------------------

void CharacterTestSimulatorGameController::NextLevel() {
  gameState = GameState::PRE_GAME_OVER;
  TrackSongComplete();
  GoToHome();
}

engine::Routine CharacterTestSimulatorGameController::GoToHomeCor() {
  engine::Seconds wait{1.0};
  co_await wait;
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
  engine::Handle<GameController> self = this;
  auto load = [self] {
    if (GameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST));
  };
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

}  // namespace game
