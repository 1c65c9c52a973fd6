// Reading filter trees, and the placement rules that keep a tree working at run time.
#include "progression/content/ContentReaders.h"

#include "platform/json/JsonGet.h"

namespace game {

namespace {

// Indexed by the numeric value of FilterKind, so the order here must match the enum: entry 0 is
// ScoreFilter, entry 20 is OrFilter. A kind added in the middle of the enum needs its name at the
// same place here. Too few names would still compile and leave empty ones at the end.
constexpr std::string_view kKindNames[kFilterKindCount] = {
    "ScoreFilter",          "MissFilter",       "PerfectFilter",     "CoolFilter",
    "GoodFilter",           "AccuracyFilter",   "TopPercentFilter",  "MaxTopPercentFilter",
    "SongFilter",           "GameModeFilter",   "DifficultyModeFilter", "PlayAtDayOfWeekFilter",
    "LimitLaneFilter",      "WeekFilter",       "StoryModeWeekFilter", "ActionEventFilter",
    "VolatineCountableFilter", "NoneVolatineCountableFilter", "MultipleFilter", "CombinedFilter",
    "OrFilter"};

}  // namespace

// The range check runs before the table is indexed, so a FilterKind cast from an out-of-range
// number gives "?" instead of reading past the table.
std::string_view ToString(FilterKind kind) {
  const int i = static_cast<int>(kind);
  return i >= 0 && i < kFilterKindCount ? kKindNames[i] : "?";
}

// CombinedFilter and OrFilter answer false and may therefore be nested. PlacedInside relies on
// this answer to refuse a tree.
bool IsGroupNeedingAchievementId(FilterKind kind) {
  return kind == FilterKind::VolatineCountableFilter || kind == FilterKind::NoneVolatineCountableFilter ||
         kind == FilterKind::MultipleFilter;
}

namespace content {

namespace {

using nlohmann::json;

// Built on first use from the same table ToString reads, so the names accepted in content and the
// names printed in problems cannot drift apart. The views point into string literals and stay
// valid for the whole run.
const EnumNames<FilterKind>& KindNames() {
  static const EnumNames<FilterKind> names = [] {
    EnumNames<FilterKind> n;
    for (int i = 0; i < kFilterKindCount; ++i) n.emplace_back(kKindNames[i], static_cast<FilterKind>(i));
    return n;
  }();
  return names;
}

const EnumNames<CompareOperator> kOperators = {
    {"EQUALS", CompareOperator::EQUALS}, {"LESS_THAN", CompareOperator::LESS_THAN}, {"MORE_THAN", CompareOperator::MORE_THAN}};
const EnumNames<ConditionMode> kConditions = {{"AND", ConditionMode::AND}, {"OR", ConditionMode::OR}};
// Days by their three-letter names, Sunday first (the calendar's own numbering).
const EnumNames<int> kWeekdays = {{"Sun", 0}, {"Mon", 1}, {"Tue", 2}, {"Wed", 3}, {"Thu", 4}, {"Fri", 5}, {"Sat", 6}};

/// Reads the list `key` of filters into `out`; false when any member is unusable.
bool ReadMembers(ItemReader& r, std::string_view key, bool required, std::vector<FilterDefinition>& out,
                 ReadContext& ctx, std::optional<FilterKind> implied = std::nullopt) {
  // A null list is either absent and optional, which leaves r.ok() untouched, or a problem that
  // Array has already reported and that marked the item failed.
  const json* list = r.Array(key, required);
  if (!list) return r.ok();
  // A bad member does not end the loop, so one pass reports the problems of every member. The
  // group still fails as a whole, because a group with a member missing would be a different
  // condition.
  bool whole = true;
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto f = ReadFilter((*list)[i], r.file(), IndexPath(r.PathOf(key), i), ctx, implied);
    if (f)
      out.push_back(std::move(*f));
    else
      whole = false;
  }
  // The member reported its own error at its own path; MarkFailed passes the failure up without a
  // second message.
  if (!whole) r.MarkFailed();
  return whole;
}

// Reads one required sub-filter of a fixed kind. Null comes back only together with a failed `r`,
// so a StoryModeWeekFilter that survives ReadFilter has both of its parts.
std::shared_ptr<const FilterDefinition> ReadPart(ItemReader& r, std::string_view key, FilterKind kind, ReadContext& ctx) {
  const json* node = r.Object(key, true);
  if (!node) return nullptr;
  auto f = ReadFilter(*node, r.file(), r.PathOf(key), ctx, kind);
  if (!f) {
    r.MarkFailed();
    return nullptr;
  }
  return std::make_shared<const FilterDefinition>(std::move(*f));
}

// Chooses between naming a song by id and by position. Without an explicit targetSpecificSong, the
// presence of songId decides: {"songIndex": 3} goes by position, while adding a songId switches to
// the id. An explicit false goes by position even when a songId is written.
void ReadSong(ItemReader& r, FilterDefinition& f, ReadContext& ctx) {
  const bool hasId = r.node().contains("songId");
  f.targetSpecificSong = hasId;
  r.Bool("targetSpecificSong", f.targetSpecificSong, false);
  if (f.targetSpecificSong) {
    if (!r.String("songId", f.songId, true)) return;
    if (!ctx.refs.songs.count(f.songId)) r.Fail("songId", "no song '" + f.songId + "' in the catalogue");
    // The field of the form not chosen is marked as known, so content that carries both gets no
    // unknown-key warning.
    r.Known("songIndex");
    return;
  }
  if (!r.Int("songIndex", f.songIndex, true)) return;
  r.Known("songId");
  if (f.songIndex < 0) {
    r.Fail("songIndex", "is negative");
    return;
  }
  r.Warn("songIndex", "picks a song by its place in the list; name it with songId");
  // The cast is sound because negative values have returned above. With 10 songs, index 9 passes
  // quietly and index 10 gets this warning, but the filter is kept.
  if (static_cast<std::size_t>(f.songIndex) >= ctx.refs.songs.size())
    r.Warn("songIndex", "is past the end of the song list; the last song is used");
}

// Uses weekId when useWeekId is true and the number otherwise. Unlike a song, a week is not chosen
// by which key is present: a weekId without useWeekId is ignored and `week` is required. Either
// form must name a week that has a song in the catalogue.
void ReadWeek(ItemReader& r, FilterDefinition& f, ReadContext& ctx) {
  r.Bool("useWeekId", f.useWeekId, false);
  if (f.useWeekId) {
    if (r.String("weekId", f.weekId, true) && !ctx.refs.weekIds.count(f.weekId))
      r.Fail("weekId", "no song of the catalogue is in week '" + f.weekId + "'");
    r.Known("week");
    return;
  }
  if (!r.Int("week", f.week, true)) return;
  r.Known("weekId");
  if (f.week < 0)
    r.Fail("week", "is negative");
  else if (!ctx.refs.songsInWeek.count(f.week))
    r.Fail("week", "no song of the catalogue is in week " + std::to_string(f.week));
}

// Fills the fields that belong to f.type, so the type must be settled first. Failures are recorded
// in `r` and not returned; ReadFilter checks r.ok() afterwards.
void ReadKind(ItemReader& r, FilterDefinition& f, ReadContext& ctx) {
  switch (f.type) {
    case FilterKind::ScoreFilter: r.Int("score", f.score, true); break;
    case FilterKind::MissFilter: r.Int("totalMiss", f.totalMiss, true); break;
    case FilterKind::PerfectFilter: r.Int("perfect", f.perfect, true); break;
    case FilterKind::CoolFilter: r.Int("cool", f.cool, true); break;
    case FilterKind::GoodFilter: r.Int("good", f.good, true); break;
    case FilterKind::AccuracyFilter: r.Float("accuracy", f.accuracy, true); break;
    case FilterKind::TopPercentFilter: r.Float("rating", f.rating, true); break;
    case FilterKind::MaxTopPercentFilter: break;
    case FilterKind::SongFilter: ReadSong(r, f, ctx); break;
    case FilterKind::GameModeFilter:
      r.Enum("gameMode", f.gameMode, GameModeNames(), true);
      r.Bool("playedInMode", f.playedInMode, false);
      break;
    case FilterKind::DifficultyModeFilter: r.Enum("difficultMode", f.difficultMode, DifficultyNames(), true); break;
    case FilterKind::PlayAtDayOfWeekFilter:
      // The range is tested once the three reads have succeeded, so a missing hour is not reported
      // twice. A window over midnight, such as 22 to 2, is refused; it has to be written as two
      // filters, one for each day.
      if (r.Enum("dayOfWeek", f.dayOfWeek, kWeekdays, true) && r.Float("fromHour", f.fromHour, true) &&
          r.Float("toHour", f.toHour, true) &&
          !(f.fromHour >= 0 && f.fromHour <= f.toHour && f.toHour < 24))
        r.Fail("", "hours must run from 0 to 23 with fromHour <= toHour; as written it never matches");
      break;
    case FilterKind::LimitLaneFilter:
      if (r.Int("limitLane", f.limitLane, true) && (f.limitLane < 0 || f.limitLane > 4))
        r.Fail("limitLane", "must be 0 to 4 (the lanes of one side)");
      break;
    case FilterKind::WeekFilter: ReadWeek(r, f, ctx); break;
    case FilterKind::StoryModeWeekFilter:
      f.weekFilter = ReadPart(r, "weekFilter", FilterKind::WeekFilter, ctx);
      f.missFilter = ReadPart(r, "missFilter", FilterKind::MissFilter, ctx);
      break;
    case FilterKind::ActionEventFilter:
      if (r.String("eventId", f.eventId, true) && f.eventId.empty()) r.Fail("eventId", "is empty");
      break;
    case FilterKind::VolatineCountableFilter:
    case FilterKind::NoneVolatineCountableFilter:
      // Set before ReadFilter reads the optional compareModes, so a counting group that omits it
      // compares with EQUALS instead of the struct's LESS_THAN.
      f.compareModes = CompareOperator::EQUALS;
      r.Int("count", f.count, true);
      // A missing count leaves 0 in the field; testing r.ok() first keeps that from being reported
      // a second time as too small.
      if (r.ok() && f.count < 1) r.Fail("count", "must be at least 1");
      ReadMembers(r, "targets", true, f.targets, ctx);
      // An empty list is allowed with a warning. The r.ok() test keeps a list whose members failed
      // from also being called empty.
      if (r.ok() && f.targets.empty()) r.Warn("targets", "is empty: the group never matches");
      break;
    case FilterKind::MultipleFilter:
      r.Enum("ConditionMode", f.conditionMode, kConditions, true);
      ReadMembers(r, "targets", true, f.targets, ctx);
      if (r.ok() && f.targets.empty()) r.Warn("targets", "is empty: the group never matches");
      break;
    case FilterKind::CombinedFilter: ReadMembers(r, "filters", false, f.filters, ctx); break;
    // The implied kind lets each entry omit its type; an entry that writes another type is an
    // error.
    case FilterKind::OrFilter: ReadMembers(r, "orCollection", true, f.orCollection, ctx, FilterKind::CombinedFilter); break;
  }
}

// The first comparison relies on enum order: it covers ScoreFilter to AccuracyFilter. A kind
// inserted before AccuracyFilter would start to accept compareModes too.
bool HasCompare(FilterKind k) {
  return k <= FilterKind::AccuracyFilter || k == FilterKind::VolatineCountableFilter ||
         k == FilterKind::NoneVolatineCountableFilter;
}

}  // namespace

// Reads one filter and, through ReadKind, ReadMembers and ReadPart, everything below it. Any error
// in the subtree gives nullopt, so a returned definition is complete. Placement of groups is not
// judged here; CheckFilterPlacement does that on the finished tree.
std::optional<FilterDefinition> ReadFilter(const json& node, const std::string& file, const std::string& path,
                                           ReadContext& ctx, std::optional<FilterKind> impliedType) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  FilterDefinition f;
  f.path = ContentProblem{ContentProblem::Severity::Error, file, path, {}}.Where();
  if (impliedType) {
    f.type = *impliedType;
    // Starts equal to the implied type, so an absent "type" passes the comparison below and a
    // written one has to agree with it.
    FilterKind written = f.type;
    if (r.Enum("type", written, KindNames(), false) && written != f.type)
      r.Fail("type", "must be " + std::string(ToString(f.type)) + " here");
  } else if (const json* type = platform::FindMember(node, "type"); !type) {
    r.Fail("", "has no type");
  } else if (auto kind = ItemReader::ReadEnum(*type, KindNames())) {
    f.type = *kind;
  } else {
    r.Fail("", "unknown filter type '" + ItemReader::Describe(*type) + "'");
  }
  // The branch without an implied type looks the member up directly, not through a read of `r`, so
  // it must be marked here or WarnUnknownKeys would complain about it.
  r.Known("type");
  // Stops before ReadKind, since f.type could still be the default CombinedFilter and its fields
  // would be read for the wrong kind.
  if (!r.ok()) return std::nullopt;
  ReadKind(r, f, ctx);
  if (HasCompare(f.type)) r.Enum("compareModes", f.compareModes, kOperators, false);
  // Has to follow the read of compareModes. A MissFilter with totalMiss 0 and no compareModes
  // keeps LESS_THAN and is refused; with EQUALS the same 0 is accepted.
  if (r.ok() && f.type == FilterKind::MissFilter && f.totalMiss <= 0 && f.compareModes == CompareOperator::LESS_THAN)
    r.Fail("", "fewer than " + std::to_string(f.totalMiss) + " misses can never happen; use EQUALS 0 for no miss");
  if (!r.ok()) return std::nullopt;
  r.WarnUnknownKeys();
  return f;
}

