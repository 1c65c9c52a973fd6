// One popup waiting in the reward system's queue: the kind of item it announces, the item's
// picture (none for stage backgrounds) and the text shown instead of a picture (backgrounds).
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "progression/rewards/RewardData.h"

namespace game {

struct RewardPopupEntry {
  RewardType rewardType = RewardType::UNLOCK_CHARACTER_HERO;
  engine::SpritePtr icon;  // may be null: the card shows no picture
  std::string text;
  /// Backgrounds are announced in words, everything else with its picture.
  bool IsTextForm() const { return rewardType == RewardType::UNLOCK_BACKGROUND; }
};

}  // namespace game
