/*
 * Turns rewards into concrete unlocks and writes those unlocks to the preferences. Both Resolve
 * overloads first collect the keys that may not be picked, then ResolveOne sends each reward by
 * its kind to a resolver, which fills a Choice from one source, lets Pick select from it and
 * converts the selected entries to RewardItems. Resolving and Find leave the preferences
 * unchanged; Apply is the step that sets and saves the keys. A caller therefore resolves once,
 * keeps the items and passes those same items to Apply, since resolving again may draw different
 * ones.
 */
#include "progression/rewards/RewardGrant.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/util/RandomUtils.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

// The item every player owns from the start in each collection (the pickers' defaults).
constexpr std::string_view kDefaultHero = "default-hero";
constexpr std::string_view kDefaultPartner = "default-partner";
constexpr std::string_view kDefaultOpponent = "default-op";
constexpr std::string_view kDefaultNote = "default-note";

/// The items of one collection a reward chooses from, as pointers into the collection.
template <typename T>
struct Choice {
  std::vector<const T*> items;
  // The views in this struct point at string constants, so they stay valid for as long as a Choice
  // is used.
  std::string_view prefix;
  std::string_view defaultId;
  std::string_view what;  // for log lines
};

/// The named item, else min(Num, candidates) locked, offered items at random (see the header).
template <typename T, typename IdOf, typename Offered>
std::vector<const T*> Pick(const Choice<T>& choice, const IReward& reward, IdOf idOf, Offered offered,
                           const std::set<std::string, std::less<>>& taken, engine::Random* rng) {
  // This check comes before the named lookup, so a reward with a count of 0 unlocks nothing even
  // when it names an item.
  if (reward.Num() <= 0) {
    engine::Log().info("Reward \"{}\" unlocks {} items: nothing to unlock", reward.Id(), reward.Num());
    return {};
  }
  // A named item is returned without looking at its lock state, the default entry or `taken`. The
  // count no longer matters here: a reward with Num 5 and a name that is found gives one item.
  if (const std::string& named = reward.SpecialRewardId(); !named.empty()) {
    for (const T* item : choice.items)
      if (idOf(*item) == named) return {item};
    engine::Log().warn("Reward \"{}\": no {} \"{}\"; picking at random instead", reward.Id(), choice.what, named);
  }
  std::vector<const T*> candidates;
  for (const T* item : choice.items) {
    const std::string& id = idOf(*item);
    if (id == choice.defaultId || !offered(*item)) continue;
    if (ProgressPrefs::IsEventCharacterUnlocked(choice.prefix, id)) continue;
    // The string must be built exactly as RewardItem::Key builds it, because `taken` holds those
    // keys; for prefix "PT-" and id "abc" it is "PT-UnlockCharacterabc". If the two formats
    // drifted apart, held items would become candidates again.
    if (taken.contains(fmt::format("{}UnlockCharacter{}", choice.prefix, id))) continue;
    candidates.push_back(item);
  }
  // The result still points into the caller's collection, so the caller has to keep that
  // collection alive until it has made its items. With Num 3 and two candidates, both are taken
  // and the reward gives two items.
  return RandomUtils::TakeRandom(std::span<const T* const>(candidates), reward.Num(), rng);
}

RewardItem MakeItem(std::string_view prefix, std::string id, RewardType type) {
  RewardItem item;
  item.prefix = std::string(prefix);
  item.id = std::move(id);
  item.entry.rewardType = type;
  return item;
}

}  // namespace

// The prefix keeps equal ids of different kinds apart: a hero "abc" and a partner "abc" have
// different keys.
std::string RewardItem::Key() const { return fmt::format("{}UnlockCharacter{}", prefix, id); }

RewardGrant::RewardGrant() : RewardGrant(RewardSources::Installed()) {}

// Only the source functions are stored here. The collections are asked for again at each resolve
// or Find, so a change in the content is seen without making a new RewardGrant.
RewardGrant::RewardGrant(RewardSources sources, engine::Random* rng) : sources_(std::move(sources)), rng_(rng) {}

// Heroes and the song kinds both answer with an empty prefix, so the prefix alone can't tell
// whether a kind unlocks items.
std::string_view RewardGrant::PrefixOf(RewardType type) {
  switch (type) {
    case RewardType::UNLOCK_CHARACTER_HERO: return "";
    case RewardType::UNLOCK_CHARACTER_PARTNER: return "PT-";
    case RewardType::UNLOCK_CHARACTER_OP: return "OP-";
    case RewardType::UNLOCK_NOTE: return "NOTE-";
    case RewardType::UNLOCK_BACKGROUND: return "MAP-";
    default: return "";
  }
}

