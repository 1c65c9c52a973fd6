// A headless engine for the own-audio screen: preferences in memory, a scripted ad network,
// recorded analytics, the loading and popup templates, a level state over three songs, plain
// stand-ins for the menus and the game scene, and audio files written to a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/ownaudio/OwnAudioEntry.h"
#include "songdata/ownaudio/OwnAudioScreen.h"
#include "songdata/ownaudio/OwnAudioStagePicker.h"
#include "songdata/ownaudio/RhythmDataConverter.h"
#include "support/EngineFixture.h"
#include "support/AdsFixture.h"

namespace ownaudiotest {

constexpr int kWavRate = 16000;

/// A mono 16-bit WAV: `seconds` of silence with a decaying noise burst at each of `clicks`.
inline std::string ClickWav(double seconds, const std::vector<double>& clicks, int rate = kWavRate) {
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> pcm(frames, 0);
  // The fixed seed makes the noise, and so the analysis, repeat from run to run.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> noise(-1, 1);
  for (double t : clicks) {
    const auto start = static_cast<uint32_t>(t * rate);
    // A burst lasts at most a twentieth of a second, 800 frames at 16000 Hz, and is cut off at the
    // end of the file. It falls by a factor of e every 100 frames at that rate, so it has all but
    // died away when it stops. The 26000 peak stays inside the 16-bit range.
    for (uint32_t i = 0; i < static_cast<uint32_t>(rate / 20) && start + i < frames; ++i)
      pcm[start + i] = static_cast<int16_t>(26000.0f * noise(rng) * std::exp(-static_cast<float>(i) / (rate / 160.0f)));
  }
  // Writes the low bytes first, as the WAV layout requires on every host.
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string s = "RIFF";
  put(s, 36 + frames * 2, 4);
  s += "WAVEfmt ";
  // The byte rate that follows has to track the sample rate: 16000 frames of 2 bytes make 32000
  // bytes per second.
  put(s, 16, 4), put(s, 1, 2), put(s, 1, 2), put(s, static_cast<uint32_t>(rate), 4);
  put(s, static_cast<uint32_t>(rate * 2), 4), put(s, 2, 2), put(s, 16, 2);
  s += "data";
  put(s, frames * 2, 4);
  for (int16_t v : pcm) put(s, static_cast<uint16_t>(v), 2);
  return s;
}

// Fills in the overrides with fixed answers. UpdateListSong does nothing, so calling it leaves the
// song list set by the fixture as it is.
class SmallLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 1; }
};

inline game::SongPtr MakeSong(const std::string& id) {
  auto song = std::make_shared<game::Song>();
  song->id = id;
  song->songName = "Song " + id;
  song->isIncludeInBuild = true;
  return song;
}

/// What the converter played and showed.
struct Record {
  std::vector<std::string> sounds;
  std::vector<std::string> toasts;
};

// Diverts the sound and toast hooks into a Record in place of the base behaviour.
class RecordingConverter final : public game::RhythmDataConverter {
 public:
  // Static because the scene builder creates the converter, leaving the test no chance to hand it
  // a record. While it is null, sounds and toasts are dropped.
  static inline Record* record = nullptr;

 protected:
  void PlaySfx(const std::string& name) override {
    if (record) record->sounds.push_back(name);
  }
  void ShowToast(const std::string& text) override {
    if (record) record->toasts.push_back(text);
  }
};

