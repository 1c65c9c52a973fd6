// Challenge progress in the preferences: which challenge achievements were got over (by
// play or by watching an ad), and the switch that unlocks every challenge.
#pragma once

#include <string>
#include <string_view>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

// Lets callers work with challenge marks without naming the preferences store behind them. The
// plain and the by-ads marks are separate facts: setting one does not set the other.
class IChallengeStorage {
 public:
  virtual ~IChallengeStorage() = default;
  virtual void SetGotOver(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const = 0;
  virtual void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const = 0;
  // Takes back the by-ads mark for this pair alone; the plain mark has no matching clear call in
  // this interface.
  virtual void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void UnlockAllChallenges() = 0;
  virtual bool IsAllChallengesUnlocked() const = 0;
};

class ChallengeStorage final : public PrefsKeyValueStore, public IChallengeStorage {
 public:
  // A single key without ids, so switching it on leaves the answers of IsGotOver and
  // IsGotOverByAds unchanged.
  static constexpr std::string_view kUnlockAllKey = "UnlockAllChallengeKey";
  // Both ids go into the key, so one achievement id used under two challenges has two marks.
  static std::string GotOverKey(std::string_view challengeId, std::string_view achievementId);
  // The prefix differs from GotOverKey's right after "GetOver", so the two kinds of mark can't
  // overwrite each other, whatever the ids are.
  static std::string GotOverByAdsKey(std::string_view challengeId, std::string_view achievementId);

  void SetGotOver(std::string_view challengeId, std::string_view achievementId) override;
  bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const override;
  void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
  bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const override;
  void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
  void UnlockAllChallenges() override;
  bool IsAllChallengesUnlocked() const override;
};

}  // namespace game