namespace {

/// Reports the first group found at `depth` > 0 below `f`.
bool PlacedInside(const FilterDefinition& f, int depth, const std::string& path, std::string& where) {
  if (depth > 0 && IsGroupNeedingAchievementId(f.type)) {
    where = path;
    return true;
  }
  const auto walk = [&](const std::vector<FilterDefinition>& list, const char* key) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (PlacedInside(list[i], depth + 1, IndexPath(path + "." + key, i), where)) return true;
    return false;
  };
  return walk(f.targets, "targets") || walk(f.filters, "filters") || walk(f.orCollection, "orCollection");
}

}  // namespace

// Returns false at the first violation, after one error that names the achievement; the definition
// itself is not changed.
bool CheckFilterPlacement(const AchievementDefinition& a, const std::string& file, const std::string& path,
                          ProblemList& problems) {
  int stored = 0;
  for (std::size_t i = 0; i < a.filters.size(); ++i) {
    std::string where;
    const FilterDefinition& f = a.filters[i];
    if (PlacedInside(f, 0, IndexPath(path + ".filters", i), where)) {
      problems.Error(file, where,
                     "a counting or AND/OR group works only directly under its achievement; achievement '" + a.id +
                         "' dropped");
      return false;
    }
    // Counting the direct filters is enough, because PlacedInside has already refused any group
    // further down. The second one triggers the error, and its own path is reported.
    if (f.type == FilterKind::NoneVolatineCountableFilter && ++stored == 2) {
      problems.Error(file, IndexPath(path + ".filters", i),
                     "a second stored counting group would share the first one's counter; achievement '" + a.id +
                         "' dropped");
      return false;
    }
  }
  return true;
}

}  // namespace content
}  // namespace game
