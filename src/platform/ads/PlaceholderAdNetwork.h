// The desktop stand-in for a mobile ad network. Loads fill, fail or come late as its
// settings say (PlaceholderAdSettings); a shown ad is a full-screen "AD" card with a
// countdown, drawn by PlaceholderAdOverlay, that ends when the player presses close (after
// the countdown: Completed, rewarded kinds pay out) or skip (rewarded kinds, any time:
// Skipped). With autoClose, or in a headless run, it closes itself when the countdown ends.
#pragma once

#include <random>

#include "platform/ads/AdNetworkBase.h"
#include "platform/ads/PlaceholderAdSettings.h"

namespace platform {

class PlaceholderAdNetwork final : public AdNetworkBase {
 public:
  PlaceholderAdNetwork(engine::Engine& engine, std::string name, PlaceholderAdSettings settings = {});

  /// Seconds until the close button works (0 once it does, or when nothing is showing).
  double secondsLeft() const;
  bool closeEnabled() const { return showing() && secondsLeft() <= 0; }
  bool skipAvailable() const;
  /// The player pressed close / skip on the card (ignored when not allowed).
  void PressClose();
  void PressSkip();

  PlaceholderAdSettings& settings() { return settings_; }

 protected:
  LoadPlan PlanLoad(AdKind kind) override;
  std::string PlanShowFailure(AdKind kind) override;
  void ShowFrame(AdKind kind) override;

 private:
  bool Roll(double rate);

  PlaceholderAdSettings settings_;
  std::mt19937 random_;
};

}  // namespace platform
