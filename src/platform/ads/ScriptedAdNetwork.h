// Test double of an ad network: every load and show of a kind follows a script, queued per
// kind (the next load takes the next script, and the show of that ad follows the same one);
// with no script queued the kind's default applies (fills, shows, completes). Shows end by
// themselves after `showFrames` frames. Counts what it was asked.
#pragma once

#include <array>
#include <deque>

#include "platform/ads/AdNetworkBase.h"

namespace platform {

struct AdScript {
  bool fill = true;
  std::string loadError = "no fill";
  double loadSeconds = 0;
  bool showFails = false;
  std::string showError = "failed to show";
  /// Completed or Skipped.
  AdShowEnd outcome = AdShowEnd::Completed;
  int showFrames = 2;
};

class ScriptedAdNetwork final : public AdNetworkBase {
 public:
  ScriptedAdNetwork(engine::Engine& engine, std::string name) : AdNetworkBase(engine, std::move(name)) {}

  void Script(AdKind kind, AdScript script) { scripts_[Index(kind)].push_back(std::move(script)); }
  void SetDefault(AdKind kind, AdScript script) { defaults_[Index(kind)] = std::move(script); }
  void FailInitialize(std::string message) { initFailure_ = std::move(message); }

  int loads(AdKind kind) const { return loads_[Index(kind)]; }
  int shows(AdKind kind) const { return shows_[Index(kind)]; }

 protected:
  LoadPlan PlanLoad(AdKind kind) override;
  std::string PlanShowFailure(AdKind kind) override;
  void ShowFrame(AdKind kind) override;
  AdLoadResult PlanInitialize() override;

 private:
  static std::size_t Index(AdKind k) { return static_cast<std::size_t>(k); }

  std::array<std::deque<AdScript>, kAdKindCount> scripts_{};
  std::array<AdScript, kAdKindCount> defaults_{};
  std::array<AdScript, kAdKindCount> current_{};  // the script of the ad held / on screen
  std::array<int, kAdKindCount> loads_{};
  std::array<int, kAdKindCount> shows_{};
  int framesOnScreen_ = 0;
  std::string initFailure_;
};

}  // namespace platform
