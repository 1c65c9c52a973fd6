// The readers of the progression content files (used by ProgressionContent). Each takes a
// file's parsed root, reports to the problem list and returns only whole items.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/content/ItemReader.h"
#include "progression/content/ProgressionContent.h"

namespace game::content {

struct ReadContext {
  const ContentReferences& refs;
  ProblemList& problems;
  const std::vector<RewardData>* rewards = nullptr;  // read first; others name them
};

/// Enum member names shared by the readers.
const EnumNames<GameMode>& GameModeNames();
const EnumNames<DifficultMode>& DifficultyNames();

/// One filter at `path` of `file`; none (reported) when it or any member is unusable.
std::optional<FilterDefinition> ReadFilter(const nlohmann::json& node, const std::string& file, const std::string& path,
                                           ReadContext& ctx, std::optional<FilterKind> impliedType = std::nullopt);
/// The structural rules a filter tree must keep to work at run time: a counting or AND/OR
/// group only directly under its achievement, and at most one stored counter per
/// achievement. False (reported at `path`) when broken.
bool CheckFilterPlacement(const AchievementDefinition& a, const std::string& file, const std::string& path,
                          ProblemList& problems);

/// One achievement or goal; `goal` reads a challenge goal. Reward ids are checked.
std::optional<AchievementDefinition> ReadAchievement(const nlohmann::json& node, const std::string& file,
                                                     const std::string& path, ReadContext& ctx, bool goal);

std::vector<RewardData> ReadRewards(const nlohmann::json& root, ReadContext& ctx);
std::vector<AchievementDefinition> ReadAchievements(const nlohmann::json& root, ReadContext& ctx);
void ReadChallenges(const nlohmann::json& root, ReadContext& ctx, std::vector<ChallengeNode>& nodes,
                    ChallengeRoadMap& roadMap);
std::vector<LoginBonusMaster> ReadLoginBonuses(const nlohmann::json& root, ReadContext& ctx);
std::vector<LuckyItemInfo> ReadLuckyItems(const nlohmann::json& root, ReadContext& ctx);
/// Checks the live event of an event song catalogue (its "eventData").
void CheckEventCatalogue(const nlohmann::json& root, const std::string& file, ReadContext& ctx);

/// The top-level list `key` of a file's root, each entry with its path ("key[i]"); an error
/// (and nothing) when the root is no object or the list is missing or no list.
const nlohmann::json* TopList(const nlohmann::json& root, const std::string& file, std::string_view key,
                              ProblemList& problems);

}  // namespace game::content
