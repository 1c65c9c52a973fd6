/*
 * Turns taps on the mode select screen into a game mode, a difficulty and a scene change, with
 * LevelController carrying the choice to the next scene. Story taps open a sub-screen that sets
 * the mode and shows the week panel; starting a week then goes through the network check to
 * StartStoryMode, which loads its first song. `isLeaving` is the shared latch: it is set once a
 * guarded start is under way and put back when that start fails. Callbacks that may arrive late
 * hold a Handle to the controller and do nothing once it is gone.
 */
#include "frame/screens/ModeSelectController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/SceneLoading.h"
#include "frame/net/FrcUpdt.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/SelectMode.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/views/Story.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {
void ShowOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
}
void HideOverlay() {
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
}
}  // namespace

void Navigation(std::string_view screen) { AnalyticsTrackers::Instance().screenTracker->OnNavigationClick(screen); }

void ModeSelectController::Awake() {
  SceneController::Awake();
  // Drops an event id left by an earlier screen, so it does not carry over into a mode picked
  // here.
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
}

void ModeSelectController::Start() {
  SceneController::Start();
  HideOverlay();
  // The forced-update component: inert until something hands it a banner.
  gameObject().scene().Create("FrcUpdt").AddComponent<FrcUpdt>();
  // Story mode is the default only while no sub-screen is open; otherwise a mode set by
  // OpenSubScreen, such as StoryModeNoteUp, would be overwritten here.
  if (currentSubScreen.empty())
    if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::StoryMode);
  // The characters layer adds the button with its panel; it shows while ISSHCHSELEC is on.
  if (engine::GameObject* button = gCharacterButton.get()) button->SetActive(GameConfig::showCharacterSelect > 0);
  if (RatePopup* rate = ratePopup.get()) rate->RandomShow();
}

// The base call comes first because the choice below reads `currentSubScreen`, not the argument. A
// name that is neither story sub-screen still hides the achievement panel, but plays no sound and
// leaves the mode alone. The mode is set before the week panel shows, so the panel opens with it
// in place.
void ModeSelectController::OpenSubScreen(const std::string& subScreen) {
  SceneController::OpenSubScreen(subScreen);
  if (engine::GameObject* panel = achievement.get()) panel->SetActive(false);
  GameMode mode;
  if (currentSubScreen == SUBSCENE_STORY_MODE) mode = GameMode::StoryMode;
  else if (currentSubScreen == SUBSCENE_STORY_MODE_NOTE_UP) mode = GameMode::StoryModeNoteUp;
  else return;
  PlaySfx("confirmMenu");
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(mode);
  if (WeekSelectView* panel = weekSelect.get()) panel->Show();
}

// Falls back to normal when the scene has no chooser.
DifficultMode ModeSelectController::Difficulty() const {
  const SelectMode* chooser = selectMode.get();
  return chooser ? chooser->currentDifficultMode : DifficultMode::normal;
}

// Lets the first caller through and refuses the rest until `isLeaving` is cleared. A caller that
// got true and then stays on this screen must clear it, or the guarded buttons stay dead.
bool ModeSelectController::Guard() {
  if (isLeaving) return false;
  isLeaving = true;
  return true;
}

// The guard comes before the analytics event, so a double tap counts once. The difficulty is
// stored before the load because the song list is another scene and the chooser belongs to this
// one.
void ModeSelectController::LeaveTo(std::string_view scene, std::string_view analytics) {
  if (!Guard()) return;
  Navigation(analytics);
  if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = Difficulty();
  LoadScene(std::string(scene));
}

void ModeSelectController::OnClickStoryMode() {
  Navigation("StoryMode");
  OpenSubScreen(SUBSCENE_STORY_MODE);
}

void ModeSelectController::OnClickStoryModeNoteUp() {
  Navigation("NoteUp");
  OpenSubScreen(SUBSCENE_STORY_MODE_NOTE_UP);
}

void ModeSelectController::OnClickFreePlay() { LeaveTo(scenes::SCENE_LEVEL_SELECT, "FreePlay"); }
void ModeSelectController::OnClickFreePlayTwoJamber() { LeaveTo(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER, "TwoJamber"); }
void ModeSelectController::OnClickFreePlayGlimber() { LeaveTo(scenes::SCENE_LEVEL_SELECT_GLIMBER, "Glimber"); }
void ModeSelectController::OnClickFreePlayShottingGame() {
  LeaveTo(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME, "Shotting");
}
void ModeSelectController::OnClickCharacterTestMode() {
  LeaveTo(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST, "Character test");
}
void ModeSelectController::OnClickCharacterTestV2Mode() {
  LeaveTo(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, "Character test V2");
}

void ModeSelectController::OnChallengeMenuClicked() {
  Navigation("Challenge");
  LoadScene(std::string(scenes::SCENE_CHALLENGE));
}

void ModeSelectController::OnClickEvent(const std::string& scene) {
  Navigation("OnClickEvent_" + scene);
  LoadScene(scene);
}

void ModeSelectController::OnClickHome() { LoadScene(std::string(scenes::SCENE_HOME)); }

void ModeSelectController::StopMusic() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

