// Online services as the frame and the battle see them: per-mode leaderboards (an empty board
// until the online services are built), the house banners that stand for extra weeks, and
// the opener of the support screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/views/GameModes.h"

namespace game {

struct LeaderboardPlayer {
  std::string name;
  std::string playerId;
  int score = 0;
};

class ILeaderboardSource {
 public:
  virtual ~ILeaderboardSource() = default;
  /// The board's players, best first (cached).
  virtual std::vector<LeaderboardPlayer> Players() const = 0;
  /// Posts `score` when it beats the stored best and qualifies; callbacks may be empty.
  virtual void PostScore(int score, std::function<void()> onPosted, std::function<void()> onFail) = 0;
};

struct LeaderboardRegistry {
  /// The board of `mode`; an empty board when none exists.
  static std::shared_ptr<ILeaderboardSource> GetGameModeLeaderboard(GameMode mode);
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
