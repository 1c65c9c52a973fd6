/*
 * A group passes one context to its targets in list order and folds their answers into one, either
 * by counting full matches or by AND/OR. Match goes through ReadyToAsk first, which hands the
 * achievement id down, so targets that store progress under it have it when asked. A counting
 * group then adds one through CountUp and reads the total through CurrentCount; these two decide
 * where the count lives. Null targets are left out of texts and faces, but fail a counting or AND
 * group.
 */
#include "progression/achievements/filters/GroupFilters.h"

#include "engine/core/Log.h"
#include "frame/storage/StorageHub.h"

namespace game {

bool TargetGroupFilter::IsAvatarAchievementFilter() {
  for (const FilterPtr& t : targets)
    if (t && t->IsAvatarAchievementFilter()) return true;
  return false;
}

engine::SpritePtr TargetGroupFilter::Icon() const {
  for (const FilterPtr& t : targets) {
    // A nested group always offers an icon provider, even when none of its targets has a face, so
    // this check has to come first.
    if (!t || !t->IsAvatarAchievementFilter()) continue;
    if (IIconProvider* icon = t->AsIconProvider())
      if (engine::SpritePtr face = icon->Icon()) return face;
  }
  return nullptr;
}

// The pointers are borrowed: the targets still own the filters.
std::vector<IKeywordFilter*> TargetGroupFilter::KeyworkFilters() const {
  std::vector<IKeywordFilter*> out;
  for (const FilterPtr& t : targets)
    if (IKeywordFilter* k = t ? t->AsKeywordFilter() : nullptr) out.push_back(k);
  return out;
}

std::string TargetGroupFilter::ReplaceKeywords(std::string text) const {
  // Each target works on the text the one before it left. With a song filter ahead of a week
  // filter, "~week~" becomes the song's week and the second finds nothing to replace.
  for (IKeywordFilter* k : KeyworkFilters()) text = k->ReplaceKeywords(std::move(text));
  return text;
}

bool TargetGroupFilter::ReadyToAsk() {
  if (achievementId.empty()) {
    if (!loggedNoId_) {
      loggedNoId_ = true;
      engine::Log().error("Filter {}: Achievement id is not assigned!", name);
    }
    return false;
  }
  // Repeated on every ask, so a target added later gets the id too.
  for (const FilterPtr& t : targets)
    if (t) t->achievementId = achievementId;
  return true;
}

bool BaseCountableFilter::Match(const IAchievementContext* context) {
  // Without the empty test, a group with no targets would pass the loop and count every call.
  if (!ReadyToAsk() || targets.empty()) return false;
  for (const FilterPtr& t : targets)
    if (!t || !t->Match(context)) return false;
  // Counting comes before reading, so the deciding play completes at once: with `count` 3 and 2
  // matches so far, this one makes 3 and 3 >= 3 holds.
  CountUp();
  const int now = CurrentCount();
  return compareModes == CompareOperator::EQUALS ? now >= count : Compare(compareModes, now, count);
}

std::string BaseCountableFilter::Description() const {
  std::vector<std::string> parts;
  for (const FilterPtr& t : targets)
    if (t) parts.push_back(t->Description());
  return Join(parts, " & ") + " (" + std::to_string(count) + (count == 1 ? " time)" : " times)");
}

void NoneVolatineCountableFilter::CountUp() {
  if (achievementId.empty()) return;  // no counter to count on
  StorageHub::Instance().GetAchievementProgressStorage().IncrementCounter(achievementId);
}

int NoneVolatineCountableFilter::CurrentCount() const {
  if (achievementId.empty()) return 0;
  return StorageHub::Instance().GetAchievementProgressStorage().GetCounter(achievementId);
}

bool BaseMultipleFilter::Match(const IAchievementContext* context) {
  if (!ReadyToAsk() || targets.empty()) return false;
  switch (conditionMode) {
    case ConditionMode::AND:
      for (const FilterPtr& t : targets)
        if (!t || !t->Match(context)) return false;
      return true;
    case ConditionMode::OR:
      // Targets after the first match are not asked, so a counting filter among them does not
      // count this play.
      for (const FilterPtr& t : targets)
        if (t && t->Match(context)) return true;
      return false;
  }
  return false;
}

std::string MultipleFilter::Description() const {
  std::vector<std::string> parts;
  for (const FilterPtr& t : targets)
    if (t) parts.push_back(t->Description());
  return Join(parts, conditionMode == ConditionMode::OR ? " or " : " & ");
}

}  // namespace game