// Joins the caller's held items with those of the `heldElsewhere` hook. The hook is tested first
// because calling an empty std::function throws.
RewardGrant::Taken RewardGrant::TakenBy(std::span<const RewardItem> held) {
  Taken taken;
  for (const RewardItem& item : held) taken.insert(item.Key());
  if (heldElsewhere)
    for (const RewardItem& item : heldElsewhere()) taken.insert(item.Key());
  return taken;
}

std::vector<RewardItem> RewardGrant::Resolve(const IReward& reward, std::span<const RewardItem> held) const {
  return ResolveOne(reward, TakenBy(held));
}

// Earlier rewards narrow the later random picks. With heroes A and B locked and two rewards of one
// random hero each, the first may take A; its key joins `taken`, so the second can only draw B,
// and a third such reward would give nothing.
std::vector<RewardItem> RewardGrant::Resolve(std::span<const IReward* const> rewards,
                                             std::span<const RewardItem> held) const {
  Taken taken = TakenBy(held);
  std::vector<RewardItem> all;
  for (const IReward* reward : rewards) {
    // Null entries are skipped, and the rest of the list is still resolved.
    if (!reward) continue;
    for (RewardItem& item : ResolveOne(*reward, taken)) {
      // The key has to be recorded before the move below, because Key reads the prefix and id that
      // the move takes away.
      taken.insert(item.Key());
      all.push_back(std::move(item));
    }
  }
  return all;
}

std::vector<RewardItem> RewardGrant::ResolveOne(const IReward& reward, const Taken& taken) const {
  switch (reward.RewardType()) {
    case RewardType::UNLOCK_CHARACTER_HERO: return ResolveCharacter(reward, RewardSources::kHeroes, taken);
    case RewardType::UNLOCK_CHARACTER_PARTNER: return ResolveCharacter(reward, RewardSources::kPartners, taken);
    case RewardType::UNLOCK_CHARACTER_OP: return ResolveCharacter(reward, RewardSources::kOpponents, taken);
    case RewardType::UNLOCK_NOTE: return ResolveNote(reward, taken);
    case RewardType::UNLOCK_BACKGROUND: return ResolveBackground(reward, taken);
    default: return {};  // song unlocks are not granted as rewards
  }
}

std::vector<RewardItem> RewardGrant::ResolveCharacter(const IReward& reward, std::string_view path,
                                                      const Taken& taken) const {
  const std::string_view prefix = PrefixOf(reward.RewardType());
  // A source function that isn't set counts as a collection that could not be loaded.
  const CharacterResourceCollectionPtr collection = sources_.characters ? sources_.characters(path) : nullptr;
  if (!collection) {
    engine::Log().error("Reward \"{}\": the collection \"{}\" could not be loaded; nothing unlocked", reward.Id(), path);
    return {};
  }
  Choice<CharacterResource> choice;
  choice.prefix = prefix;
  choice.defaultId = path == RewardSources::kHeroes     ? kDefaultHero
                     : path == RewardSources::kPartners ? kDefaultPartner
                                                        : kDefaultOpponent;
  choice.what = "character";
  // The choice keeps raw pointers; `collection` owns the resources and stays in scope until the
  // items are built.
  for (const CharacterResourcePtr& r : collection->characterResources)
    if (r) choice.items.push_back(r.get());
  std::vector<RewardItem> out;
  for (const CharacterResource* r : Pick(
           choice, reward, [](const CharacterResource& c) -> const std::string& { return c.id; },
           [](const CharacterResource& c) { return c.CanUnlockByAds(); }, taken, rng_)) {
    out.push_back(CharacterItem(*r, reward.RewardType()));
  }
  return out;
}

std::vector<RewardItem> RewardGrant::ResolveNote(const IReward& reward, const Taken& taken) const {
  // Held by value for the whole method, since the pointers gathered below refer to the themes
  // inside it.
  const std::optional<ListNoteResourceCollection> collection = sources_.notes ? sources_.notes() : std::nullopt;
  if (!collection) {
    engine::Log().error("Reward \"{}\": the collection \"{}\" could not be loaded; nothing unlocked", reward.Id(),
                        RewardSources::kNotes);
    return {};
  }
  Choice<NoteThemeDataResource> choice;
  choice.prefix = PrefixOf(RewardType::UNLOCK_NOTE);
  choice.defaultId = kDefaultNote;
  choice.what = "note skin";
  // The loop variable must stay a reference: with a copy, the stored addresses would dangle after
  // each turn.
  for (const NoteThemeDataResource& theme : collection->listNotesThemeData) choice.items.push_back(&theme);
  std::vector<RewardItem> out;
  for (const NoteThemeDataResource* theme : Pick(
           choice, reward, [](const NoteThemeDataResource& t) -> const std::string& { return t.id; },
           [](const NoteThemeDataResource& t) { return t.canUnlockByAds; }, taken, rng_)) {
    out.push_back(NoteItem(*theme));
  }
  return out;
}

