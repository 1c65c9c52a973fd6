/*
 * Works out what an event's week grants and records claims in the preferences. UnlockKind is the
 * hinge: it maps an event reward's kind to the reward system's kind, and the unlock key, the item
 * lookup and the claim build on it, so a kind it does not map is skipped throughout.
 * ClaimWeekRewards ties the parts together, going through the week's rewards, then marking the
 * week, then saving. The lookups return copies, so their results do not depend on the event record
 * staying alive.
 */
#include "progression/events/EventRewards.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "progression/rewards/RewardGrant.h"

namespace game {

namespace {

// There is no default case, so a compiler can warn when an enumerator is added and not handled. A
// value outside the four named ones falls through to nullopt.
std::optional<RewardType> UnlockKind(EventRewardType type) {
  switch (type) {
    case EventRewardType::MyCharacter: return RewardType::UNLOCK_CHARACTER_HERO;
    case EventRewardType::Partner: return RewardType::UNLOCK_CHARACTER_PARTNER;
    case EventRewardType::OpponentCharacter: return RewardType::UNLOCK_CHARACTER_OP;
    case EventRewardType::ArrowTheme: return RewardType::UNLOCK_NOTE;
  }
  return std::nullopt;
}

}  // namespace

std::vector<EventReward> GetWeekReward(const EventData& event, int week) {
  std::vector<EventReward> out;
  for (const EventReward& r : event.listEventReward)
    if (r.weekIndex == week) out.push_back(r);
  return out;
}

std::optional<EventWeekSetting> GetWeekSetting(const EventData& event, int week) {
  for (const EventWeekSetting& s : event.listWeekSetting)
    if (s.index == week) return s;
  return std::nullopt;
}

// Event "summer" and week 2 give "summer_reward_2". Changing the format would make weeks already
// claimed look unclaimed.
std::string EventClaimKey(std::string_view eventId, int week) { return fmt::format("{}_reward_{}", eventId, week); }

std::optional<std::string> EventUnlockKey(const EventReward& reward) {
  const std::optional<RewardType> kind = UnlockKind(reward.rewardType);
  if (!kind) return std::nullopt;
  // "UnlockCharacter" is part of the key for note skins too: a partner "luna" gives
  // "PT-UnlockCharacterluna", a note skin "neon" gives "NOTE-UnlockCharacterneon".
  return fmt::format("{}UnlockCharacter{}", RewardGrant::PrefixOf(*kind), reward.rewardId);
}

bool IsKnownReward(const EventReward& reward, const RewardGrant& items) {
  const std::optional<RewardType> kind = UnlockKind(reward.rewardType);
  return kind && items.Find(*kind, reward.rewardId).has_value();
}

bool IsClaimed(const EventReward& reward, std::string_view eventId) {
  // The key is built from the reward's own week, so one reward of a week answers for the others.
  return platform::Prefs().GetInt(EventClaimKey(eventId, reward.weekIndex), 0) > 0;
}

// Both checks come before the write, so a skipped reward leaves the preferences untouched. Saving
// is left to the caller, which lets a whole week go out in one save.
bool ClaimReward(const EventReward& reward, const RewardGrant& items) {
  const std::optional<RewardType> kind = UnlockKind(reward.rewardType);
  const std::optional<std::string> key = EventUnlockKey(reward);
  if (!kind || !key) {
    engine::Log().warn("Event: reward '{}' of week {} is of unknown kind {}; skipped", reward.rewardId,
                       reward.weekIndex, static_cast<int>(reward.rewardType));
    return false;
  }
  if (!IsKnownReward(reward, items)) {
    engine::Log().warn("Event: reward '{}' of week {} ({}) is no item of the game; skipped", reward.rewardId,
                       reward.weekIndex, RewardKindLabel(reward.rewardType));
    return false;
  }
  platform::Prefs().SetInt(*key, 1);
  return true;
}

// Does not ask whether the week is claimed already; a second call would write the same keys with
// the same value 1. The status tells about the save, not about skipped rewards.
platform::Status ClaimWeekRewards(const EventData& event, int week, const RewardGrant& items) {
  const std::vector<EventReward> rewards = GetWeekReward(event, week);
  // Counts as success, but sets no claim key, so IsClaimed stays false for a week that grants
  // nothing.
  if (rewards.empty()) return {};
  int granted = 0;
  // The count is for the log line alone: with one unknown item among three rewards it reads "2 of
  // 3", and the week is marked as claimed all the same.
  for (const EventReward& r : rewards) granted += ClaimReward(r, items) ? 1 : 0;
  platform::Prefs().SetInt(EventClaimKey(event.eventId, week), 1);
  platform::Status saved = platform::Prefs().Save();
  if (saved.ok())
    engine::Log().info("Event {}: week {} claimed, {} of {} rewards unlocked", event.eventId, week, granted,
                       rewards.size());
  else
    engine::Log().error("Event {}: saving the claim of week {} failed ({}); it stays pending for the next save",
                        event.eventId, week, saved.error());
  return saved;
}

std::string_view RewardKindLabel(EventRewardType type) {
  switch (type) {
    case EventRewardType::MyCharacter: return "HERO";
    case EventRewardType::Partner: return "PARTNER";
    case EventRewardType::OpponentCharacter: return "OPPONENT";
    case EventRewardType::ArrowTheme: return "ARROW";
  }
  return "REWARD";
}

std::string_view HardModeLabel(DifficultMode mode) {
  switch (mode) {
    case DifficultMode::easy: return "EASY";
    case DifficultMode::normal: return "NORMAL";
    case DifficultMode::hard: return "HARD";
  }
  // A mode outside the three reads as normal, the difficulty EventController also falls back to
  // for a week without a setting.
  return "NORMAL";
}

}  // namespace game
