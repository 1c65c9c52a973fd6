// ChallengeAchievement: one goal of a challenge - a song (`songFilter`), a difficulty, the modes
// it may be played in and the conditions of its filters. Check accepts a cleared play of the
// goal's song at its difficulty in one of its modes that meets every condition (the tutorial
// included) and stores nothing; any other clear is refused before a condition is asked, so no
// counter moves for it (a goal without a song filter takes any song). A challenge game
// records its plays under the mode Challenge: the mode played is then the level state's
// challenge mode. The challenge protocol records a passed goal
// per challenge with MarkClearedInChallenge (or MarkPassedByAdInChallenge when an ad stood in
// for the play) on the challenge storage.
//
// While the song runs, the checker filters (those that follow a play) tell whether the goal is
// already lost (IsBroke) and describe the standing (LiveUpdate; EndUpdate for the result).
// ChallengeAchievementContext carries a goal where a context is asked for; no filter accepts
// it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/views/GameModes.h"
#include "progression/achievements/BaseAchievement.h"
#include "progression/achievements/filters/SongFilter.h"

namespace game {

class ChallengeAchievement final : public BaseAchievement {
 public:
  std::shared_ptr<game::SongFilter> songFilter = std::make_shared<game::SongFilter>();
  game::DifficultMode difficultMode = game::DifficultMode::normal;
  std::vector<GameMode> gameModes;

  bool Show() const override { return true; }
  bool Check(const GameActivity* activity) override;
  /// The filters' keyword filters, then the song filter.
  std::vector<IKeywordFilter*> KeyworkFilters() const override;

  /// The goal's song id; empty when the song filter names no song.
  std::string SongId() const;
  game::DifficultMode DifficultMode() const { return difficultMode; }
  /// `gameModes`, or [FreePlay] when it is empty.
  std::vector<GameMode> GameModes() const;
  /// `play` was at `difficultMode`, in one of GameModes (see above).
  bool PlayedAsAsked(const PlaySession& play) const;
  /// The filters' descriptions, one a line.
  std::string Description() const;
  std::vector<IPlaySessionFilter*> GetCheckerFilters() const;
  bool IsBroke(const PlaySession& session) const;
  /// The checker filters' live lines, one a line.
  std::string LiveUpdate(const PlaySession& session) const;
  /// The same written into `out` (emptied first, its room kept).
  void LiveUpdate(const PlaySession& session, std::string& out) const;
  /// "- " + each checker filter's end text, one a line.
  std::string EndUpdate(const PlaySessionContext& context) const;

  void MarkClearedInChallenge(std::string_view challengeId) const;
  void MarkPassedByAdInChallenge(std::string_view challengeId) const;
  bool IsClearedInChallenge(std::string_view challengeId) const;
  bool IsPassedByAdInChallenge(std::string_view challengeId) const;
};

class ChallengeAchievementContext final : public IAchievementContext {
 public:
  explicit ChallengeAchievementContext(std::shared_ptr<const ChallengeAchievement> goal) : achievement(std::move(goal)) {}
  const std::shared_ptr<const ChallengeAchievement> achievement;
};

}  // namespace game
