// Checking the live event of an event song catalogue: weeks with unique indexes, rewards of a
// known kind for a listed week naming an item that exists.
#include <set>

#include "platform/json/JsonGet.h"
#include "progression/content/ContentReaders.h"

namespace game::content {

namespace {

using nlohmann::json;

// Picks the name set for a reward kind and sets `what` to the word for the error text. The default
// case stands for 3, so the caller must have refused other numbers already.
const ContentReferences::Names& ItemsOf(const ContentReferences& refs, int type, const char*& what) {
  switch (type) {
    case 0: what = "hero"; return refs.heroes;
    case 1: what = "partner"; return refs.partners;
    case 2: what = "opponent"; return refs.opponents;
    default: what = "note skin"; return refs.noteSkins;
  }
}

}  // namespace

// Only reports: the parsed root is left unchanged, and the outcome is the errors added to the
// problem list.
void CheckEventCatalogue(const json& root, const std::string& file, ReadContext& ctx) {
  const json* event = platform::FindMember(root, "eventData");
  // A catalogue without an event is normal, so a missing or null member gives no error.
  if (!event || event->is_null()) return;
  if (!event->is_object()) {
    ctx.problems.Error(file, "eventData", "is not an object; no event");
    return;
  }
  // Filled before the rewards are looked at, since they refer to these weeks by index value and
  // not by position in the list.
  std::set<int> weeks;
  if (const json* list = platform::FindMember(*event, "listWeekSetting"); list && list->is_array()) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string path = IndexPath("eventData.listWeekSetting", i);
      const json* index = platform::FindMember((*list)[i], "index");
      auto n = index ? platform::AsInt(*index) : std::nullopt;
      if (!n || *n < 0)
        ctx.problems.Error(file, path + ".index", "missing or not a week number from 0");
      else if (!weeks.insert(*n).second)
        ctx.problems.Error(file, path + ".index", "week " + std::to_string(*n) + " is listed twice");
    }
  } else {
    ctx.problems.Error(file, "eventData.listWeekSetting", "missing or not a list; the event has no weeks");
  }
  const json* rewards = platform::FindMember(*event, "listEventReward");
  if (!rewards || !rewards->is_array()) return;
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    const std::string path = IndexPath("eventData.listEventReward", i);
    const json& r = (*rewards)[i];
    if (!r.is_object()) {
      ctx.problems.Error(file, path, "is not an object; reward dropped");
      continue;
    }
    const json* type = platform::FindMember(r, "rewardType");
    auto t = type ? platform::AsInt(*type) : std::nullopt;
    // Must come before ItemsOf, where a 7 would be looked up among the note skins. Without a kind
    // the item cannot be checked, so the entry ends here.
    if (!t || *t < 0 || *t > 3) {
      ctx.problems.Error(file, path + ".rewardType",
                         (type ? "'" + ItemReader::Describe(*type) + "'" : std::string("missing")) +
                             " is not a reward kind (0 hero, 1 partner, 2 opponent, 3 note skin); reward dropped");
      continue;
    }
    const json* week = platform::FindMember(r, "weekIndex");
    auto w = week ? platform::AsInt(*week) : std::nullopt;
    // Faults from here on do not end the entry, so one reward can report its week, its item and
    // its icon together. If no weeks were listed, even a valid number is reported.
    if (!w || *w < 0)
      ctx.problems.Error(file, path + ".weekIndex", "missing or negative");
    else if (!weeks.count(*w))
      ctx.problems.Error(file, path + ".weekIndex", "week " + std::to_string(*w) + " is not a week of the event");
    const char* what = "";
    const std::string id = platform::GetString(r, "rewardId");
    // The call in the condition sets `what` before the message uses it: kind 1 with an unknown id
    // gives "no partner" and the id.
    if (!ItemsOf(ctx.refs, *t, what).count(id))
      ctx.problems.Error(file, path + ".rewardId", std::string("no ") + what + " '" + id + "'");
    const std::string icon = platform::GetString(r, "rewardIcon");
    if (!icon.empty() && !ctx.refs.HasSprite(icon)) ctx.problems.Error(file, path + ".rewardIcon", "no sprite '" + icon + "'");
  }
}

}  // namespace game::content
