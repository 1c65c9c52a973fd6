/*
 * Keeps rewards that were picked but not yet granted as JSON text in the preferences. Add appends
 * to the stored list, and GrantInto empties it, sets the unlock keys and shows the popups.
 * GrantWhenShown puts that off while the reward system holds its popups. No copy is kept in
 * memory: each operation reads the list from the preferences again.
 */
#include "progression/achievements/AchievementPendingRewards.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

using nlohmann::json;

// The prefix is not written, because FromText derives it from the reward type. The type is written
// as its number, so renumbering RewardType would change what already stored entries mean.
std::string ToText(const std::vector<PendingReward>& entries) {
  json list = json::array();
  for (const PendingReward& e : entries) {
    json items = json::array();
    for (const RewardItem& item : e.items)
      items.push_back({{"rewardType", static_cast<int>(item.entry.rewardType)}, {"id", item.id}});
    list.push_back({{"achievementId", e.achievementId}, {"items", std::move(items)}});
  }
  return list.dump();
}

/// The entries of `text`; throws on anything that is not such a list.
std::vector<PendingReward> FromText(const std::string& text) {
  // Bad JSON, a missing field and a field of the wrong type all throw exceptions derived from
  // std::exception, which Load catches. One bad entry therefore rejects the whole list.
  const json list = json::parse(text);
  if (!list.is_array()) throw std::runtime_error("not a list");
  std::vector<PendingReward> out;
  for (const json& e : list) {
    PendingReward entry;
    entry.achievementId = e.at("achievementId").get<std::string>();
    for (const json& i : e.at("items")) {
      RewardItem item;
      item.entry.rewardType = static_cast<RewardType>(i.at("rewardType").get<int>());
      item.prefix = std::string(RewardGrant::PrefixOf(item.entry.rewardType));
      item.id = i.at("id").get<std::string>();
      entry.items.push_back(std::move(item));
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// An empty list deletes the key instead of storing "[]", so Load can answer from HasKey without
// parsing. Nothing is saved to disk here.
void Store(const std::vector<PendingReward>& entries) {
  if (entries.empty())
    platform::Prefs().DeleteKey(AchievementPendingRewards::kKey);
  else
    platform::Prefs().SetString(AchievementPendingRewards::kKey, ToText(entries));
}

}  // namespace

std::vector<PendingReward> AchievementPendingRewards::Load() {
  platform::IPreferences& prefs = platform::Prefs();
  if (!prefs.HasKey(kKey)) return {};
  const std::string text = prefs.GetString(kKey);
  try {
    return FromText(text);
  } catch (const std::exception& e) {
    engine::Log().error("Achievements: the pending rewards are damaged ({}); kept as {} and started afresh", e.what(),
                        kDamagedKey);
    // The copy is made before the key is deleted, so the text is always under one of the two keys.
    // A later damaged text overwrites an earlier copy.
    prefs.SetString(kDamagedKey, text);
    prefs.DeleteKey(kKey);
    return {};
  }
}

std::vector<RewardItem> AchievementPendingRewards::HeldItems() {
  std::vector<RewardItem> items;
  for (PendingReward& e : Load())
    for (RewardItem& item : e.items) items.push_back(std::move(item));
  return items;
}

void AchievementPendingRewards::Add(const std::vector<PendingReward>& entries) {
  if (entries.empty()) return;
  // The whole list is read, extended and written back; storing only the new entries would drop
  // those still waiting.
  std::vector<PendingReward> all = Load();
  all.insert(all.end(), entries.begin(), entries.end());
  Store(all);
}

engine::Routine AchievementPendingRewards::GrantOnceFree(engine::Handle<RewardSystem> system) {
  // The wait also ends when the system is gone, which is why the handle is asked again before the
  // grant. In that case the entries stay stored.
  co_await engine::While([system] { return system && system->PopupsHeld(); });
  if (RewardSystem* s = system.get()) GrantInto(*s);
}

void AchievementPendingRewards::GrantWhenShown(RewardSystem& system) {
  if (!system.PopupsHeld()) {
    GrantInto(system);
    return;
  }
  system.StartRoutine(GrantOnceFree(engine::Handle<RewardSystem>(&system)));
}

// Works on all entries at once: look up each item, clear the list, apply the keys, save, then show
// the popups.
std::vector<RewardItem> AchievementPendingRewards::GrantInto(RewardSystem& system) {
  const std::vector<PendingReward> entries = Load();
  if (entries.empty()) return {};
  std::vector<RewardItem> granted;
  for (const PendingReward& e : entries)
    for (const RewardItem& item : e.items) {
      // Stored items hold only type and id, so the full item is looked up again in the current
      // content.
      if (std::optional<RewardItem> found = system.grant.Find(item.entry.rewardType, item.id))
        granted.push_back(std::move(*found));
      else
        engine::Log().warn("Achievements: reward '{}{}' of {} is no longer in the game; skipped", item.prefix, item.id,
                           e.achievementId);
    }
  // The keys and the emptied list reach the disk in one save, or neither does.
  Store({});
  // With nothing to apply, Apply is not called, so the emptied list has to be saved here;
  // otherwise the skipped entries could come back in the next run.
  if (granted.empty()) {
    if (platform::Status saved = platform::Prefs().Save(); !saved)
      engine::Log().error("Achievements: saving the granted rewards failed ({})", saved.error());
  } else {
    (void)RewardGrant::Apply(granted);  // logs a failed save; the keys stay set for the next one
  }
  engine::Log().info("Achievements: granted {} reward items of {} achievements", granted.size(), entries.size());
  system.ShowGrantedRewards(granted);
  return granted;
}

}  // namespace game