// Sets up services, templates, level and scenes in its constructor, in that order; the helpers
// below then open the screen, wait for it and script ads.
class OwnAudioTest : public testsupport::EngineTest {
 protected:
  OwnAudioTest()
      : tweens_(eng()), installPrefs_(prefs_), primary_(eng(), "primary"), nets_{&primary_, nullptr},
        installNets_(nets_), installAnalytics_(analytics_) {
    // The clock count gives each test a folder of its own, which the destructor removes.
    folder_ = std::filesystem::temp_directory_path() /
              ("own-audio-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder_);
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    primary_.Initialize([](bool, const std::string&) {});
    primary_.SetDefault(platform::AdKind::AppOpen, platform::AdScript{.fill = false});
    primary_.SetDefault(platform::AdKind::RewardedInterstitial, platform::AdScript{.fill = false});
    InterstitialWill(false);
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<SmallLevel>();
    // The level is published through the static handle, where code outside the fixture can find
    // it.
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    level_->listSong = {MakeSong("alpha"), MakeSong("beta"), MakeSong("gamma")};
    // The gate is static and outlives the test, so the old value is kept and put back by the
    // destructor.
    savedGate_ = game::GameConfig::playsBeforeSceneInterstitial;
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    RecordingConverter::record = &record_;
    game::InstallOwnAudio(eng());
    // Comes after InstallOwnAudio and builds the screen with RecordingConverter, so its sounds and
    // toasts end up in record_.
    eng().scenes().Register(game::kOwnAudioScene, game::BuildOwnAudioSceneAs<RecordingConverter>);
    for (const char* name : {"Home", "ModeSelect2", "LevelSelect2", "Game", "GameResult"}) RegisterPlain(name);
  }
  ~OwnAudioTest() override {
    // record_ is destroyed before the base fixture, so the pointer is cleared first and a late
    // sound or toast has nowhere stale to go.
    RecordingConverter::record = nullptr;
    game::GameConfig::playsBeforeSceneInterstitial = savedGate_;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The name is captured by value because the builder runs long after this call returns. Each
  // build adds one entry to built_, which Built counts.
  void RegisterPlain(const std::string& name) {
    eng().scenes().Register(name, [this, name](engine::Scene& s) {
      built_.push_back(name);
      s.Create("Plain " + name);
    });
  }
  const std::string& active() { return eng().scenes().activeSceneName(); }
  int Built(const std::string& name) const { return static_cast<int>(std::count(built_.begin(), built_.end(), name)); }
  bool Sent(const std::string& id) const {
    const auto ids = analytics_.designIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  /// Writes `bytes` to a file of the test's folder and returns its path.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = folder_ / name;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  /// Opens the screen with `file` left for it, as a drop or the run option does.
  void OpenScreenWith(const std::string& file) {
    // The file has to be left before the scene is loaded, as the screen picks it up when it opens.
    game::OpenOwnAudioAtStart(file);
    eng().scenes().LoadScene(game::kOwnAudioScene);
    Step(1);
  }
  game::RhythmDataConverter* converter() {
    // Null when there is no scene controller or when the current one belongs to another scene, so
    // callers can poll during a scene change.
    return dynamic_cast<game::RhythmDataConverter*>(game::SceneController::ins.get());
  }
  game::OwnAudioStagePicker* picker() {
    game::RhythmDataConverter* c = converter();
    return c ? dynamic_cast<game::OwnAudioStagePicker*>(c->characterSelect.get()) : nullptr;
  }
  bool PickerShown() {
    game::OwnAudioStagePicker* p = picker();
    return p && p->gameObject().activeInHierarchy();
  }
  /// Steps frames until `done` holds (decoding runs on a worker, so real time passes too);
  /// false after five seconds.
  bool StepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Steps until the converter's picker is up, or a toast or five seconds have passed.
  bool AnalyseUntilPicker() {
    // A toast ends the wait early, and the second PickerShown then tells success from failure.
    // Toasts are not cleared here: one left from an earlier step ends the next wait at once.
    return StepUntil([this] { return PickerShown() || !record_.toasts.empty(); }) && PickerShown();
  }

  /// The next rewarded ad: completed, skipped or none at all.
  void RewardedWill(std::optional<platform::AdShowEnd> outcome) {
    // What was set for the last ad is released before the new outcome goes in; an empty optional
    // means no ad can be filled.
    primary_.Release(platform::AdKind::Rewarded);
    if (outcome) {
      primary_.Script(platform::AdKind::Rewarded, platform::AdScript{.outcome = *outcome});
    } else {
      primary_.SetDefault(platform::AdKind::Rewarded, platform::AdScript{.fill = false});
    }
    // Done last, so that the new ads manager starts with the outcome already in place.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  void InterstitialWill(bool fill) {
    primary_.Release(platform::AdKind::Interstitial);
    primary_.SetDefault(platform::AdKind::Interstitial, platform::AdScript{.fill = fill});
  }

  // The order of these members matters: each installation follows the object it is given, so it is
  // constructed after that object and destroyed before it.
  engine::TweenManager tweens_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder analytics_;
  platform::AnalyticsInstallation installAnalytics_;
  // Not owned: the component belongs to its object in the persistent scene.
  SmallLevel* level_ = nullptr;
  std::vector<std::string> built_;
  Record record_;
  std::filesystem::path folder_;
  int savedGate_ = 2;
};

}  // namespace ownaudiotest
