/*
 * Runs the bookkeeping common to ad networks: load slots, the one full-screen show and a queue
 * that defers callbacks. Outcomes come from the Plan functions, and a hook in the Input phase
 * drives everything once per frame.
 */
#include "platform/ads/AdNetworkBase.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

AdNetworkBase::AdNetworkBase(engine::Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
  hook_ = engine_.AddHook(engine::Phase::Input, [this] { Frame(); });
}

AdNetworkBase::~AdNetworkBase() = default;

// Stamped with the current frame: a callback posted in frame 10 runs in frame 11 at the earliest.
void AdNetworkBase::Post(std::function<void()> fn) {
  queue_.push_back({engine_.time().frameCount, std::move(fn)});
}

void AdNetworkBase::Initialize(std::function<void(bool, const std::string&)> done) {
  const AdLoadResult plan = PlanInitialize();
  Post([this, plan, done = std::move(done)] {
    // Flips only on delivery, so a Load made between Initialize and this point is given the "not
    // initialised" result.
    initialized_ = plan.ok;
    engine::Log().info("ads {}: {}", name_, plan.ok ? "ready" : "initialisation failed: " + plan.message);
    if (done) done(plan.ok, plan.message);
  });
}

void AdNetworkBase::Load(AdKind kind, const std::string& unitId, std::function<void(const AdLoadResult&)> done) {
  Slot& s = slot(kind);
  s.loaded = false;
  // A new token outdates loads still in flight. If load 1 finishes after load 2 was requested, it
  // still reports its result but does not mark the slot loaded.
  const uint64_t token = ++s.token;
  LoadPlan plan = PlanLoad(kind);
  if (!initialized_) plan.result = {false, "network not initialised"};
  engine::Debug().debug("ads {}: loading {} ({} chars of unit id)", name_, ToString(kind), unitId.size());
  loads_.push_back({kind, token, std::move(plan.result), plan.delaySeconds, std::move(done)});
}

void AdNetworkBase::Release(AdKind kind) {
  Slot& s = slot(kind);
  s.loaded = false;
  ++s.token;
}

void AdNetworkBase::Show(AdKind kind, AdShowCallbacks callbacks) {
  std::string failure;
  if (kind == AdKind::Banner) failure = "banners are shown with SetBannerVisible";
  else if (show_) failure = "another ad is on screen";
  else if (!IsLoaded(kind)) failure = "no " + std::string(ToString(kind)) + " ad loaded";
  else failure = PlanShowFailure(kind);
  // Runs after the failure is chosen, since it clears the loaded flag. A planned failure uses the
  // ad up too; a show refused because another is on screen keeps it.
  if (kind != AdKind::Banner && IsLoaded(kind) && !show_) Release(kind);  // a show uses the ad up
  if (!failure.empty()) {
    engine::Log().info("ads {}: {} failed to show: {}", name_, ToString(kind), failure);
    Post([cb = std::move(callbacks.onEnd), failure] {
      if (cb) cb({AdShowEnd::FailedToShow, false, failure});
    });
    return;
  }
  engine::Log().info("ads {}: showing {}", name_, ToString(kind));
  show_ = Showing{kind, std::move(callbacks), 0};
  // The callbacks are copied because the show may have ended, and show_ been reset, before this
  // runs.
  Post([presented = show_->callbacks.onPresented, paid = show_->callbacks.onPaid] {
    if (presented) presented();
    if (paid) paid(AdPaidEvent{"USD", 1000});
  });
}

void AdNetworkBase::EndShow(AdShowEnd end, std::string message) {
  // A second end for the same show stops here, so onEnd is posted once.
  if (!show_) return;
  Showing s = std::move(*show_);
  show_.reset();
  const bool rewarded = end == AdShowEnd::Completed && PaysReward(s.kind);
  engine::Log().info("ads {}: {} {}{}", name_, ToString(s.kind), ToString(end), rewarded ? " (reward)" : "");
  Post([cb = std::move(s.callbacks), end, rewarded, message = std::move(message)] {
    if (rewarded && cb.onReward) cb.onReward();
    if (cb.onEnd) cb.onEnd({end, rewarded, message});
  });
}

void AdNetworkBase::SetBannerVisible(bool visible) { bannerVisible_ = visible; }

std::pair<int, int> AdNetworkBase::bannerSize() const {
  constexpr int kWidth = 320, kHeight = 50;
  constexpr double kMaxShareOfHeight = 0.08;
  if (!IsLoaded(AdKind::Banner)) return {0, 0};
  if (screenWidth_ <= 0 || screenHeight_ <= 0) return {kWidth, kHeight};
  // On a 1080 x 1920 screen the 320:50 shape gives 169 pixels, the 8% cap gives 153, and the
  // banner is 1080 x 153.
  const long shaped = std::lround(static_cast<double>(screenWidth_) * kHeight / kWidth);
  const long capped = static_cast<long>(kMaxShareOfHeight * screenHeight_);
  return {screenWidth_, static_cast<int>(std::max(1L, std::min(shaped, capped)))};
}

void AdNetworkBase::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void AdNetworkBase::Frame() {
  // Delivery comes first, so results produced below wait for the next frame.
  Deliver();
  const double dt = engine_.time().unscaledDeltaTime;
  AdvanceLoads(dt);
  InitFrame();
  if (show_) {
    show_->seconds += dt;
    ShowFrame(show_->kind);
  }
}

void AdNetworkBase::Deliver() {
  const uint64_t frame = engine_.time().frameCount;
  // Callbacks may post more (and may destroy nothing of ours: the queue is ours alone).
  while (!queue_.empty() && queue_.front().frame < frame) {
    // Taken off the queue before the call, so the callback can post more and one that throws is
    // not run again.
    auto fn = std::move(queue_.front().fn);
    queue_.pop_front();
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      engine::Log().error("ads {}: a callback threw: {}", name_, e.what());
    }
  }
}

void AdNetworkBase::AdvanceLoads(double dt) {
  // Finished loads are moved out first, then reported in request order.
  std::vector<PendingLoad> finished;
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->secondsLeft -= dt;
    if (it->secondsLeft <= 0) {
      finished.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& l : finished) {
    Slot& s = slot(l.kind);
    // The slot counts as loaded from here, a frame before `done` hears of it.
    if (l.token == s.token) s.loaded = l.result.ok;
    if (!l.result.ok) engine::Log().info("ads {}: {} failed to load: {}", name_, ToString(l.kind), l.result.message);
    Post([done = std::move(l.done), result = l.result] {
      if (done) done(result);
    });
  }
}

}  // namespace platform
