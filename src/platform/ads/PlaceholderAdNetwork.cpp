/*
 * Decides by weighted chance how placeholder loads and shows turn out, and ends a shown ad on a
 * press or when its countdown runs out. The base class asks for a plan at each load and show, and
 * the rates come from the settings of that kind. While an ad is up, the time left is worked out
 * from the base's timer, and both the buttons and the automatic close depend on it.
 */
#include "platform/ads/PlaceholderAdNetwork.h"

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace platform {
namespace {

// The settings' own seed, else one drawn from the run's seed (`--seed`, else random) and the
// network's name: runs with one seed see the same fills, and the two networks differ.
std::mt19937 NetworkRandom(const PlaceholderAdSettings& settings, engine::Engine& engine, const std::string& name) {
  if (settings.seed) return std::mt19937(settings.seed);
  const uint64_t run = engine.random().seed();
  std::vector<uint32_t> words{static_cast<uint32_t>(run), static_cast<uint32_t>(run >> 32)};
  for (const unsigned char c : name) words.push_back(c);
  std::seed_seq seq(words.begin(), words.end());
  return std::mt19937(seq);
}

}  // namespace

// The name is copied into the base, not moved, because NetworkRandom still reads it afterwards.
PlaceholderAdNetwork::PlaceholderAdNetwork(engine::Engine& engine, std::string name, PlaceholderAdSettings settings)
    : AdNetworkBase(engine, name), settings_(settings), random_(NetworkRandom(settings, engine, name)) {}

// Rates of 0 and 1 are settled without drawing a number, so they leave the random sequence where
// it was.
bool PlaceholderAdNetwork::Roll(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

AdNetworkBase::LoadPlan PlaceholderAdNetwork::PlanLoad(AdKind kind) {
  const auto& k = settings_.For(kind);
  LoadPlan plan;
  plan.delaySeconds = k.loadDelaySeconds;
  // The failure roll comes first, so fillRate applies to the rest: with loadFailRate 0.2 and
  // fillRate 0.5, 20 % end in "network error", 40 % in "no fill" and 40 % fill.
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
