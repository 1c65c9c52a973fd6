/*
 * Keeps two independent marks for each pair of challenge and achievement, plus one global switch,
 * all as flags in the preferences. The queries read one flag each and do not combine them, so a
 * caller that wants to know whether a challenge is open has to ask for each mark itself.
 */
#include "frame/storage/ChallengeStorage.h"

#include <fmt/format.h>

namespace game {

std::string ChallengeStorage::GotOverKey(std::string_view challengeId, std::string_view achievementId) {
  return fmt::format("ChallengeStorage_GetOver_{}_{}", challengeId, achievementId);
}
std::string ChallengeStorage::GotOverByAdsKey(std::string_view challengeId, std::string_view achievementId) {
  return fmt::format("ChallengeStorage_GetOverByAds_{}_{}", challengeId, achievementId);
}

void ChallengeStorage::SetGotOver(std::string_view c, std::string_view a) { SetFlagValue(GotOverKey(c, a), true); }
bool ChallengeStorage::IsGotOver(std::string_view c, std::string_view a) const { return IsOne(GotOverKey(c, a)); }
void ChallengeStorage::SetGotOverByAds(std::string_view c, std::string_view a) { SetFlagValue(GotOverByAdsKey(c, a), true); }
bool ChallengeStorage::IsGotOverByAds(std::string_view c, std::string_view a) const { return IsOne(GotOverByAdsKey(c, a)); }
void ChallengeStorage::ClearGotOverByAds(std::string_view c, std::string_view a) {
  // Switches the flag off under the same key, leaving the GotOverKey mark as it was.
  SetFlagValue(GotOverByAdsKey(c, a), false);
}
void ChallengeStorage::UnlockAllChallenges() { SetFlagValue(kUnlockAllKey, true); }
bool ChallengeStorage::IsAllChallengesUnlocked() const { return IsOne(kUnlockAllKey); }

}  // namespace game
