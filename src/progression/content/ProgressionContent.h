// ProgressionContent: the hand-written progression content of the game - rewards, achievements,
// the challenge road map with its goals, login-bonus calendars and lucky-item kinds - read once
// from the "progression/" folder of the installed assets and then shared read-only.
//
// Files: "rewards.json" {"rewards": [...]}, "achievements.json" {"allAchievements": [...]},
// "challenges.json" {"start": id, "nodes": [...]}, "login_bonus.json"
// {"listLoginBonusMasters": [...]}, "lucky_items.json" {"luckyItemInfos": [...]}; and the
// live event of "Data/SongDataEvent.json" is checked (it stays with the song catalogue).
// Field names are those of the records; "type" holds a record's class name; enum members are
// written by name or number; references are ids and sprite names.
//
// Loading never fails: a missing or unreadable file gives one error and no content of its kind;
// a bad item is dropped whole (an achievement is never made easier by dropping one of its
// filters); every problem names its file and JSON path. Main thread for Install/Shared.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/boosts/LuckyItemInfo.h"
#include "progression/content/AchievementDefinition.h"
#include "progression/content/ContentProblem.h"
#include "progression/content/ContentReferences.h"
#include "progression/content/LoginBonusData.h"
#include "progression/content/RewardData.h"

namespace game {

struct ChallengeRoadMap {
  std::string start;  // id of the first node; empty when the map is empty
};

struct ProgressionContent {
  static constexpr std::string_view kFolder = "progression";
  static constexpr std::string_view kRewardsFile = "rewards.json";
  static constexpr std::string_view kAchievementsFile = "achievements.json";
  static constexpr std::string_view kChallengesFile = "challenges.json";
  static constexpr std::string_view kLoginBonusFile = "login_bonus.json";
  static constexpr std::string_view kLuckyItemsFile = "lucky_items.json";

  std::vector<RewardData> rewards;
  std::vector<AchievementDefinition> allAchievements;
  std::vector<ChallengeNode> nodes;  // links are checked: the map is a tree under `start`
  ChallengeRoadMap roadMap;
  std::vector<LoginBonusMaster> listLoginBonusMasters;
  std::vector<LuckyItemInfo> luckyItemInfos;
  std::vector<ContentProblem> problems;

  const RewardData* FindReward(std::string_view id) const;
  const ChallengeNode* FindNode(std::string_view id) const;
  const AchievementDefinition* FindAchievement(std::string_view id) const;
  /// The goal with this id in any node.
  const AchievementDefinition* FindGoal(std::string_view id) const;
  const LuckyItemInfo* FindLuckyItemInfo(LuckyItemType type) const;
  std::size_t GoalCount() const;
  std::size_t ErrorCount() const;
  /// "5 rewards, 7 achievements, ...; 0 problems".
  std::string Summary() const;

  /// Reads `folder` (the content files) and checks the event catalogue `eventCatalogue` (no
  /// check when it does not exist) against `refs`.
  static ProgressionContent Load(const std::filesystem::path& folder, const std::filesystem::path& eventCatalogue,
                                 const ContentReferences& refs);
  /// Reads the content files given as texts (a file given as nullopt is missing).
  struct Texts {
    std::optional<std::string> rewards, achievements, challenges, loginBonus, luckyItems, eventCatalogue;
  };
  static ProgressionContent FromTexts(const Texts& texts, const ContentReferences& refs);

  /// The content the game runs with (empty until Install).
  static const ProgressionContent& Shared();
  static void Install(std::shared_ptr<const ProgressionContent> content);
};

}  // namespace game
