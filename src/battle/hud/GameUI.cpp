// GameUI: start rules, the information line, the HUD options, the countdown and the intro /
// ending switch. The panels are in GameUIPanels.cpp.
#include "battle/hud/GameUI.h"

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/hud/MusicTimeBar.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

// Looks the battle up on every call and stores nothing: the scene's own handle wins, the global
// one is the fallback. The result can still be null, so the methods here test it before use.
GameController* GameUI::Battle() const {
  if (GameController* c = controller.get()) return c;
  return GameController::THIS.get();
}

void GameUI::SetActive(const ObjectHandle& object, bool on) const {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void GameUI::Start() {
  if (gButtonSkipTutorial) {
    const LevelController* level = LevelController::ins.get();
    // Without level state the condition is false, so the button is turned off rather than left as
    // the scene built it.
    SetActive(gButtonSkipTutorial, level && level->currentSongId == 0 && level->gameMode == GameMode::StoryMode);
  }
  if (buttonPause && ProgressPrefs::isTutorialSong) SetActive(buttonPause, false);
  // An intro that began before this first frame keeps the HUD aside until it ends.
  if (!steppedAside_) ApplyHudSettings();
}

void GameUI::UpdateScoreInfo() {
  engine::ui::Text* text = textInfo.get();
  if (!text || !Battle()) return;
  text->SetText(FormatScoreInfo(CurrentScoreInfo()));
}

ScoreInfo GameUI::CurrentScoreInfo() const {
  ScoreInfo info;
  GameController* battle = Battle();
  if (!battle) return info;
  const LevelController* level = LevelController::ins.get();
  // The level's running total plus this battle's own score: with currentScore 12000 and a battle
  // score of 3400 the line shows 15400. Without level state only the battle's score counts.
  info.score = (level ? level->currentScore : 0) + battle->score;
  info.misses = battle->missCount;
  info.accuracy = battle->GetAccuracy();
  info.speedRate = battle->GetSpeedRate();
  if (const MusicController* music = battle->musicController.get()) {
    info.singer = music->currentSong.singer;
    info.songName = music->currentSong.songName;
  }
  return info;
}

// ---- HUD options ---------------------------------------------------------------------------

void GameUI::ApplyHudSettings() {
  const bool hud = SettingOptions::IsShowHUD();
  for (const ObjectHandle& entry : listStartGame) {
    engine::GameObject* o = entry.get();
    if (!o) continue;
    bool visible = true;
    if (o->GetComponent<MusicTimeBar>()) visible = SettingOptions::IsShowSongLengthStatus();
    // Combines with the time bar's result instead of replacing it, so an object carrying both
    // components needs both options on.
    if (o->GetComponent<HealthBar>()) visible = visible && hud;
    // An object with neither component is turned on here, which is how the list comes back after
    // SetListStartGame(false).
    o->SetActive(visible);
  }
  // Has to follow the loop: the information line may itself be an entry of listStartGame, and the
  // loop would have switched it on whatever the HUD option says.
  if (engine::ui::Text* text = textInfo.get()) {
    const GameController* battle = Battle();
    text->gameObject().SetActive(hud && !(battle && battle->isTwoJamberMode()));
  }
}

void GameUI::ApplySetting() {
  ApplyHudSettings();
  if (FpsCounter* fps = FpsCounter::ins.get()) fps->ShowFPS(SettingOptions::IsShowFPSStatus());
}

void GameUI::HideSkipButton() { SetActive(gButtonSkip, false); }

// ---- Countdown -----------------------------------------------------------------------------

void GameUI::PlayHudSound(const std::string& name) {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->PlaySFX(name, "", -1);
}

void GameUI::StartGameCount() {
  // Without this stop, a second call would leave two routines switching the same images and
  // playing their effects over each other.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(CountdownRoutine());
}

engine::Routine GameUI::CountdownRoutine() {
  SetActive(gStartGameCountDown, true);
  // Counts 4 to 0. Step 4 shows element 3 with "intro1", step 1 shows element 0 with "intro4", and
  // step 0 looks for index -1, which matches no image, so all go off as "intro5" plays.
  int step = 4;
  engine::Seconds first{kCountdownStep};
  co_await first;
  while (true) {
    for (std::size_t i = 0; i < listCountDown.size(); ++i) SetActive(listCountDown[i], static_cast<int>(i) == step - 1);
    PlayHudSound("intro" + std::to_string(5 - step));
    --step;
    // Leaves before another wait, so the container hides at the moment of the last effect and not
    // half a second later.
    if (step < 0) break;
    engine::Seconds next{kCountdownStep};
    co_await next;
  }
  SetActive(gStartGameCountDown, false);
}

// ---- Intros and endings --------------------------------------------------------------------

void GameUI::SetListStartGame(bool on, const engine::GameObject* keep) const {
  // `keep` is compared by object and skipped, so it retains whatever state it had; it is not
  // switched on.
  for (const ObjectHandle& entry : listStartGame)
    if (engine::GameObject* o = entry.get(); o && o != keep) o->SetActive(on);
}

void GameUI::SetTapAreas(bool on) const {
  if (GameController* battle = Battle()) {
    SetActive(battle->tTapArea, on);
    SetActive(battle->tTapArea2, on);
  }
}

void GameUI::SetMapPieces(bool on) const {
  GameController* battle = Battle();
  if (const MapData* map = battle ? battle->mapData.get() : nullptr) SetActive(map->videoPlayer, on);
  SetActive(gun, on);
}

// May run before Start: the flag set first is what stops Start from bringing the HUD back during
// the intro. EndAnimation is the counterpart that clears it.
void GameUI::StartAnimation() {
  steppedAside_ = true;
  SetActive(gButtonSkip, true);
  SetListStartGame(false);
  SetTapAreas(false);
  SetMapPieces(false);
}

void GameUI::DropInTapArea(engine::GameObject& tapArea, float from) const {
  engine::Transform& t = tapArea.transform();
  // The current height is taken as the resting place, so it must be read before the area is moved
  // up or down.
  engine::Vec3 rest = t.localPosition();
  engine::Vec3 high = rest;
  high.y = from;
  // Moved while still hidden, so the area does not appear at rest before it drops.
  t.SetLocalPosition(high);
  tapArea.SetActive(true);
  engine::tween::LocalMoveY(t, rest.y, kTapAreaDropSeconds).SetEase(engine::Ease::InOutBounce);
}

void GameUI::EndAnimation() {
  steppedAside_ = false;
  HideSkipButton();
  // Goes through the options instead of switching the whole list on, so a bar the player turned
  // off stays off after an intro.
  ApplyHudSettings();
  if (GameController* battle = Battle()) {
    engine::GameObject* first = battle->tTapArea.get();
    // An area that is already on is left alone; only one that was hidden gets the drop.
    if (first && !first->activeSelf()) DropInTapArea(*first, -kTapAreaDrop);
    engine::GameObject* second = battle->tTapArea2.get();
    if (second && !second->activeSelf()) DropInTapArea(*second, kTapAreaDrop);
  }
  SetMapPieces(true);
  AdsManager::hideBannerView(false);
}

}  // namespace game
