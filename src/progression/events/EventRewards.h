// What a live event's weeks grant, over the frame's plain EventData record: looking up a
// week's setting and rewards, and claiming a week's rewards in the preferences.
//
// Keys (integers): eventId + "_reward_" + week is 1 once the week's rewards were claimed;
// prefix + "UnlockCharacter" + rewardId is 1 once the item is the player's (no prefix for a
// hero, "PT-" a partner, "OP-" an opponent, "NOTE-" a note skin), the key every picker reads.
//
// A claim is all or nothing on disk: ClaimWeekRewards writes every unlock key of the week,
// then the week's claim key, then saves once, so a crash part-way never leaves a week
// claimed with an item missing. A failed save is logged and returned; the keys stay set for
// this run and go with the next save. A reward whose kind or item is unknown (not in its
// collection) is skipped with a log line; the week is still claimed. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/views/EventData.h"
#include "platform/files/Result.h"

namespace game {

class RewardGrant;

/// Every reward of `week`, in list order (possibly none).
std::vector<EventReward> GetWeekReward(const EventData& event, int week);
/// The first setting of `week`, or none.
std::optional<EventWeekSetting> GetWeekSetting(const EventData& event, int week);

/// eventId + "_reward_" + week.
std::string EventClaimKey(std::string_view eventId, int week);
/// The reward's unlock key; none for a kind that unlocks nothing.
std::optional<std::string> EventUnlockKey(const EventReward& reward);
/// The reward's kind is one the game knows and `items` has its item.
bool IsKnownReward(const EventReward& reward, const RewardGrant& items);
/// The claim key of the reward's week is above 0 (missing counts as 0).
bool IsClaimed(const EventReward& reward, std::string_view eventId);

/// Writes the reward's unlock key (not saved) when `items` knows its item; false, logged,
/// when the kind or the item is unknown.
bool ClaimReward(const EventReward& reward, const RewardGrant& items);
/// ClaimReward for every reward of `week`, then its claim key, then one save. A week without
/// rewards writes nothing.
platform::Status ClaimWeekRewards(const EventData& event, int week, const RewardGrant& items);

/// The label of a reward's kind: "HERO", "PARTNER", "OPPONENT", "ARROW"; "REWARD" for a kind
/// the game does not know.
std::string_view RewardKindLabel(EventRewardType type);
/// "EASY", "NORMAL", "HARD".
std::string_view HardModeLabel(DifficultMode mode);

}  // namespace game
