// ChallengeGameResult: the result panel of a challenge song played to its end or lost, on the
// song result panel. Show judges the goal: passed is a won song whose goal check passed -
// the judge's verdict for this very play (ChallengeEventHandler), or, when no judge ran, one
// check here (which records the goal as the judge would). The outcome goes back to
// DataTransaction::gameResult, the verdict shows green WIN or red LOSE with the goal's end
// texts, and the portraits wear the verdict's faces; Next (passed) opens the road map, Replay (not passed) plays the goal again, Home
// goes to mode select; the pass-by-ad offer (ChallengePassByAd) shows while the node may be
// passed so. The base panel's reveal, its own buttons rule and start step do nothing here.
// Opened without a playing goal it shows LOSE with Home only (logged). Main thread only.
#pragma once

#include <memory>

#include "battle/result/ZorbGameResult.h"
#include "engine/core/Handle.h"
#include "progression/challenge/BaseChallenge.h"

namespace game {

class ChallengeMapView;
class SongClearedActivity;

class ChallengeGameResult final : public ZorbGameResult {
 public:
  engine::Handle<engine::ui::Text> txtGameResult{};
  engine::Handle<ChallengeMapView> challengeController{};

  static constexpr const char* kWinText = "<color=#00FF00>WIN</color>";
  static constexpr const char* kLoseText = "<color=#FF0000>LOSE</color>";

  void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
            std::shared_ptr<SongClearedActivity> activity);

  void Start() override {}
  void OnEnable() override {}
  void UpdateResultButtons() override {}
  engine::Routine ShowResultTextRoutine() override;
  /// The road map, as after a pass by ad.
  void OnClickBtnNext() override;
  /// The pass-by-ad offer.
  void OnClickBtnUnlockAndNext() override;

  bool passed() const { return passed_; }
  const std::shared_ptr<BaseChallenge>& challenge() const { return challenge_; }
  const std::shared_ptr<ChallengeAchievement>& goal() const { return goal_; }

 private:
  bool Judge(const std::shared_ptr<SongClearedActivity>& activity);
  std::shared_ptr<BaseChallenge> challenge_;
  std::shared_ptr<ChallengeAchievement> goal_;
  bool passed_ = false;
};

}  // namespace game
