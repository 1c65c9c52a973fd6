// Reading "login_bonus.json": calendars with unique days from 1, known rewards and a readable,
// non-inverted window.
#include <cstdio>
#include <set>

#include "progression/content/ContentReaders.h"

namespace game {

// The length decides the form: 10 characters is a date at midnight, 19 is a date with a time, and
// anything else is refused, including a trailing zone letter or fractions of a second.
std::optional<std::chrono::local_seconds> ParseContentDateTime(std::string_view text) {
  using namespace std::chrono;
  // Checks the bounds before it touches the text, so it can be called on a text of any length.
  // Signs and spaces are refused because each character must be a digit.
  const auto digits = [&](std::size_t at, std::size_t n, int& out) {
    if (at + n > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The order matters: the length test stands before the fixed positions 4 and 7 are indexed.
  if (!digits(0, 4, y) || text.size() < 10 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d))
    return std::nullopt;
  if (text.size() != 10) {
    if (text.size() != 19 || text[10] != 'T' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
        text[16] != ':' || !digits(17, 2, s))
      return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Without this test the conversion below would roll a surplus day over: 2026-02-30 would become
  // 2 March.
  if (!date.ok()) return std::nullopt;
  return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

namespace content {

namespace {

using nlohmann::json;

// Without a reward list there is nothing to check against, so any id is accepted.
bool KnownReward(const ReadContext& ctx, const std::string& id) {
  if (!ctx.rewards) return true;
  for (const RewardData& r : *ctx.rewards)
    if (r.id == id) return true;
  return false;
}

// Reads one calendar day. Several faults of the same day are reported together, and any one of
// them drops it.
std::optional<LoginBonusDayMaster> ReadDay(const json& node, const std::string& file, const std::string& path,
                                           ReadContext& ctx) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  LoginBonusDayMaster d;
  if (r.Int("day", d.day, true) && d.day < 1) r.Fail("day", "days count from 1");
  r.String("dayText", d.dayText, false);
  // Strings also returns true when the key is absent; the list is then empty and the loop does
  // nothing, so a day without rewards is accepted.
  if (r.Strings("rewards", d.rewards, false))
    for (std::size_t i = 0; i < d.rewards.size(); ++i)
      if (!KnownReward(ctx, d.rewards[i])) r.Fail(IndexPath("rewards", i), "no reward '" + d.rewards[i] + "' in rewards.json");
  if (r.String("iconReward", d.iconReward, false) && !d.iconReward.empty() && !ctx.refs.HasSprite(d.iconReward))
    r.Fail("iconReward", "no sprite '" + d.iconReward + "'");
  if (!r.ok()) return std::nullopt;
  r.WarnUnknownKeys();
  return d;
}

// Reads one calendar with its days. A bad day fails the whole calendar, since leaving it out would
// change which rewards players can claim.
std::optional<LoginBonusMaster> ReadBonus(const json& node, const std::string& file, const std::string& path,
                                          ReadContext& ctx) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  LoginBonusMaster b;
  r.String("id", b.id, true);
  if (r.ok() && b.id.empty()) r.Fail("id", "is empty");
  // An absent or empty text leaves `at` without a value, which means that side of the window is
  // open. A text that cannot be parsed fails the calendar and is not treated as open.
  const auto window = [&](const char* key, std::string& text, std::optional<std::chrono::local_seconds>& at) {
    if (!r.String(key, text, false) || text.empty()) return;
    at = ParseContentDateTime(text);
    if (!at) r.Fail(key, "'" + text + "' is not a date (yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss)");
  };
  window("startTime", b.startTime, b.start);
  window("endTime", b.endTime, b.end);
  // Compared only when both ends are set. Equal ends are refused too: 2026-05-01 for both means
  // midnight to the same midnight.
  if (b.start && b.end && *b.start >= *b.end) r.Fail("endTime", "is not after startTime; the bonus could never be current");
  if (const json* days = r.Array("days", true)) {
    std::set<int> seen;
    for (std::size_t i = 0; i < days->size(); ++i) {
      const std::string dayPath = IndexPath(r.PathOf("days"), i);
      auto d = ReadDay((*days)[i], file, dayPath, ctx);
      if (!d) {
        // ReadDay has already reported the reason; the loop goes on so that the remaining days are
        // checked as well.
        r.MarkFailed();
        continue;
      }
      // Uniqueness is checked, but not order or gaps: days 3 and 1 pass and are kept in the order
      // of the file, while a second 3 is an error.
      if (!seen.insert(d->day).second) r.Fail(IndexPath("days", i) + ".day", "day " + std::to_string(d->day) + " is listed twice");
      b.days.push_back(std::move(*d));
    }
    if (r.ok() && b.days.empty()) r.Warn("days", "is empty: nothing to claim");
  }
  if (!r.ok()) return std::nullopt;
  r.WarnUnknownKeys();
  return b;
}

}  // namespace

// Keeps the valid calendars in file order; a bad one does not affect the others. A missing or
// unusable list gives an empty result.
std::vector<LoginBonusMaster> ReadLoginBonuses(const json& root, ReadContext& ctx) {
  std::vector<LoginBonusMaster> out;
  const std::string file(ProgressionContent::kLoginBonusFile);
  const json* list = TopList(root, file, "listLoginBonusMasters", ctx.problems);
  if (!list) return out;
  std::set<std::string, std::less<>> ids;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = IndexPath("listLoginBonusMasters", i);
    // Taken before the entry is read, so NoteDropped gets the position where this entry's problems
    // begin.
    const std::size_t since = ctx.problems.size();
    auto b = ReadBonus((*list)[i], file, path, ctx);
    if (!b) {
      ctx.problems.NoteDropped(since, "login bonus");
      continue;
    }
    // The id is entered only after the calendar has been read without error, so a broken calendar
    // does not block a later valid one with the same id. Among valid ones the first wins.
    if (!ids.insert(b->id).second) {
      ctx.problems.Error(file, path, "a second login bonus '" + b->id + "'; this one dropped");
      continue;
    }
    out.push_back(std::move(*b));
  }
  return out;
}

}  // namespace content
}  // namespace game
