/*
 * Judges a challenge goal against a play. Check lets a clear through in stages, from difficulty
 * and mode to the song and then the remaining filters, so that a play of something else does not
 * touch their counters. During a play, IsBroke and LiveUpdate ask just the filters that can check
 * a session. Results are stored per challenge and goal id by the Mark methods, separately from
 * Check.
 */
#include "progression/achievements/ChallengeAchievement.h"

#include <algorithm>

#include "frame/storage/StorageHub.h"
#include "frame/views/LevelController.h"

namespace game {

bool ChallengeAchievement::Check(const GameActivity* activity) {
  if (!activity || activity->TypeName() != "SongClearedActivity") return false;
  // A clear of another song, or at another difficulty or in another mode, is no try of this
  // goal: its counters stay as they are.
  const auto* cleared = dynamic_cast<const SongClearedActivity*>(activity);
  if (!cleared || !cleared->session || !PlayedAsAsked(*cleared->session)) return false;
  // The song filter is kept apart from the filter list so it can stop the check before the others
  // are asked. Without one, any song is accepted.
  if (songFilter) {
    songFilter->achievementId = id;
    const std::shared_ptr<IAchievementContext> context = activity->Context();
    if (!songFilter->Match(context.get())) return false;
  }
  // Unlike the collectable kinds, a match marks nothing as collected; it is only returned.
  return AskFilters(*activity);
}

std::vector<IKeywordFilter*> ChallengeAchievement::KeyworkFilters() const {
  std::vector<IKeywordFilter*> out = BaseAchievement::KeyworkFilters();
  // Added last, so the song's keywords are replaced after those of the other filters.
  if (songFilter) out.push_back(songFilter.get());
  return out;
}

std::string ChallengeAchievement::SongId() const {
  const SongPtr song = songFilter ? songFilter->TargetSong() : nullptr;
  return song ? song->id : std::string();
}

// A goal that names no mode means free play, so the returned list is never empty.
std::vector<GameMode> ChallengeAchievement::GameModes() const {
  return gameModes.empty() ? std::vector<GameMode>{GameMode::FreePlay} : gameModes;
}

bool ChallengeAchievement::PlayedAsAsked(const PlaySession& play) const {
  if (play.difficulty != difficultMode) return false;
  GameMode mode = play.GetGameMode();
  // A session played in a challenge reports Challenge as its mode, so the mode to compare is taken
  // from the level controller. With gameModeChallenge at FreePlay, a goal without modes of its own
  // accepts the play.
  if (mode == GameMode::Challenge) {
    const LevelController* level = LevelController::ins.get();
    if (!level) return true;  // the mode played cannot be told; the difficulty decides
    mode = level->gameModeChallenge;
  }
  const std::vector<GameMode> modes = GameModes();
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

std::string ChallengeAchievement::Description() const {
  std::vector<std::string> lines;
  for (const FilterPtr& f : filters)
    if (f) lines.push_back(f->Description());
  return Join(lines, "\n");
}

// The pointers belong to the filters of this goal and are valid only as long as those are.
std::vector<IPlaySessionFilter*> ChallengeAchievement::GetCheckerFilters() const {
  std::vector<IPlaySessionFilter*> out;
  for (const FilterPtr& f : filters)
    if (f)
      if (IPlaySessionFilter* checker = f->AsPlaySessionFilter()) out.push_back(checker);
  return out;
}

// IsBroke and LiveUpdate run on every progress push of a play: they walk the filters in place
// rather than listing the checkers first.
bool ChallengeAchievement::IsBroke(const PlaySession& session) const {
  // One broken checker is enough, and the search stops there. A null filter or one that checks no
  // session cannot break the goal.
  for (const FilterPtr& f : filters)
    if (const IPlaySessionFilter* checker = f ? f->AsPlaySessionFilter() : nullptr; checker && checker->IsBroke(session))
      return true;
  return false;
}

std::string ChallengeAchievement::LiveUpdate(const PlaySession& session) const {
  std::string text;
  LiveUpdate(session, text);
  return text;
}

// Writes into the caller's string, so one buffer can serve repeated updates. Its old content is
// dropped first, and it ends up empty when no filter is a checker.
void ChallengeAchievement::LiveUpdate(const PlaySession& session, std::string& out) const {
  out.clear();
  bool first = true;
  for (const FilterPtr& f : filters) {
    const IPlaySessionFilter* checker = f ? f->AsPlaySessionFilter() : nullptr;
    if (!checker) continue;
    // A flag rather than a test for empty text: a checker that appends nothing still keeps its
    // line, so the lines stay in step with the checkers.
    if (!first) out += '\n';
    checker->AppendLiveUpdate(session, out);
    first = false;
  }
}

std::string ChallengeAchievement::EndUpdate(const PlaySessionContext& context) const {
  std::vector<std::string> lines;
  for (const IPlaySessionFilter* f : GetCheckerFilters()) lines.push_back("- " + f->EndUpdate(context));
  return Join(lines, "\n");
}

// Also removes the ad mark, so a goal first passed by an ad and later really cleared no longer
// counts as passed by ad.
void ChallengeAchievement::MarkClearedInChallenge(std::string_view challengeId) const {
  IChallengeStorage& storage = StorageHub::Instance().GetChallengeStorage();
  storage.SetGotOver(challengeId, id);
  storage.ClearGotOverByAds(challengeId, id);
}

// Sets both marks, so the goal counts as got over and can still be told apart from a played clear.
void ChallengeAchievement::MarkPassedByAdInChallenge(std::string_view challengeId) const {
  IChallengeStorage& storage = StorageHub::Instance().GetChallengeStorage();
  storage.SetGotOver(challengeId, id);
  storage.SetGotOverByAds(challengeId, id);
}

// Also true after a pass by ad; IsPassedByAdInChallenge tells the two apart.
bool ChallengeAchievement::IsClearedInChallenge(std::string_view challengeId) const {
  return StorageHub::Instance().GetChallengeStorage().IsGotOver(challengeId, id);
}

bool ChallengeAchievement::IsPassedByAdInChallenge(std::string_view challengeId) const {
  return StorageHub::Instance().GetChallengeStorage().IsGotOverByAds(challengeId, id);
}

}  // namespace game
