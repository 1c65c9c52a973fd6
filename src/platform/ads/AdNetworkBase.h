// The machinery every ad network here shares: the ad held per kind, loads that finish after
// a delay, one full-screen show at a time, and the queue that hands callbacks over on the
// next frame in order (from the engine's Input phase). Subclasses decide how loads and shows
// turn out and when a show ends.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Event.h"
#include "platform/ads/AdNetwork.h"

namespace engine { class Engine; }

namespace platform {

class AdNetworkBase : public IAdNetwork {
 public:
  AdNetworkBase(engine::Engine& engine, std::string name);
  ~AdNetworkBase() override;

  const std::string& name() const override { return name_; }
  void Initialize(std::function<void(bool ok, const std::string& message)> done) override;
  bool initialized() const override { return initialized_; }
  void Load(AdKind kind, const std::string& unitId, std::function<void(const AdLoadResult&)> done) override;
  bool IsLoaded(AdKind kind) const override { return slot(kind).loaded; }
  void Release(AdKind kind) override;
  void Show(AdKind kind, AdShowCallbacks callbacks) override;
  bool showing() const override { return show_.has_value(); }
  void SetBannerVisible(bool visible) override;
  bool bannerVisible() const override { return bannerVisible_ && IsLoaded(AdKind::Banner); }
  /// The loaded banner's size: 320 x 50 until the screen size is known; then an adaptive
  /// banner, the whole screen width in the 320 x 50 shape, but at most 8 % of the screen's
  /// height (a slim strip on a wide window).
  std::pair<int, int> bannerSize() const override;
  /// The screen the banner spans, in pixels (the one drawing the ads tells it).
  void SetScreenSize(int width, int height);

  /// The kind on screen, if any.
  std::optional<AdKind> showingKind() const { return show_ ? std::optional(show_->kind) : std::nullopt; }
  /// Real seconds the current ad has been on screen.
  double showSeconds() const { return show_ ? show_->seconds : 0; }
  /// Callbacks waiting for the next frame.
  std::size_t queuedCallbacks() const { return queue_.size(); }

 protected:
  struct LoadPlan {
    AdLoadResult result;
    double delaySeconds = 0;  // real time; loads always end on a later frame
  };
  /// How a load of `kind` will turn out.
  virtual LoadPlan PlanLoad(AdKind kind) = 0;
  /// Empty when the show may start; otherwise why it fails.
  virtual std::string PlanShowFailure(AdKind kind) = 0;
  /// Called once a frame with real seconds while an ad is on screen (after the timer moved).
  virtual void ShowFrame(AdKind kind) = 0;
  virtual void InitFrame() {}
  /// Whether Initialize succeeds.
  virtual AdLoadResult PlanInitialize() { return {true, {}}; }

  /// Ends the ad on screen (Completed pays a reward for rewarded kinds). Ignored when none.
  void EndShow(AdShowEnd end, std::string message = {});
  /// Runs `fn` on the next frame, after everything queued before it.
  void Post(std::function<void()> fn);
  engine::Engine& engine() { return engine_; }

 private:
  struct Slot {
    bool loaded = false;
    uint64_t token = 0;  // bumped by Load and Release: a stale load does not fill the slot
  };
  struct PendingLoad {
    AdKind kind;
    uint64_t token;
    AdLoadResult result;
    double secondsLeft;
    std::function<void(const AdLoadResult&)> done;
  };
  struct Showing {
    AdKind kind;
    AdShowCallbacks callbacks;
    double seconds = 0;
  };
  struct Queued {
    uint64_t frame;
    std::function<void()> fn;
  };

  Slot& slot(AdKind k) { return slots_[static_cast<std::size_t>(k)]; }
  const Slot& slot(AdKind k) const { return slots_[static_cast<std::size_t>(k)]; }
  void Frame();
  void Deliver();
  void AdvanceLoads(double dt);

  engine::Engine& engine_;
  std::string name_;
  std::array<Slot, kAdKindCount> slots_{};
  std::vector<PendingLoad> loads_;
  std::optional<Showing> show_;
  std::deque<Queued> queue_;
  bool initialized_ = false;
  bool bannerVisible_ = false;
  int screenWidth_ = 0, screenHeight_ = 0;
  engine::Connection hook_;
};

}  // namespace platform
