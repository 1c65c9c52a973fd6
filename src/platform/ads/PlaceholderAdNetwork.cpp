#include "platform/ads/PlaceholderAdNetwork.h"

#include "engine/core/Engine.h"

namespace platform {

PlaceholderAdNetwork::PlaceholderAdNetwork(engine::Engine& engine, std::string name, PlaceholderAdSettings settings)
    : AdNetworkBase(engine, std::move(name)),
      settings_(settings),
      random_(settings.seed ? settings.seed : std::random_device{}()) {}

bool PlaceholderAdNetwork::Roll(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

AdNetworkBase::LoadPlan PlaceholderAdNetwork::PlanLoad(AdKind kind) {
  const auto& k = settings_.For(kind);
  LoadPlan plan;
  plan.delaySeconds = k.loadDelaySeconds;
  if (Roll(k.loadFailRate)) plan.result = {false, "network error"};
  else if (!Roll(k.fillRate)) plan.result = {false, "no fill"};
  else plan.result = {true, {}};
  return plan;
}

std::string PlaceholderAdNetwork::PlanShowFailure(AdKind kind) {
  return Roll(settings_.For(kind).showFailRate) ? "the ad could not be shown" : std::string{};
}

double PlaceholderAdNetwork::secondsLeft() const {
  const auto kind = showingKind();
  if (!kind) return 0;
  return std::max(0.0, settings_.For(*kind).adSeconds - showSeconds());
}

bool PlaceholderAdNetwork::skipAvailable() const {
  const auto kind = showingKind();
  return kind && PaysReward(*kind);
}

void PlaceholderAdNetwork::PressClose() {
  if (closeEnabled()) EndShow(AdShowEnd::Completed);
}

void PlaceholderAdNetwork::PressSkip() {
  if (skipAvailable()) EndShow(AdShowEnd::Skipped);
}

void PlaceholderAdNetwork::ShowFrame(AdKind) {
  const bool autoClose = settings_.autoClose || engine().platform().headless;  // nobody clicks headless
  if (autoClose && secondsLeft() <= 0) EndShow(AdShowEnd::Completed);
}

}  // namespace platform