std::vector<RewardItem> RewardGrant::ResolveBackground(const IReward& reward, const Taken& taken) const {
  // The vector shares ownership of the songs while raw pointers to them are in use. An empty list
  // is not logged as a load failure; it simply leaves nothing to pick.
  std::vector<SongPtr> songs = sources_.songs ? sources_.songs() : std::vector<SongPtr>{};
  Choice<Song> choice;
  choice.prefix = PrefixOf(RewardType::UNLOCK_BACKGROUND);
  choice.what = "song with a stage background";
  // Filtering here, before Pick, applies the background rule to named songs as well. That is why
  // the `offered` test below can accept every song.
  for (const SongPtr& s : songs)
    if (s && s->isSelectBackground) choice.items.push_back(s.get());
  std::vector<RewardItem> out;
  for (const Song* song : Pick(
           choice, reward, [](const Song& s) -> const std::string& { return s.id; },
           [](const Song&) { return true; }, taken, rng_)) {
    out.push_back(BackgroundItem(*song));
  }
  return out;
}

RewardItem RewardGrant::CharacterItem(const CharacterResource& r, RewardType type) const {
  RewardItem item = MakeItem(PrefixOf(type), r.id, type);
  // The resource's own picture wins, and the `characterIcon` source is asked only when there is
  // none. The icon may still end up null, in which case the popup shows its card without a
  // picture.
  const bool ownIcon = r.iconSprite || r.iconRenderer.get();
  item.entry.icon = ownIcon ? r.Icon() : sources_.characterIcon ? sources_.characterIcon(r) : nullptr;
  return item;
}

RewardItem RewardGrant::NoteItem(const NoteThemeDataResource& theme) {
  RewardItem item = MakeItem(PrefixOf(RewardType::UNLOCK_NOTE), theme.id, RewardType::UNLOCK_NOTE);
  item.entry.icon = theme.iconSprite;
  return item;
}

RewardItem RewardGrant::BackgroundItem(const Song& song) {
  RewardItem item = MakeItem(PrefixOf(RewardType::UNLOCK_BACKGROUND), song.id, RewardType::UNLOCK_BACKGROUND);
  // The icon stays null, as this kind is announced by its text.
  item.entry.text = std::string(kBackgroundText) + song.songName;
  return item;
}

// Looks the item up by id alone, ignoring lock state, defaults and held items, so an item resolved
// earlier can be rebuilt with its popup entry after it was unlocked. A missing collection and an
// unknown id both give nullopt, without a log line here.
std::optional<RewardItem> RewardGrant::Find(RewardType type, std::string_view id) const {
  switch (type) {
    case RewardType::UNLOCK_CHARACTER_HERO:
    case RewardType::UNLOCK_CHARACTER_PARTNER:
    case RewardType::UNLOCK_CHARACTER_OP: {
      // The kind-to-path mapping must match the one in ResolveOne, or an item resolved there would
      // not be found here.
      const std::string_view path = type == RewardType::UNLOCK_CHARACTER_HERO      ? RewardSources::kHeroes
                                    : type == RewardType::UNLOCK_CHARACTER_PARTNER ? RewardSources::kPartners
                                                                                   : RewardSources::kOpponents;
      const CharacterResourceCollectionPtr collection = sources_.characters ? sources_.characters(path) : nullptr;
      if (collection)
        for (const CharacterResourcePtr& r : collection->characterResources)
          if (r && r->id == id) return CharacterItem(*r, type);
      return std::nullopt;
    }
    case RewardType::UNLOCK_NOTE: {
      const std::optional<ListNoteResourceCollection> collection = sources_.notes ? sources_.notes() : std::nullopt;
      if (collection)
        for (const NoteThemeDataResource& theme : collection->listNotesThemeData)
          if (theme.id == id) return NoteItem(theme);
      return std::nullopt;
    }
    case RewardType::UNLOCK_BACKGROUND:
      for (const SongPtr& s : sources_.songs ? sources_.songs() : std::vector<SongPtr>{})
        if (s && s->isSelectBackground && s->id == id) return BackgroundItem(*s);
      return std::nullopt;
    default: return std::nullopt;  // song unlocks are not granted as rewards
  }
}

// An empty list counts as success and causes no save.
platform::Status RewardGrant::Apply(std::span<const RewardItem> items) {
  if (items.empty()) return {};
  // All keys are set in memory first and saved together afterwards, so three items mean three
  // writes and one save.
  for (const RewardItem& item : items) ProgressPrefs::SetEventCharacterUnlocked(item.prefix, item.id, 1);
  platform::Status saved = platform::Prefs().Save();
  if (!saved)
    engine::Log().error("Rewards: saving {} unlocks failed ({}); they stay pending for the next save", items.size(),
                        saved.error());
  return saved;
}

}  // namespace game
