// Achievements and challenge goals as the content describes them (the data part of the
// achievement model): texts, icon, reward ids and the filter tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/views/GameModes.h"
#include "progression/content/FilterDefinition.h"

namespace game {

enum class AchievementKind { GeneralAchievement, HiddenAchievement, LostGameAchievement, ChallengeAchievement };

std::string_view ToString(AchievementKind kind);

struct AchievementDefinition {
  AchievementKind type = AchievementKind::GeneralAchievement;
  std::string id;
  std::string icon;                  // sprite name ("achievements/unlock_mode_icon"); may be empty
  std::vector<std::string> rewards;  // ids of "rewards.json"
  bool usedSongOrWeekSprite = false;
  std::string title;
  std::string content;
  std::vector<FilterDefinition> filters;
  bool show = true;  // General and LostGame only
  // Challenge goals only.
  FilterDefinition songFilter;  // a SongFilter
  DifficultMode difficultMode = DifficultMode::normal;
  std::vector<GameMode> gameModes;
};

enum class ChallengeKind { GeneralChallenge, EmptyChallenge };

std::string_view ToString(ChallengeKind kind);

/// One node of the challenge road map: its goals and the ids of the nodes after it.
struct ChallengeNode {
  ChallengeKind type = ChallengeKind::GeneralChallenge;
  std::string id;
  std::vector<AchievementDefinition> challengeAchievements;
  std::vector<std::string> nextChallenges;
};

}  // namespace game
