/*
 * Evaluates groups of conditions: an OrFilter holds CombinedFilters, and these hold filters of any
 * kind, other groups included. Match runs down that tree and stops as soon as a group's result is
 * settled, while the texts and the broken state are gathered afresh from the members on each call.
 * Null entries add no condition and no line of text.
 */
#include "progression/achievements/filters/CombinedFilters.h"

#include <algorithm>

namespace game {

bool CombinedFilter::Match(const IAchievementContext* context) {
  for (const FilterPtr& f : filters) {
    if (!f) continue;
    f->achievementId = achievementId;
    // Members behind the first failure are not asked, so a counting member placed there does not
    // count this activity; the order of `filters` matters.
    if (!f->Match(context)) return false;
  }
  return true;
}

std::string CombinedFilter::Description() const {
  std::vector<std::string> parts;
  for (const FilterPtr& f : filters)
    if (f) parts.push_back(f->Description());
  return Join(parts, " & ");
}

// The pointers are borrowed from the members and hold only while `filters` keeps those alive.
std::vector<IPlaySessionFilter*> CombinedFilter::Followers() const {
  std::vector<IPlaySessionFilter*> out;
  for (const FilterPtr& f : filters)
    if (IPlaySessionFilter* p = f ? f->AsPlaySessionFilter() : nullptr) out.push_back(p);
  return out;
}

bool CombinedFilter::IsBroke(const PlaySession& session) const {
  const auto followers = Followers();
  return std::any_of(followers.begin(), followers.end(), [&](IPlaySessionFilter* p) { return p->IsBroke(session); });
}

std::string CombinedFilter::LiveUpdate(const PlaySession& session) const {
  std::vector<std::string> lines;
  for (IPlaySessionFilter* p : Followers()) lines.push_back(p->LiveUpdate(session));
  return Join(lines, "\n");
}

std::string CombinedFilter::EndUpdate(const PlaySessionContext& context) const {
  std::vector<std::string> lines;
  for (IPlaySessionFilter* p : Followers()) lines.push_back(p->EndUpdate(context));
  return Join(lines, "\n");
}

bool OrFilter::Match(const IAchievementContext* context) {
  for (const auto& alternative : orCollection) {
    if (!alternative) continue;
    alternative->achievementId = achievementId;
    if (alternative->Match(context)) return true;
  }
  return false;
}

template <typename Text>
std::string OrFilter::Lines(Text text) const {
  std::vector<std::string> lines;
  for (const auto& alternative : orCollection)
    if (alternative) lines.push_back(text(*alternative));
  return Join(lines, "\n");
}

std::string OrFilter::Description() const {
  return Lines([](const CombinedFilter& c) { return c.Description(); });
}

bool OrFilter::IsBroke(const PlaySession& session) const {
  // A null alternative counts as broken, so it cannot keep the group open: with one null and one
  // real alternative, the group breaks when the real one does.
  return std::all_of(orCollection.begin(), orCollection.end(),
                     [&](const auto& alternative) { return !alternative || alternative->IsBroke(session); });
}

std::string OrFilter::LiveUpdate(const PlaySession& session) const {
  return Lines([&](const CombinedFilter& c) { return c.LiveUpdate(session); });
}

std::string OrFilter::EndUpdate(const PlaySessionContext& context) const {
  return Lines([&](const CombinedFilter& c) { return c.EndUpdate(context); });
}

}  // namespace game
