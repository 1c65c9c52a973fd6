// Rewards as the content describes them: what an achievement or a login day hands out.
#pragma once

#include <string>

namespace game {

enum class RewardType {
  UNLOCK_SONG_FREE_PLAY = 0,
  UNLOCK_SONG_GLIMBER = 1,
  UNLOCK_SONG_SHOOTING_GAME = 2,
  UNLOCK_SONG_TWO_JAMBER = 3,
  UNLOCK_SONG_CHARACTER_TEST = 4,
  UNLOCK_SONG_RANDOM_MODE = 5,
  UNLOCK_CHARACTER_HERO = 6,
  UNLOCK_CHARACTER_PARTNER = 7,
  UNLOCK_CHARACTER_OP = 8,
  UNLOCK_NOTE = 9,
  UNLOCK_BACKGROUND = 10,
};

/// One reward of "rewards.json". `specialRewardId` names one item (a character, a note skin, a
/// song whose stage background is unlocked); empty for `num` items picked at random.
struct RewardData {
  std::string id;
  RewardType rewardType = RewardType::UNLOCK_CHARACTER_HERO;
  int num = 1;
  std::string title;
  std::string description;
  std::string specialRewardId;
};

}  // namespace game
