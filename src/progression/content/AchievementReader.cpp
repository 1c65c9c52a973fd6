// Reading achievements ("achievements.json") and challenge goals (inside "challenges.json").
#include <set>

#include "progression/content/ContentReaders.h"

namespace game::content {

namespace {

using nlohmann::json;

// ChallengeAchievement is left out on purpose: ReadAchievement handles that name itself, to say
// where such an item belongs.
const EnumNames<AchievementKind> kCollectionKinds = {{"GeneralAchievement", AchievementKind::GeneralAchievement},
                                                     {"HiddenAchievement", AchievementKind::HiddenAchievement},
                                                     {"LostGameAchievement", AchievementKind::LostGameAchievement}};

// Searches depth first and goes into the targets of counting and AND/OR groups, so a
// MultipleFilter holding a WeekFilter counts as having one.
bool HasAvatarFilter(const std::vector<FilterDefinition>& filters) {
  for (const FilterDefinition& f : filters) {
    if (f.type == FilterKind::SongFilter || f.type == FilterKind::WeekFilter || f.type == FilterKind::StoryModeWeekFilter)
      return true;
    if ((f.type == FilterKind::VolatineCountableFilter || f.type == FilterKind::NoneVolatineCountableFilter ||
         f.type == FilterKind::MultipleFilter) &&
        HasAvatarFilter(f.targets))
      return true;
  }
  return false;
}

}  // namespace

// Reads on after most faults, so one load reports as many of them as it can; the item is given up
// only at the r.ok() test near the end. Nested readers report into the same problem list.
std::optional<AchievementDefinition> ReadAchievement(const json& node, const std::string& file, const std::string& path,
                                                     ReadContext& ctx, bool goal) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  AchievementDefinition a;
  if (goal) {
    a.type = AchievementKind::ChallengeAchievement;
    std::string written;
    // The kind of a goal comes from `goal`, not from the file: a missing or empty type passes,
    // while "GeneralAchievement" is an error.
    if (r.String("type", written, false) && !written.empty() && written != "ChallengeAchievement")
      r.Fail("type", "a challenge goal is a ChallengeAchievement, not '" + written + "'");
  } else if (const json* type = r.node().contains("type") ? &r.node()["type"] : nullptr;
             type && type->is_string() && type->get_ref<const std::string&>() == "ChallengeAchievement") {
    r.Known("type");
    r.Fail("type", "a ChallengeAchievement is a goal of a challenge node (challenges.json)");
  } else {
    r.Enum("type", a.type, kCollectionKinds, true);
  }
  r.String("id", a.id, true);
  // Asked only while nothing has failed, so a missing id is not reported a second time as an empty
  // one.
  if (r.ok() && a.id.empty()) r.Fail("id", "is empty");
  r.String("icon", a.icon, false);
  if (!a.icon.empty() && !ctx.refs.HasSprite(a.icon)) r.Fail("icon", "no sprite '" + a.icon + "'");
  // Without a reward list in the context the ids are kept unchecked. Otherwise each unknown id is
  // reported at its own index, such as rewards[1].
  if (r.Strings("rewards", a.rewards, false) && ctx.rewards)
    for (std::size_t i = 0; i < a.rewards.size(); ++i) {
      bool found = false;
      for (const RewardData& reward : *ctx.rewards) found = found || reward.id == a.rewards[i];
      if (!found) r.Fail(IndexPath("rewards", i), "no reward '" + a.rewards[i] + "' in rewards.json");
    }
  r.Bool("usedSongOrWeekSprite", a.usedSongOrWeekSprite, false);
  r.String("title", a.title, true);
  r.String("content", a.content, false);
  if (const json* list = r.Array("filters", false)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      auto f = ReadFilter((*list)[i], file, IndexPath(r.PathOf("filters"), i), ctx);
      // ReadFilter has already reported the cause, so the achievement is only marked as failed. It
      // is never kept with just some of its filters.
      if (f)
        a.filters.push_back(std::move(*f));
      else
        r.MarkFailed();
    }
  }
  if (a.type == AchievementKind::GeneralAchievement || a.type == AchievementKind::LostGameAchievement)
    r.Bool("show", a.show, false);
  if (goal) {
    if (const json* song = r.Object("songFilter", true)) {
      // SongFilter is passed as the implied kind, since the key already tells which filter this
      // is.
      auto f = ReadFilter(*song, file, r.PathOf("songFilter"), ctx, FilterKind::SongFilter);
      if (f)
        a.songFilter = std::move(*f);
      else
        r.MarkFailed();
    }
    r.Enum("difficultMode", a.difficultMode, DifficultyNames(), false);
    if (const json* modes = r.Array("gameModes", false)) {
      for (std::size_t i = 0; i < modes->size(); ++i) {
        // Entries are converted one by one so that a bad one is reported with its index, such as
        // gameModes[1].
        auto mode = ItemReader::ReadEnum((*modes)[i], GameModeNames());
        if (mode)
          a.gameModes.push_back(*mode);
        else
          r.Fail(IndexPath("gameModes", i), "'" + ItemReader::Describe((*modes)[i]) + "' is not a game mode");
      }
    }
  }
  if (!r.ok()) return std::nullopt;
  // The placement rules look at the whole filter tree, so they are checked only once every filter
  // has been read. The check reports its own errors.
  if (!CheckFilterPlacement(a, file, path, ctx.problems)) return std::nullopt;
  // The warnings come after the last return of nothing, so a dropped item does not add them to its
  // errors.
  if (a.usedSongOrWeekSprite && !HasAvatarFilter(a.filters))
    r.Warn("usedSongOrWeekSprite", "is set but no song or week filter gives a face; the icon is shown");
  r.WarnUnknownKeys();
  return a;
}

std::vector<AchievementDefinition> ReadAchievements(const json& root, ReadContext& ctx) {
  std::vector<AchievementDefinition> out;
  const std::string file(ProgressionContent::kAchievementsFile);
  const json* list = TopList(root, file, "allAchievements", ctx.problems);
  if (!list) return out;
  std::set<std::string, std::less<>> ids;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = IndexPath("allAchievements", i);
    // Marks where this entry's problems begin. With 5 problems before and 2 added by the entry,
    // NoteDropped looks only at items 5 and 6.
    const std::size_t since = ctx.problems.size();
    auto a = ReadAchievement((*list)[i], file, path, ctx, false);
    if (!a) {
      ctx.problems.NoteDropped(since, "achievement");
      continue;
    }
    // An id is claimed only by an entry that was read whole, so a broken one does not block a
    // later entry with the same id. Among whole entries the first in the file wins.
    if (!ids.insert(a->id).second) {
      ctx.problems.Error(file, path, "a second achievement '" + a->id + "'; this one dropped");
      continue;
    }
    out.push_back(std::move(*a));
  }
  return out;
}

}  // namespace game::content
