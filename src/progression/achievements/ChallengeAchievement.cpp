#include "progression/achievements/ChallengeAchievement.h"

#include "frame/storage/StorageHub.h"

namespace game {

bool ChallengeAchievement::Check(const GameActivity* activity) {
  if (!activity || activity->TypeName() != "SongClearedActivity") return false;
  // A clear of another song is no try of this goal: its counters stay as they are.
  if (songFilter) {
    songFilter->achievementId = id;
    const std::shared_ptr<IAchievementContext> context = activity->Context();
    if (!songFilter->Match(context.get())) return false;
  }
  return AskFilters(*activity);
}

std::vector<IKeywordFilter*> ChallengeAchievement::KeyworkFilters() const {
  std::vector<IKeywordFilter*> out = BaseAchievement::KeyworkFilters();
  if (songFilter) out.push_back(songFilter.get());
  return out;
}

std::string ChallengeAchievement::SongId() const {
  const SongPtr song = songFilter ? songFilter->TargetSong() : nullptr;
  return song ? song->id : std::string();
}

std::vector<GameMode> ChallengeAchievement::GameModes() const {
  return gameModes.empty() ? std::vector<GameMode>{GameMode::FreePlay} : gameModes;
}

std::string ChallengeAchievement::Description() const {
  std::vector<std::string> lines;
  for (const FilterPtr& f : filters)
    if (f) lines.push_back(f->Description());
  return Join(lines, "\n");
}

std::vector<IPlaySessionFilter*> ChallengeAchievement::GetCheckerFilters() const {
  std::vector<IPlaySessionFilter*> out;
  for (const FilterPtr& f : filters)
    if (f)
      if (IPlaySessionFilter* checker = f->AsPlaySessionFilter()) out.push_back(checker);
  return out;
}

bool ChallengeAchievement::IsBroke(const PlaySession& session) const {
  for (const IPlaySessionFilter* f : GetCheckerFilters())
    if (f->IsBroke(session)) return true;
  return false;
}

std::string ChallengeAchievement::LiveUpdate(const PlaySession& session) const {
  std::vector<std::string> lines;
  for (const IPlaySessionFilter* f : GetCheckerFilters()) lines.push_back(f->LiveUpdate(session));
  return Join(lines, "\n");
}

std::string ChallengeAchievement::EndUpdate(const PlaySessionContext& context) const {
  std::vector<std::string> lines;
  for (const IPlaySessionFilter* f : GetCheckerFilters()) lines.push_back("- " + f->EndUpdate(context));
  return Join(lines, "\n");
}

void ChallengeAchievement::MarkClearedInChallenge(std::string_view challengeId) const {
  IChallengeStorage& storage = StorageHub::Instance().GetChallengeStorage();
  storage.SetGotOver(challengeId, id);
  storage.ClearGotOverByAds(challengeId, id);
}

void ChallengeAchievement::MarkPassedByAdInChallenge(std::string_view challengeId) const {
  IChallengeStorage& storage = StorageHub::Instance().GetChallengeStorage();
  storage.SetGotOver(challengeId, id);
  storage.SetGotOverByAds(challengeId, id);
}

bool ChallengeAchievement::IsClearedInChallenge(std::string_view challengeId) const {
  return StorageHub::Instance().GetChallengeStorage().IsGotOver(challengeId, id);
}

bool ChallengeAchievement::IsPassedByAdInChallenge(std::string_view challengeId) const {
  return StorageHub::Instance().GetChallengeStorage().IsGotOverByAds(challengeId, id);
}

}  // namespace game