// Goes straight to a song, without a song list in between. Both early exits clear `isLeaving`, and
// the one after ShowOverlay also hides the overlay, so the player can pick another mode. The last
// two arguments of StartSongScene mean no try week and no holding back of the loaded scene.
void ModeSelectController::OnClickFoodMode() {
  if (!Guard()) return;
  LevelController* level = LevelController::ins.get();
  if (!level) {
    engine::Log().error("food mode: no level state");
    isLeaving = false;
    return;
  }
  level->SetGameMode(GameMode::Food);
  StopMusic();
  PlaySfx("confirmMenu");
  ShowOverlay();
  SongPtr song = level->SetRandomSong();
  if (!song) {
    engine::Log().error("food mode: the song list is empty");
    HideOverlay();
    isLeaving = false;
    return;
  }
  StartRoutine(StartSongScene(song, GameMode::Food, Difficulty(), false, true));
}

void ModeSelectController::OnClickStartStoryMode() {
  const LevelController* level = LevelController::ins.get();
  // A week starts when it is at or below the unlocked one: with 3 unlocked, week 3 starts and week
  // 4 does nothing.
  if (isLeaving || !level || level->GetCurrentWeekUnlock() < level->currentWeek) return;
  CheckNetworkAndStartStoryMode(false, true, nullptr);
}

// The game scene loads first but is held back (`isAllowActiveScene` false), and the ad is shown
// from the loaded callback. OnTryWeekAdWatched then lets the scene in, while GiveUpTryWeek
// discards it.
void ModeSelectController::OnClickTryWeekWithAds() {
  Navigation("Try week");
  if (isLeaving) return;
  StopMusic();
  engine::Handle<ModeSelectController> self(this);
  CheckNetworkAndStartStoryMode(true, false, [self] {
    if (ModeSelectController* c = self.get()) c->ShowTryWeekAd();
  });
}

// Asks about the network only when `onlineCheckMode` is 1; with other values the story starts at
// once. The answer may come later, so `isLeaving` is not taken here: after a "no" the buttons
// still work and a toast is enough.
void ModeSelectController::CheckNetworkAndStartStoryMode(bool isTryWeek, bool isAllowActiveScene,
                                                         std::function<void()> onLoadedSceneCb) {
  Navigation("Story mode");
  if (GameConfig::onlineCheckMode != 1) {
    StartStoryMode(isTryWeek, isAllowActiveScene, std::move(onLoadedSceneCb));
    return;
  }
  std::function<void(std::function<void(bool)>)> ask = checkNetwork;
  if (!ask)
    ask = [](std::function<void(bool)> answer) { NetworkConnectionStatus::CheckOrAnswerNo(std::move(answer), "story mode"); };
  engine::Handle<ModeSelectController> self(this);
  // The lambda is mutable because it moves `cb` on to StartStoryMode, so it serves a single
  // answer.
  ask([self, isTryWeek, isAllowActiveScene, cb = std::move(onLoadedSceneCb)](bool connected) mutable {
    ModeSelectController* c = self.get();
    if (!c) return;
    if (!connected) {
      c->ShowToast(kNoNetwork);
      return;
    }
    c->StartStoryMode(isTryWeek, isAllowActiveScene, std::move(cb));
  });
}

// Takes the mode from the level state, where OpenSubScreen put it, and starts the first song of
// the current week.
void ModeSelectController::StartStoryMode(bool isTryWeek, bool isAllowActiveScene,
                                          std::function<void()> onLoadedSceneCb) {
  LevelController* level = LevelController::ins.get();
  if (!level) {
    engine::Log().error("story mode: no level state");
    return;
  }
  StopMusic();
  PlaySfx("confirmMenu");
  ShowOverlay();
  isLeaving = true;
  const auto songs = level->GetWeekSong(level->currentWeek);
  if (songs.empty()) {
    engine::Log().error("story mode: week {} has no songs; staying on mode select", level->currentWeek);
    HideOverlay();
    isLeaving = false;
    return;
  }
  StartRoutine(StartSongScene(songs.front(), level->gameMode, Difficulty(), isTryWeek, isAllowActiveScene,
                              std::move(onLoadedSceneCb)));
}

// Runs while the loaded game scene is held. The callbacks stand for ad watched, no ad to show and
// ad skipped, in that order; the last two differ only in their toast.
void ModeSelectController::ShowTryWeekAd() {
  engine::Handle<ModeSelectController> self(this);
  AdsManager::ShowRewardedAd(
      [self] { if (auto* c = self.get()) c->OnTryWeekAdWatched(); },
      [self] { if (auto* c = self.get()) c->GiveUpTryWeek(kNoAds); },
      [self] { if (auto* c = self.get()) c->GiveUpTryWeek(kSkippedAds); }, true);
}

void ModeSelectController::GiveUpTryWeek(const char* toast) {
  ShowToast(toast);
  DiscardHeldLoad();
  isLeaving = false;
}

// Keeps the latch set, as the held scene is now let in. Week 3 in note-up mode sends
// "WeekSelect:NoteUpTryWeek:3"; without a level state the week is 0.
void ModeSelectController::OnTryWeekAdWatched() {
  isLeaving = true;
  AllowActiveScene();
  const LevelController* level = LevelController::ins.get();
  const int week = level ? level->currentWeek : 0;
  const bool noteUp = level && level->gameMode == GameMode::StoryModeNoteUp;
  SendDesignEvent(fmt::format("{}{}", noteUp ? "WeekSelect:NoteUpTryWeek:" : "WeekSelect:TryWeek:", week));
}

}  // namespace game
