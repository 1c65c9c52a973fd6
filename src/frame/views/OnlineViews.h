// Online services as the frame and the battle see them: the per-mode leaderboards, the
// house banners that stand for extra weeks, and the opener of the support screen.
//
// A leaderboard source is one mode's online board: its cached rows, a load (served from the
// cache once it holds rows) and a score post. The services layer builds the real boards and
// hands them to LeaderboardRegistry::Install at start-up; a mode without a board (and every
// mode before that install) gets an EmptyLeaderboardSource. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/storage/GamePlayer.h"
#include "frame/views/GameModes.h"

namespace game {

/// One row of a board: a player and their best score.
class LeaderboardPlayer : public GamePlayer {
 public:
  int score = 0;
  int Score() const { return score; }
};

using LeaderboardRows = std::vector<LeaderboardPlayer>;

class ILeaderboardSource {
 public:
  virtual ~ILeaderboardSource() = default;
  virtual game::GameMode GameMode() const = 0;
  /// The board's cached rows, best first.
  virtual LeaderboardRows Players() const = 0;
  /// Calls exactly one of onLoaded(rows) or onFailed (either may be empty), later or at once.
  virtual void LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded, std::function<void()> onFailed) = 0;
  /// Posts `score` when it is worth posting; otherwise nothing happens and no callback runs.
  virtual void PostScore(int score, std::function<void(const LeaderboardRows&)> onPosted,
                         std::function<void()> onFailed) = 0;
};

/// The board of a mode that has none: it loads an empty list at once and posts nothing.
class EmptyLeaderboardSource final : public ILeaderboardSource {
 public:
  game::GameMode GameMode() const override { return gameMode; }
  LeaderboardRows Players() const override { return {}; }
  void LoadLeaderboard(std::function<void(const LeaderboardRows&)> onLoaded, std::function<void()>) override {
    if (onLoaded) onLoaded({});
  }
  void PostScore(int, std::function<void(const LeaderboardRows&)>, std::function<void()>) override {}

  game::GameMode gameMode = game::GameMode::FreePlay;
};

struct LeaderboardRegistry {
  /// The first installed board of `mode`; a new empty board when none is.
  static std::shared_ptr<ILeaderboardSource> GetGameModeLeaderboard(GameMode mode);
  /// The boards of the run, in the order they are looked up (replaces any installed before).
  static void Install(std::vector<std::shared_ptr<ILeaderboardSource>> boards);
};

struct BannerData {
  std::string url;
  std::string adsId;
};

class BannerAds : public engine::Component {
 public:
  std::string id;
  /// House banners standing for weeks beyond the local ones (none yet).
  static inline std::vector<BannerData> listWeekBanner{};
};

/// The support screen as the frame reaches it: the services layer fills `open` when it
/// installs the screen (InstallOnlineServices); empty until then, and the settings panel's
/// support button stays hidden.
struct SupportScreenView {
  static inline std::function<void()> open{};
};

}  // namespace game
