// Member names of the shared enums as the content files write them, and the kinds' names.
#include "progression/content/ContentReaders.h"

namespace game {

// The final return serves only values outside the enum; a new member needs its own case here.
std::string_view ToString(AchievementKind kind) {
  switch (kind) {
    case AchievementKind::GeneralAchievement: return "GeneralAchievement";
    case AchievementKind::HiddenAchievement: return "HiddenAchievement";
    case AchievementKind::LostGameAchievement: return "LostGameAchievement";
    case AchievementKind::ChallengeAchievement: return "ChallengeAchievement";
  }
  return "?";
}

std::string_view ToString(ChallengeKind kind) {
  return kind == ChallengeKind::GeneralChallenge ? "GeneralChallenge" : kind == ChallengeKind::EmptyChallenge ? "EmptyChallenge" : "?";
}

namespace content {

// Built on the first call by casting 0 up to kGameModeCount - 1, so the modes must be numbered
// without gaps from 0. The names come from ToString, so a renamed mode changes what the files must
// write.
const EnumNames<GameMode>& GameModeNames() {
  static const EnumNames<GameMode> names = [] {
    EnumNames<GameMode> n;
    for (int i = 0; i < kGameModeCount; ++i) n.emplace_back(ToString(static_cast<GameMode>(i)), static_cast<GameMode>(i));
    return n;
  }();
  return names;
}

// Returns a static table, so the reference stays valid between calls.
const EnumNames<DifficultMode>& DifficultyNames() {
  static const EnumNames<DifficultMode> names = {
      {"easy", DifficultMode::easy}, {"normal", DifficultMode::normal}, {"hard", DifficultMode::hard}};
  return names;
}

}  // namespace content
}  // namespace game
