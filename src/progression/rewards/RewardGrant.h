// RewardGrant: granting rewards at the storage level, with no scene needed, in two steps.
//
//   RewardGrant grant;                                  // the installed content, the engine's random source
//   std::vector<RewardItem> items = grant.Resolve(reward);   // what to unlock (random picks made here)
//   platform::Status saved = RewardGrant::Apply(items);      // the unlock keys, saved once
//
// Resolve turns a reward into the items it unlocks:
//  - kinds 0 to 5 (song unlocks) give nothing; 6, 7, 8 a character of the heroes, partners or
//    opponents (key prefix "", "PT-", "OP-"), 9 a note skin ("NOTE-"), 10 the stage background
//    of a song ("MAP-");
//  - a named item (`SpecialRewardId`) is the item with that id, whether it is unlocked or
//    not; for backgrounds it must be a song with `isSelectBackground`. A name that is not
//    there falls back to the random pick;
//  - the random pick draws min(`Num`, candidates) of the items still locked (their key not
//    above 0) that may be unlocked (`canUnlockByAds`; for backgrounds `isSelectBackground`),
//    without repetition. A collection's default entry ("default-hero", "default-note"...) is
//    the player's from the start and never a candidate. Nor is an item picked already but not
//    unlocked yet: one taken by an earlier reward of the same list, one in `held` (resolved
//    by the caller and not applied yet), or one the held-items source names (the
//    achievements' rewards still waiting for their grant). Otherwise two picks could take the
//    same item, unlocked once and announced twice;
//  - `Num` 0 or less unlocks nothing; a collection that cannot be loaded gives nothing for
//    that reward (one log line naming it).
// Each item carries its popup entry: the item's picture, or for backgrounds the text
// "You are unlocked the background of song: " + the song's name.
//
// Find answers the item of a kind with that id as Resolve would give it (picture or text
// included), whether it is unlocked or not; nothing when the item is not there (any more).
//
// Apply writes prefix + "UnlockCharacter" + id = 1 for every item and saves the preferences
// once: all of them reach the disk or none do. A failed save is logged and returned; the
// keys stay set in memory and pending, so the next save retries them. Apply writes no new
// pick: applying the same items twice writes the same keys. Callers that must survive a
// crash keep the resolved items (with their own record) until Apply has succeeded.
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "platform/files/Result.h"
#include "progression/rewards/RewardData.h"
#include "progression/rewards/RewardPopupEntry.h"
#include "progression/rewards/RewardSources.h"

namespace game {

/// One item a reward unlocks.
struct RewardItem {
  std::string prefix;  // "", "PT-", "OP-", "NOTE-", "MAP-"
  std::string id;
  RewardPopupEntry entry;
  /// prefix + "UnlockCharacter" + id.
  std::string Key() const;
};

class RewardGrant {
 public:
  /// The installed sources and the engine's random source.
  RewardGrant();
  /// `rng` null: the engine's random source at each pick.
  explicit RewardGrant(RewardSources sources, engine::Random* rng = nullptr);

  std::vector<RewardItem> Resolve(const IReward& reward, std::span<const RewardItem> held = {}) const;
  /// Every reward in list order, the items one after another (no random pick takes an item
  /// an earlier one took).
  std::vector<RewardItem> Resolve(std::span<const IReward* const> rewards, std::span<const RewardItem> held = {}) const;

  /// The items resolved elsewhere that wait for their grant, left out of every random pick;
  /// set by whoever keeps such items (none: nothing held elsewhere).
  static inline std::function<std::vector<RewardItem>()> heldElsewhere;

  std::optional<RewardItem> Find(RewardType type, std::string_view id) const;

  static platform::Status Apply(std::span<const RewardItem> items);

  /// The key prefix of a kind that unlocks items; empty for the others.
  static std::string_view PrefixOf(RewardType type);
  static constexpr std::string_view kBackgroundText = "You are unlocked the background of song: ";

 private:
  /// The keys (RewardItem::Key) no random pick may take.
  using Taken = std::set<std::string, std::less<>>;
  static Taken TakenBy(std::span<const RewardItem> held);
  std::vector<RewardItem> ResolveOne(const IReward& reward, const Taken& taken) const;
  std::vector<RewardItem> ResolveCharacter(const IReward& reward, std::string_view path, const Taken& taken) const;
  std::vector<RewardItem> ResolveNote(const IReward& reward, const Taken& taken) const;
  std::vector<RewardItem> ResolveBackground(const IReward& reward, const Taken& taken) const;
  RewardItem CharacterItem(const CharacterResource& resource, RewardType type) const;
  static RewardItem NoteItem(const NoteThemeDataResource& theme);
  static RewardItem BackgroundItem(const Song& song);

  RewardSources sources_;
  engine::Random* rng_ = nullptr;
};

}  // namespace game
