// Reading "lucky_items.json": one info per lucky-item kind, with values a battle can use.
#include <set>

#include "progression/content/ContentReaders.h"

namespace game::content {

namespace {

using nlohmann::json;

// ReadEnum also accepts the numeric value of a member, so the type may be written as a name or as
// a whole number.
const EnumNames<LuckyItemType> kItemTypes = {{"LuckyStar", LuckyItemType::LuckyStar},
                                             {"LuckyStarItemBoost", LuckyItemType::LuckyStarItemBoost}};

// Reads and range-checks one info. Each range test runs only if its read succeeded, so a missing
// or mistyped value gives one error and not two.
std::optional<LuckyItemInfo> ReadInfo(const json& node, const std::string& file, const std::string& path,
                                      ReadContext& ctx) {
  ItemReader r(node, file, path, ctx.problems);
  if (!r.ok()) return std::nullopt;
  LuckyItemInfo info;
  r.Enum("type", info.type, kItemTypes, true);
  // -1 and 0 are both accepted; -2 is the first value refused.
  if (r.Int("numberItemMax", info.numberItemMax, true) && info.numberItemMax < -1)
    r.Fail("numberItemMax", "must be -1 (no limit) or a count");
  if (r.Int("probabilityActive", info.probabilityActive, true) && (info.probabilityActive < 0 || info.probabilityActive > 100))
    r.Fail("probabilityActive", "is a percentage (0 to 100)");
  // Written as a negated comparison so that a value that is not a number would fail as well as 0
  // and negative ones.
  if (r.Float("timeActivating", info.timeActivating, true) && !(info.timeActivating > 0))
    r.Fail("timeActivating", "must be more than 0 seconds");
  if (r.String("itemPrefab", info.itemPrefab, true) && info.itemPrefab.empty()) r.Fail("itemPrefab", "is empty");
  // Optional: when absent, the default of LuckyItemInfo stays and is what the comparison sees.
  if (r.Float("scoreBoostRate", info.scoreBoostRate, false) && info.scoreBoostRate < 0)
    r.Fail("scoreBoostRate", "is negative");
  r.Bool("isNotLoseHpWhenTouchWrong", info.isNotLoseHpWhenTouchWrong, false);
  r.Bool("isNotLoseHPWhenMissNote", info.isNotLoseHPWhenMissNote, false);
  // These fields are required for LuckyStar and not read for the other type, where writing them
  // gives an unknown-key warning. The r.ok() test matters because a failed type read leaves the
  // default type in place.
  if (r.ok() && info.type == LuckyItemType::LuckyStar) {
    r.Int("percentHp1", info.percentHp1, true);
    r.Int("percentHp2", info.percentHp2, true);
    // Both thresholds must have been read before they are compared. 60 and 30 for percentHp1 and
    // percentHp2 pass, and so do equal values; 30 and 60 are refused.
    if (r.ok() && !(0 <= info.percentHp2 && info.percentHp2 <= info.percentHp1 && info.percentHp1 <= 100))
      r.Fail("percentHp2", "the thresholds must keep 0 <= percentHp2 <= percentHp1 <= 100");
    if (r.Int("numBpmChangeLane", info.numBpmChangeLane, true) && info.numBpmChangeLane < 1)
      r.Fail("numBpmChangeLane", "must be at least 1 beat");
  }
  if (!r.ok()) return std::nullopt;
  r.WarnUnknownKeys();
  return info;
}

}  // namespace

// Returns at most one info for each type, in file order. A type with no valid entry is simply
// absent from the result, without a problem of its own, so callers must allow for that.
std::vector<LuckyItemInfo> ReadLuckyItems(const json& root, ReadContext& ctx) {
  std::vector<LuckyItemInfo> out;
  const std::string file(ProgressionContent::kLuckyItemsFile);
  const json* list = TopList(root, file, "luckyItemInfos", ctx.problems);
  if (!list) return out;
  std::set<LuckyItemType> types;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = IndexPath("luckyItemInfos", i);
    const std::size_t since = ctx.problems.size();
    auto info = ReadInfo((*list)[i], file, path, ctx);
    if (!info) {
      ctx.problems.NoteDropped(since, "lucky item");
      continue;
    }
    // Reached by valid entries only, so the first valid info of a type is kept and a broken one
    // before it does not take its place.
    if (!types.insert(info->type).second) {
      ctx.problems.Error(file, path, "a second info of the same type; this one dropped");
      continue;
    }
    out.push_back(std::move(*info));
  }
  return out;
}

}  // namespace game::content
