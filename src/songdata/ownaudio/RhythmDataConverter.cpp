/*
 * Carries a file address through a chain of routines to a running song. OpenFile drops earlier
 * work and starts LoadRoutine, which awaits AnalyzeRoutine; the picker then calls EnterGame, and a
 * completed ad leads through StartGameRoutine to LoadGameScene. Three fields keep the steps apart:
 * adUp_ while an ad is pending, startingGame_ from its completion on, and gameSceneLoads_ against
 * a second scene load. The fade overlay is shared by these steps, so a path that stops early after
 * raising it has to lower it again.
 */
#include "songdata/ownaudio/RhythmDataConverter.h"

#include <fmt/format.h>

#include <optional>

#include "engine/audio/RhythmScan.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "platform/prefs/Prefs.h"
#include "songdata/ownaudio/OwnAudioEntry.h"
#include "songdata/ownaudio/OwnAudioLoad.h"
#include "songdata/ownaudio/OwnAudioRules.h"

namespace game {
namespace {

constexpr float kFade = 0.5f;

void StartFade() {
  if (AlphaLoading* fade = AlphaLoading::Instance()) fade->StartLoading(kFade);
}

void EndFade() {
  if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(kFade);
}

/// The first line of an error text, for a toast.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Cuts at the last slash of either kind, so "C:\music\a.mp3" gives "a.mp3". An address without one
// comes back whole, and one ending in a slash gives an empty name.
std::string FileName(const std::string& address) {
  const std::size_t slash = address.find_last_of("/\\");
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

void ShowPicker(const engine::Handle<CharacterSelect>& picker, bool shown) {
  if (CharacterSelect* p = picker.get()) p->gameObject().SetActive(shown);
}

}  // namespace

void RhythmDataConverter::Start() {
  SceneController::Start();
  // The subscription captures a bare `this`, which is why OnDestroy disconnects it.
  back_ = engine::Engine::Get().app().backPressed.Subscribe([this] { OnBack(); });
  OwnAudioEntry* entry = OwnAudioEntry::Instance();
  const std::string file = entry ? entry->TakePendingFile() : std::string();
  if (!file.empty()) OpenFile(file);
}

void RhythmDataConverter::OnBack() {
  if (startingGame_ || adUp_ || isChangingScene) return;
  // With the picker up, the first press only hides it and a second one leaves the screen.
  if (CharacterSelect* picker = characterSelect.get(); picker && picker->gameObject().activeSelf()) {
    picker->gameObject().SetActive(false);
    return;
  }
  LoadScene(std::string(scenes::SCENE_MODE_SELECT));
}

void RhythmDataConverter::OnDestroy() {
  back_.disconnect();
  SceneController::OnDestroy();
}

void RhythmDataConverter::OpenFile(const std::string& address) {
  // From the ad on, the current clip is the one about to be played; going on would clear it from
  // the level state in the middle of the start.
  if (startingGame_ || adUp_) {
    engine::Log().warn("own audio: a song is starting; '{}' is not opened", address);
    return;
  }
  // The analysis is awaited inside LoadRoutine, so this one handle stands for both loading and
  // analysing.
  StopRoutine(work_);
  // Has to come before analyzer.reset(): an unfinished analyzer is the sign that AnalyzeRoutine
  // raised the overlay and did not reach its own EndFade.
  if (analyzer && !analyzer->isDone()) EndFade();  // the dropped analysis had the overlay up
  analyzer.reset();
  audioClip = nullptr;
  rhythmData = {};
  // Cleared up front, so a new file that fails does not leave the previous clip in the level
  // state.
  if (LevelController* level = LevelController::ins.get()) level->customAudioClip = nullptr;
  ShowPicker(characterSelect, false);
  if (engine::ui::Text* label = fileLabel.get()) label->SetText(FileName(address));
  SetStatus("Reading the file...");
  work_ = StartRoutine(LoadRoutine(address));
}

engine::Routine RhythmDataConverter::LoadRoutine(std::string address) {
  // Stays empty if the callback never runs, which is told apart below from a decode that reported
  // an error. The callback may write to it by reference because this routine's frame lives on
  // while it waits.
  std::optional<engine::DecodeResult> result;
  engine::Routine load = LoadAudioClipRoutine(address, [&result](const engine::DecodeResult& r) { result = r; });
  co_await std::move(load);
  if (!result || !result->clip) {
    OnFileFailed(address, result ? result->error : std::string("nothing was read"));
    co_return;
  }
  audioClip = result->clip;
  engine::Routine analyze = AnalyzeRoutine();
  co_await std::move(analyze);
}

// No EndFade is needed: the overlay goes up only in AnalyzeRoutine, after a successful decode.
void RhythmDataConverter::OnFileFailed(const std::string& address, const std::string& error) {
  engine::Log().warn("own audio: '{}' cannot be played: {}", address, FirstLine(error));
  SetStatus("Drop an audio file or type its path");
  ShowToast("Can't play this file: " + FirstLine(error));
}

engine::Routine RhythmDataConverter::AnalyzeRoutine() {
  // Leaves before StartFade, so no overlay stays behind.
  if (!audioClip) co_return;
  StartFade();
  auto scan = std::make_shared<engine::RhythmScan>(audioClip, kOnsetSensitivity);
  analyzer = scan;
  SetStatus("Listening to your music...");
  engine::Routine run = engine::ScanRhythm(scan, 1.0);
  co_await std::move(run);
  rhythmData = scan->result();
  engine::Log().info("Onset count {0}", rhythmData.onsets.size());

  // Fetched after the last wait of this routine, so the pointer is not carried across frames.
  LevelController* level = LevelController::ins.get();
  // Both settings must be made before picker->Open, because the stage picker copies the level
  // state's song list while opening.
  if (level) {
    level->customAudioClip = audioClip;
    level->SetGameMode(GameMode::FreePlay);  // the picker and the random pick use the free-play list
  } else {
    engine::Log().error("own audio: no level state; the clip cannot be played");
  }
  SetStatus(fmt::format("{} beats found. Pick a stage!", rhythmData.onsets.size()));
  PlaySfx("confirmMenu");
  engine::Handle<RhythmDataConverter> self(this);
  if (CharacterSelect* picker = characterSelect.get()) {
    picker->gameObject().SetActive(true);
    picker->Open([self] {
      if (RhythmDataConverter* c = self.get()) c->EnterGame();
    });
  } else {
    engine::Log().warn("own audio: no stage picker on the screen");
  }
  if (SceneLoading* loading = SceneLoading::Existing()) loading->EndLoading();
  EndFade();  // the fade overlay of the first step ends as well, or it would stay up
  SendEvent("DataConvert:end-load-data");
}

void RhythmDataConverter::EnterGame() {
  if (startingGame_ || adUp_) return;
  if (!audioClip) {
    engine::Log().warn("own audio: no clip to play yet");
    return;
  }
  // Set before the request: if a callback ran inside the call, setting it afterwards would undo
  // the callback's reset, and Play, back and new files would stay refused.
  adUp_ = true;
  engine::Handle<RhythmDataConverter> self(this);
  ShowRewardedAd(
      [self] {
        RhythmDataConverter* c = self.get();
        if (!c) return;
        // One flag takes over from the other within the same call, so no second press can slip in
        // between. The other two outcomes clear adUp_ alone, which lets the player try again.
        c->adUp_ = false;
        c->startingGame_ = true;
        c->StartRoutine(c->StartGameAfterAd());
        c->SendEvent("DataConvert:start-game");
      },
      [self] {
        RhythmDataConverter* c = self.get();
        if (!c) return;
        c->adUp_ = false;
        engine::Log().info(kNoAdsLog);
        c->ShowToast(kNoAdsToast);
      },
      [self] {
        if (RhythmDataConverter* c = self.get()) c->adUp_ = false;  // the picker stays for another try
        engine::Log().info("own audio: the rewarded ad was skipped");
      });
}

engine::Routine RhythmDataConverter::StartGameAfterAd() {
  // The ads manager hides the fade overlay right after this ad's callback: the start waits
  // for the next frame, so its own overlay is not taken away at once.
  co_await engine::NextFrame{};
  engine::Routine start = StartGameRoutine(GameMode::FreePlay, false);
  co_await std::move(start);
}

engine::Routine RhythmDataConverter::StartGameRoutine(GameMode mode, bool tryWeek) {
  PlaySfx("confirmMenu");
  StartFade();
  // Longer than the 0.5 second fade, which can finish before the song is picked and the scene load
  // begins.
  co_await engine::Seconds(1.0);
  LevelController* level = LevelController::ins.get();
  std::string id;
  if (level) {
    // The mode is set before the random pick, which draws from that mode's list.
    level->SetGameMode(mode);
    id = ResolveStageSong(platform::Prefs(), [level] {
      const SongPtr song = level->SetRandomSong();
      return song ? song->id : std::string();
    });
  }
  // Also catches a missing level state, since the id then stays empty; below this block `level` is
  // not null.
  if (id.empty()) {
    engine::Log().error("own audio: {}", level ? "no song lends its chart" : "no level state");
    EndFade();
    ShowToast("No song to play your music with");
    startingGame_ = false;
    co_return;
  }
  level->StartGame(mode, id, tryWeek);
  if (!ShowsInterstitialBeforeGame(ProgressPrefs::GetGamePlayCount(), GameConfig::playsBeforeSceneInterstitial)) {
    LoadGameScene(false);
    co_return;
  }
  engine::Handle<RhythmDataConverter> self(this);
  // Not shown loads the game scene at once; shown waits for the closing callback. Should both
  // fire, the counter in LoadGameScene lets only the first through.
  ShowInterstitial(
      [self](bool shown) {
        if (RhythmDataConverter* c = self.get(); c && !shown) c->LoadGameScene(true);
      },
      [self] {
        if (RhythmDataConverter* c = self.get()) c->LoadGameScene(true);
      });
}

void RhythmDataConverter::LoadGameScene(bool refade) {
  // The counter is raised before the routine starts, so a second call returns even if the first
  // has not got as far as loading.
  if (gameSceneLoads_ > 0) return;
  ++gameSceneLoads_;
  StartRoutine(GameSceneLoadRoutine(refade));
}

engine::Routine RhythmDataConverter::GameSceneLoadRoutine(bool refade) {
  const LevelController* level = LevelController::ins.get();
  const std::string scene = level ? level->GetSceneGameName() : std::string();
  std::shared_ptr<engine::SceneLoadOperation> op = engine::Engine::Get().scenes().LoadSceneAsync(scene);
  // Undoes the overlay, the start flag and the counter together; with either of the last two left
  // set, another try would be refused.
  if (!op) {  // logged by the scene manager
    EndFade();
    startingGame_ = false;
    gameSceneLoads_ = 0;
    co_return;
  }
  if (refade || !AlphaLoading::Existing()) StartFade();
  // The success path here has no EndFade: lowering the overlay is left to the entry object, as
  // this controller belongs to the scene being replaced.
  if (OwnAudioEntry* entry = OwnAudioEntry::Instance()) entry->EndFadeWithNextScene();
  // The percentage is cut, not rounded: 0.5 shows "50%" and 0.999 shows "99%".
  while (!op->isDone()) {
    if (AlphaLoading* shown = AlphaLoading::Instance())
      shown->ShowCustomLoadingText(fmt::format("{}%", static_cast<int>(op->progress() * 100.0f)));
    co_await engine::NextFrame{};
  }
}

void RhythmDataConverter::SetStatus(const std::string& text) {
  if (engine::ui::Text* label = statusLabel.get()) label->SetText(text);
}

void RhythmDataConverter::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                         std::function<void()> onSkip) {
  AdsManager::ShowRewardedAd(std::move(onSuccess), std::move(onFail), std::move(onSkip), true);
}

void RhythmDataConverter::ShowInterstitial(std::function<void(bool)> onResult, std::function<void()> onClosed) {
  AdsManager::ShowAdsAndLoading(false, std::move(onResult), std::move(onClosed));
}

void RhythmDataConverter::SendEvent(const std::string& id) { SendDesignEvent(id); }

}  // namespace game
