// What a reward is: its kind (RewardType), the read-only view every granter takes (IReward),
// and RewardData, the record the progression content holds ("rewards.json") that code may
// also make on the spot (id, kind, count). `specialRewardId` names one item (a character, a
// note skin, a song whose stage background is unlocked); empty for `num` items picked at
// random among those still locked.
#pragma once

#include <string>
#include <utility>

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

class IReward {
 public:
  virtual ~IReward() = default;
  virtual const std::string& Id() const = 0;
  virtual game::RewardType RewardType() const = 0;
  virtual int Num() const = 0;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Description() const = 0;
  virtual const std::string& SpecialRewardId() const = 0;
};

struct RewardData final : IReward {
  RewardData() = default;
  /// A reward made in code: `num` items of `type` picked at random.
  RewardData(std::string id_, game::RewardType type, int num_) : id(std::move(id_)), rewardType(type), num(num_) {}

  std::string id;
  game::RewardType rewardType = game::RewardType::UNLOCK_CHARACTER_HERO;
  int num = 1;
  std::string title;
  std::string description;
  std::string specialRewardId;

  const std::string& Id() const override { return id; }
  game::RewardType RewardType() const override { return rewardType; }
  int Num() const override { return num; }
  const std::string& Title() const override { return title; }
  const std::string& Description() const override { return description; }
  const std::string& SpecialRewardId() const override { return specialRewardId; }
};

}  // namespace game
