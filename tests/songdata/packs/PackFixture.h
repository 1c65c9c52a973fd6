// Song packs in a temporary pack store for the delivery tests: each pack folder has its
// manifest (1000 bytes to "download") and a bundle whose map templates are empty objects; a
// counting store in front of the local pack store; a level state that only holds the
// difficulty; the delivery service over them, on an engine stepped frame by frame.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "frame/views/LevelController.h"
#include "platform/files/TempFolder.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/packs/PackAssetDelivery.h"
#include "support/EngineFixture.h"

namespace packtest {

namespace fs = std::filesystem;

/// A bundle folder: bundle.json listing `maps` as templates of the engine's "empty" kind.
inline void WriteBundle(const fs::path& folder, const std::string& name, const std::vector<std::string>& maps) {
  fs::create_directories(folder);
  std::ofstream(folder / "empty.json") << R"({"kind": "empty"})";
  std::string assets;
  for (const std::string& map : maps)
    assets += (assets.empty() ? "" : ", ") + std::string(R"({"name": ")") + map +
              R"(", "file": "empty.json", "type": "template"})";
  std::ofstream(folder / "bundle.json") << R"({"name": ")" << name << R"(", "assets": [)" << assets << "]}";
}

/// A pack of the store: its manifest and its bundle.
inline void WritePack(const fs::path& store, const std::string& name, const std::vector<std::string>& maps) {
  WriteBundle(store / name, name, maps);
  std::ofstream(store / name / "manifest.json")
      << R"({"name": ")" << name << R"(", "songs": [], "files": [{"path": "bundle.json", "size": 1000}], "totalSize": 1000})";
}

/// Counts what the service asks of the store; can drop the mobile-data dialog unanswered or
/// answer it itself without telling the store.
class CountingStore final : public platform::IPackStore {
 public:
  explicit CountingStore(platform::LocalPackStore& inner) : inner_(inner) {}

  platform::PackRequestPtr Request(const std::string& name) override {
    ++requests;
    return inner_.Request(name);
  }
  bool IsOnDevice(const std::string& name) const override { return inner_.IsOnDevice(name); }
  std::optional<uint64_t> PackSize(const std::string& name) const override { return inner_.PackSize(name); }
  void ShowConfirmationDialog(std::function<void(bool)> onAnswer) override {
    ++dialogs;
    if (dropDialogs) return;  // the callback goes without being called
    if (acceptWithoutTheStore) {
      onAnswer(true);
      return;
    }
    inner_.ShowConfirmationDialog(std::move(onAnswer));
  }
  void Remove(const std::string& name) override { inner_.Remove(name); }

  int requests = 0;
  int dialogs = 0;
  bool dropDialogs = false;
  bool acceptWithoutTheStore = false;

 private:
  platform::LocalPackStore& inner_;
};

/// A level state that holds the difficulty and nothing else.
class TestLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

inline game::SongPtr MakeSong(const std::string& id, const std::string& weekId, bool inBuild) {
  auto song = std::make_shared<game::Song>();
  song->id = id;
  song->weekId = weekId;
  song->isIncludeInBuild = inBuild;
  return song;
}

class PackDeliveryTest : public testsupport::EngineTest {
 protected:
  PackDeliveryTest() : installPrefs_(prefs_) {
    settings_.bytesPerSecond = 6000;  // 100 bytes a frame: a pack takes ten frames
    settings_.autoAnswer = "";
    WritePack(storeFolder(), "week3", {"song-a", "song-a-hard"});
    WritePack(storeFolder(), "week4", {"song-b", "song-x"});
    auto& level = world().persistentScene().Create("Level").AddComponent<TestLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(&level);
  }

  fs::path storeFolder() const { return temp_.path() / "store"; }
  platform::LocalPackStore& store() {
    if (!store_) {
      store_.emplace(storeFolder(), temp_.path() / "state.json", settings_);
      store_->AttachTo(eng());
      counting_.emplace(*store_);
    }
    return *store_;
  }
  CountingStore& counting() {
    store();
    return *counting_;
  }
  game::PackAssetDelivery& service() {
    game::PackAssetDelivery& s = game::PackAssetDelivery::Create();
    s.store = &counting();
    return s;
  }
  void SetDifficulty(game::DifficultMode mode) { game::LevelController::ins->gameDifficultMode = mode; }

  /// Runs the service's CheckAndDownloadMap for `song` to its end (at most `frames` frames);
  /// true when it ended.
  bool RunCheck(const game::SongPtr& song, int frames = 300) {
    game::PackAssetDelivery& s = service();
    engine::RoutineHandle h = s.StartRoutine(s.CheckAndDownloadMap(song));
    for (int i = 0; i < frames && h.running(); ++i) Step();
    return !h.running();
  }
  /// Steps until the service's last load is done (at most `frames` frames).
  void StepUntilDone(int frames = 300) {
    for (int i = 0; i < frames && !service().isDone; ++i) Step();
  }

  testsupport::TempFolder temp_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::PackStoreSettings settings_;
  std::optional<platform::LocalPackStore> store_;
  std::optional<CountingStore> counting_;
};

}  // namespace packtest
