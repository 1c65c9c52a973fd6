// The desktop pack store: packs are folders <store>/<name>/ with a manifest.json (the content
// generator writes them under <assets>/packs/). A request "downloads" by moving its progress
// at a set speed, may first wait for the mobile-data confirmation, and can be made to fail;
// delivered packs are remembered in a small state file in the data folder. A person sets the
// behaviour in <data>/packs.json, tests through PackStoreSettings directly:
//   {"bytesPerSecond": 20000000, "askForWifi": false, "autoAnswer": "accept",
//    "autoAnswerSeconds": 1,
//    "packs": {"week3": {"failAt": 0.5, "error": "NetworkError"},
//              "week4": {"askForWifi": true}, "week9": {"unavailable": true}}}
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "platform/packs/PackStore.h"

namespace engine { class Engine; }

namespace platform {

struct PackScript {
  bool askForWifi = false;
  /// 0..1: the request fails with `failWith` when its progress reaches this; negative: never.
  double failAt = -1;
  PackError failWith = PackError::NetworkError;
  /// The store says it has no such pack.
  bool unavailable = false;
};

struct PackStoreSettings {
  double bytesPerSecond = 20e6;
  PackScript defaults{};
  std::map<std::string, PackScript> packs{};
  /// "accept" or "refuse": the confirmation dialog answers itself after autoAnswerSeconds
  /// (nobody can click a dialog yet); empty: it waits for AnswerConfirmation.
  std::string autoAnswer = "accept";
  double autoAnswerSeconds = 1;

  /// Reads the settings file; a missing file gives the defaults, a bad one a warning too.
  static PackStoreSettings Load(const std::filesystem::path& file);
  const PackScript& ScriptFor(const std::string& name) const;
};

class LocalPackStore final : public IPackStore {
 public:
  /// `storeFolder` holds the packs; `stateFile` remembers what was delivered.
  LocalPackStore(std::filesystem::path storeFolder, std::filesystem::path stateFile, PackStoreSettings settings = {});

  PackRequestPtr Request(const std::string& name) override;
  bool IsOnDevice(const std::string& name) const override;
  std::optional<uint64_t> PackSize(const std::string& name) const override;
  void ShowConfirmationDialog(std::function<void(bool accepted)> onAnswer) override;
  void Remove(const std::string& name) override;

  /// Moves every request on by `seconds` of real time.
  void Tick(double seconds);
  /// Ticks once a frame with the engine's unscaled delta time.
  void AttachTo(engine::Engine& engine);

  bool confirmationShowing() const { return static_cast<bool>(dialog_); }
  /// The player's answer to the dialog on screen (nothing when none is showing).
  void AnswerConfirmation(bool accept);
  PackStoreSettings& settings() { return settings_; }

 private:
  void Advance(PackRequest& r, double seconds);
  void Start(PackRequest& r);
  void MarkDelivered(const std::string& name, bool delivered);
  void SaveState() const;

  std::filesystem::path store_;
  std::filesystem::path stateFile_;
  PackStoreSettings settings_;
  std::vector<PackRequestPtr> active_;
  std::vector<std::string> delivered_;
  std::function<void(bool)> dialog_;
  double dialogShownFor_ = 0;
  engine::Connection hook_;
};

}  // namespace platform
