/*
 * Runs a song round in which the tested character stands on a bare stage and the player sets the
 * pace. The loading callbacks strip the map and mute both tracks, and the sides are swapped in
 * ApplySwapCharacter or ShowTestedCharacterAlone, which share the charactersSwapped flag. During
 * play HandleTouch drives the rest: notes are pressed through PressNote, then PauseAtUntouchedNote
 * holds the song if one was left behind. Hits come back through HandleTouchSuccessNote, which
 * opens and closes the vocal by playerNoteEndTime.
 */
#include "modes/action/chartest/CharacterTestSimulatorGameControllerV2.h"

#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "modes/action/chartest/CharacterTestPlay.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/NoteMapping.h"

namespace game {

// Set-up ----------------------------------------------------------------------------------------

void CharacterTestSimulatorGameControllerV2::OnMapLoaded(MapData* map) {
  if (!map) return;
  // Nothing of the map is seen but its player: no sequences, no chosen stage or characters.
  map->listStartAnimation.clear();
  map->listEndAnimation.clear();
  map->listLoseAnimation.clear();
  map->isAllowChangeCharacter = false;
}

void CharacterTestSimulatorGameControllerV2::ApplySwapCharacter(const Song& /*song*/) {
  if (charactersSwapped) return;
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = true;
  if (MapData* map = mapData.get()) map->SwapCharacter(true);
  charactersSwapped = true;
}

void CharacterTestSimulatorGameControllerV2::OnGameReady() {
  if (MapData* map = mapData.get()) {
    if (map->noteMappingData) map->noteMappingData->listNotePrefab.clear();
    map->isShowOpNote = false;
  }
  for (OnTapSprite* tap : engine::Engine::Get().world().FindObjectsOfType<OnTapSprite>()) tap->SetEnabled(false);
  SetTrackVolume(true, 0);
  SetTrackVolume(false, 0);
  ShowTestedCharacterAlone();
}

void CharacterTestSimulatorGameControllerV2::SkipTime(float seconds) {
  GameController::SkipTime(seconds);
  ShowTestedCharacterAlone();
  engine::Debug().debug("Disable EventHandler");
  DataEventHandler::ins = nullptr;
  Zorb::EventHandler::ins = nullptr;
}

void CharacterTestSimulatorGameControllerV2::RaiseOnce(Character& character) {
  const std::string& name = character.gameObject().name();
  // The saved name is what stops a second raise: ShowTestedCharacterAlone is called from both
  // SkipTime and OnGameReady, and meets the player twice if it is also in myPlayers. An order of
  // 10 becomes 60 and stays 60 on later calls.
  if (savedSortingOrders.count(name)) return;
  const int order = character.GetSortingOrder();
  savedSortingOrders.emplace(name, order);
  character.SetSortingOrder(order + kSortingRaise);
}

void CharacterTestSimulatorGameControllerV2::ShowTestedCharacterAlone() {
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = true;
  MapData* map = mapData.get();
  // Without a map the swap flag stays unset, so a later call that finds the map still does the
  // swap and the rest.
  if (!map) return;
  if (!charactersSwapped) {
    map->SwapCharacter(true);
    charactersSwapped = true;
  }
  Character* player = map->myPlayer.get();
  if (player) RaiseOnce(*player);
  for (const auto& handle : map->myPlayers)
    if (Character* c = handle.get(); c && c->gameObject().activeSelf()) RaiseOnce(*c);
  // The player is moved out before the map is deactivated below, otherwise it would be hidden
  // together with its old parent.
  if (player) {
    engine::GameObject& object = player->gameObject();
    object.SetActive(true);
    object.SetParent(defaultMapObject.get(), false);
    object.transform().SetPosition(kShownAt);
    // A scale of 0.05 with a selection scale of 1.2 becomes 0.6, while a scale of 0.1 or more is
    // kept.
    if (object.transform().localScale().x < 0.1f) {
      const float s = 0.5f * player->characterSelectionScale;
      object.transform().SetLocalScale({s, s, s});
    }
  }
  KeepVideoClock(*map);
  map->gameObject().SetActive(false);
  LockFocusCharacter();
}

void CharacterTestSimulatorGameControllerV2::KeepVideoClock(MapData& map) {
  // A song played through its stage video keeps its clock in that video: the video leaves
  // the map before the map is hidden, and plays on unseen.
  engine::GameObject* video = map.videoPlayer.get();
  engine::GameObject* stage = defaultMapObject.get();
  if (!video || !stage || video->parent() == stage) return;
  video->SetParent(stage, true);
  video->SetActive(true);
  if (auto* sprite = video->GetComponent<engine::SpriteRenderer>()) sprite->SetAlpha(0);
}

TextScoreBonusEffect* CharacterTestSimulatorGameControllerV2::TakeRatingTextEffect() {
  TextScoreBonusEffect* text = GameController::TakeRatingTextEffect();
  engine::GameObject* stage = defaultMapObject.get();
  if (text && stage && text->gameObject().parent() != stage) text->gameObject().SetParent(stage, true);
  const MapData* map = mapData.get();
  // Only x and y follow the head; z stays the text's own, so its depth does not change. A head at
  // y 2 puts the text at y 3. With no shown character the text keeps its position.
  if (const Character* shown = map ? map->myPlayer.get() : nullptr; text && shown) {
    const engine::Vec3 head = shown->GetTopPosition();
    const engine::Vec3 at = text->transform().position();
    text->transform().SetPosition({head.x, head.y + kRatingAboveHead, at.z});
  }
  return text;
}

// Play ------------------------------------------------------------------------------------------

void CharacterTestSimulatorGameControllerV2::HandleTouch() {
  // Auto-press goes before the hold check at the end of this method, so a note reaching the line
  // is pressed before it can count as left untouched.
  if (autoPress && gameState == GameState::PLAYING)
    ForEachUntouchedOverLine(*this, 0, [this](BoxBase& note) { PressNote(note, note.lane); });
  GameController::HandleTouch();
  PauseAtUntouchedNote();
}

void CharacterTestSimulatorGameControllerV2::PressNote(BoxBase& note, int /*pressedLane*/) {
  if (note.isOpponent) return;
  JudgeAtLine(*this, note);
  ResumeTutorial();
  // With a lead of 0.3 s, a note at 12.0 s pressed at 11.5 s moves the song on, while a press at
  // 11.8 s lets it run as it is.
  JumpToNoteIfEarly(*this, note, GameConfig::characterTestJumpLead);
}

void CharacterTestSimulatorGameControllerV2::HandleTouchSuccessNote(BoxBase& note) {
  if (!note.isOpponent) {
    playerNoteEndTime = note.noteStartTime + note.midiLengthNote;
    SetTrackVolume(true, 1);
    return;
  }
  // A player note at 10 s lasting 0.5 s stores an end of 10.5. With a gap of 1 s, an opponent note
  // at 11.2 s then leaves the vocal on and one at 12 s mutes it.
  if (note.noteStartTime - playerNoteEndTime > GameConfig::characterTestMuteGap) SetTrackVolume(true, 0);
}

void CharacterTestSimulatorGameControllerV2::TruePressButton(bool isOpponent) {
  if (!isOpponent) HapticMedium();
  focusTimer = 0;
}

void CharacterTestSimulatorGameControllerV2::PauseGame() {
  // A second pause (the app went to the background over the pause menu) keeps the first state.
  if (gameState != GameState::PAUSE) stateBeforePause = gameState;
  gameState = GameState::PAUSE;
  if (MusicController* music = musicController.get()) music->PauseMusic();
}

void CharacterTestSimulatorGameControllerV2::ResumeGame() {
  // A resume does not lift a tutorial hold; PressNote does that through ResumeTutorial.
  if (gameState == GameState::PAUSE_TUTORIAL) return;
  // A pause menu opened during a hold has stored PAUSE_TUTORIAL. Going to the base resume here
  // would let the song run on past the note the player still has to touch.
  if (gameState == GameState::PAUSE && stateBeforePause == GameState::PAUSE_TUTORIAL) {
    gameState = GameState::PAUSE_TUTORIAL;  // the waiting note still waits; the music stays paused
    stateBeforePause = GameState::PLAYING;
    AdsManager::hideBannerView();
    return;
  }
  GameController::ResumeGame();
}

void CharacterTestSimulatorGameControllerV2::FocusCharacter(Character* character) {
  if (!focusDisabled) GameController::FocusCharacter(character);
}

void CharacterTestSimulatorGameControllerV2::PauseAtUntouchedNote() {
  // The test for PLAYING keeps a pause menu or a hold already in force from being entered over
  // again.
  if (gameState == GameState::PLAYING && AnyUntouchedOverLine(*this, GameConfig::characterTestPauseOffset))
    PauseTutorial();
}

void CharacterTestSimulatorGameControllerV2::SetTrackVolume(bool voice, float volume) {
  const MusicController* music = musicController.get();
  if (MusicPlayer* player = music ? music->musicPlayer.get() : nullptr) player->SetVolume(voice, volume);
}

// End -------------------------------------------------------------------------------------------

engine::Routine CharacterTestSimulatorGameControllerV2::GoToHomeCor() {
  return LeaveAfterAd(this, std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2));
}

}  // namespace game
