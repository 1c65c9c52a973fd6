/*
 * Plays scripts back: PlanLoad picks one and keeps it in current_, and the show of that kind reads
 * its failure, length and outcome from there.
 */
#include "platform/ads/ScriptedAdNetwork.h"

namespace platform {

AdLoadResult ScriptedAdNetwork::PlanInitialize() {
  if (!initFailure_.empty()) return {false, initFailure_};
  return {true, {}};
}

AdNetworkBase::LoadPlan ScriptedAdNetwork::PlanLoad(AdKind kind) {
  const std::size_t i = Index(kind);
  ++loads_[i];
  if (!scripts_[i].empty()) {
    current_[i] = std::move(scripts_[i].front());
    scripts_[i].pop_front();
  } else {
    current_[i] = defaults_[i];
  }
  const AdScript& s = current_[i];
  return {s.fill ? AdLoadResult{true, {}} : AdLoadResult{false, s.loadError}, s.loadSeconds};
}

std::string ScriptedAdNetwork::PlanShowFailure(AdKind kind) {
  const AdScript& s = current_[Index(kind)];
  ++shows_[Index(kind)];
  // One counter serves all kinds because only one ad shows at a time.
  framesOnScreen_ = 0;
  return s.showFails ? s.showError : std::string{};
}

void ScriptedAdNetwork::ShowFrame(AdKind kind) {
  const AdScript& s = current_[Index(kind)];
  // Counts before comparing, so showFrames 2 ends on the second call, and 0 or 1 on the first.
  if (++framesOnScreen_ >= s.showFrames) EndShow(s.outcome == AdShowEnd::Skipped ? AdShowEnd::Skipped : AdShowEnd::Completed);
}

}  // namespace platform
