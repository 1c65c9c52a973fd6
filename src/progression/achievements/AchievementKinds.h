// The achievements a player collects, by what completes them:
//   GeneralAchievement   a cleared song (not the tutorial's, unless `excludeTutorial` is off)
//                        or an animation event; listed while `show`.
//   HiddenAchievement    a cleared song (never the tutorial's); listed once collected.
//   LostGameAchievement  a failed song; listed while `show`.
// Any other activity, or none, is false without asking a filter. When every filter matches,
// the achievement is marked collected in the achievement progress storage.
//
// The five built-in achievements announce the modes that story weeks unlock; they are made
// anew by every call of their makers, hidden from the list, without rewards, and count the
// tutorial's clear (the first week holds only the tutorial, and the modes open after it).
// Main thread only.
#pragma once

#include <memory>

#include "progression/achievements/BaseAchievement.h"

namespace game {

class GeneralAchievement final : public BaseAchievement {
 public:
  bool show = true;
  /// A clear of the tutorial song completes nothing (content achievements); the built-ins
  /// turn it off.
  bool excludeTutorial = true;

  bool Show() const override { return show; }
  bool Check(const GameActivity* activity) override;

  static std::shared_ptr<GeneralAchievement> TwoJamberModeAchievement();
  static std::shared_ptr<GeneralAchievement> ShottingModeAchievement();
  static std::shared_ptr<GeneralAchievement> GlimberModeAchievement();
  /// Id "ChallengeAchievement" (not the challenge goal class of that name).
  static std::shared_ptr<GeneralAchievement> ChallengeModeAchievement();
  static std::shared_ptr<GeneralAchievement> NodeUpModeAchievement();
};

class HiddenAchievement final : public BaseAchievement {
 public:
  bool Show() const override { return Collected(); }
  bool Check(const GameActivity* activity) override;
};

class LostGameAchievement final : public BaseAchievement {
 public:
  bool show = true;

  bool Show() const override { return show; }
  bool Check(const GameActivity* activity) override;
};

}  // namespace game
