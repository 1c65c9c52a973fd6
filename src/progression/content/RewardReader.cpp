// Reading "rewards.json": every reward with a known kind and, when it names one item, an item
// that exists.
#include <set>

#include "progression/content/ContentReaders.h"

namespace game::content {

namespace {

using nlohmann::json;

// The song kinds are listed although Candidates has no ids for them: a reward of such a kind is
// read and kept with a warning.
const EnumNames<RewardType> kRewardTypes = {
    {"UNLOCK_SONG_FREE_PLAY", RewardType::UNLOCK_SONG_FREE_PLAY},
    {"UNLOCK_SONG_GLIMBER", RewardType::UNLOCK_SONG_GLIMBER},
    {"UNLOCK_SONG_SHOOTING_GAME", RewardType::UNLOCK_SONG_SHOOTING_GAME},
    {"UNLOCK_SONG_TWO_JAMBER", RewardType::UNLOCK_SONG_TWO_JAMBER},
    {"UNLOCK_SONG_CHARACTER_TEST", RewardType::UNLOCK_SONG_CHARACTER_TEST},
    {"UNLOCK_SONG_RANDOM_MODE", RewardType::UNLOCK_SONG_RANDOM_MODE},
    {"UNLOCK_CHARACTER_HERO", RewardType::UNLOCK_CHARACTER_HERO},
    {"UNLOCK_CHARACTER_PARTNER", RewardType::UNLOCK_CHARACTER_PARTNER},
    {"UNLOCK_CHARACTER_OP", RewardType::UNLOCK_CHARACTER_OP},
    {"UNLOCK_NOTE", RewardType::UNLOCK_NOTE},
    {"UNLOCK_BACKGROUND", RewardType::UNLOCK_BACKGROUND},
};

/// The ids a reward of this kind may name, and what they are called; null for kinds that
/// grant nothing.
const ContentReferences::Names* Candidates(const ContentReferences& refs, RewardType type, const char*& what) {
  switch (type) {
    case RewardType::UNLOCK_CHARACTER_HERO: what = "hero"; return &refs.heroes;
    case RewardType::UNLOCK_CHARACTER_PARTNER: what = "partner"; return &refs.partners;
    case RewardType::UNLOCK_CHARACTER_OP: what = "opponent"; return &refs.opponents;
    case RewardType::UNLOCK_NOTE: what = "note skin"; return &refs.noteSkins;
    case RewardType::UNLOCK_BACKGROUND: what = "song with a stage background"; return &refs.backgroundSongs;
    // The song kinds end here. `what` keeps the caller's value, which ReadReward uses only when
    // ids were found.
    default: return nullptr;
  }
}

// Reads the fields first, then checks them against the game's items. A failure drops the reward by
// returning nothing, whereas a warning keeps it. An empty specialRewardId skips the item check, as
// the reward then names no single item.
std::optional<RewardData> ReadReward(const json& node, const std::string& file, const std::string& path,
                                     const ContentReferences& refs, ProblemList& problems) {
  ItemReader r(node, file, path, problems);
  if (!r.ok()) return std::nullopt;
  RewardData d;
  r.String("id", d.id, true);
  // Tested only while the reader is still ok, so an id that could not be read is not reported a
  // second time as empty.
  if (r.ok() && d.id.empty()) r.Fail("id", "is empty");
  r.Enum("rewardType", d.rewardType, kRewardTypes, true);
  r.Int("num", d.num, false);
  r.String("title", d.title, false);
  r.String("description", d.description, false);
  r.String("specialRewardId", d.specialRewardId, false);
  if (!r.ok()) return std::nullopt;
  const char* what = "";
  const ContentReferences::Names* ids = Candidates(refs, d.rewardType, what);
  // The first case that fits wins, so a song kind gets its warning and no check of item or num. An
  // UNLOCK_NOTE naming 'x' that is not in noteSkins fails with "no note skin 'x'"; with a known
  // skin and num 0 it is kept with the num warning.
  if (!ids) {
    r.Warn("rewardType", "song unlocks are not granted as rewards; this reward gives nothing");
  } else if (!d.specialRewardId.empty() && !ids->count(d.specialRewardId)) {
    r.Fail("specialRewardId", std::string("no ") + what + " '" + d.specialRewardId + "'");
    return std::nullopt;
  } else if (d.num < 1) {
    r.Warn("num", "is below 1; this reward gives nothing");
  }
  // Reached by kept rewards only, so a dropped one gets no extra warnings about its keys.
  r.WarnUnknownKeys();
  return d;
}

}  // namespace

std::vector<RewardData> ReadRewards(const json& root, ReadContext& ctx) {
  std::vector<RewardData> out;
  const std::string file(ProgressionContent::kRewardsFile);
  const json* list = TopList(root, file, "rewards", ctx.problems);
  if (!list) return out;
  std::set<std::string, std::less<>> ids;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = IndexPath("rewards", i);
    // Marks where this reward's problems begin in the shared list, for NoteDropped below.
    const std::size_t since = ctx.problems.size();
    auto d = ReadReward((*list)[i], file, path, ctx.refs, ctx.problems);
    if (!d) {
      ctx.problems.NoteDropped(since, "reward");
      continue;
    }
    // insert gives false for an id already kept, so the first of two equal ids wins. A reward
    // dropped by ReadReward never gets here and leaves its id free for a later one.
    if (!ids.insert(d->id).second) {
      ctx.problems.Error(file, path, "a second reward '" + d->id + "'; this one dropped");
      continue;
    }
    out.push_back(std::move(*d));
  }
  return out;
}

}  // namespace game::content
