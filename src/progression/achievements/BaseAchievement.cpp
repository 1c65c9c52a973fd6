/*
 * Holds what all achievement kinds share: icons, texts with keywords replaced, summed progress and
 * the questioning of the filters. Each works by walking the filter list and skipping null entries.
 * The collected state is not a member but is read from storage by id each time.
 */
#include "progression/achievements/BaseAchievement.h"

#include "engine/core/Log.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/Song.h"
#include "progression/achievements/AchievementIcons.h"

namespace game {

engine::SpritePtr BaseAchievement::Icon() const {
  return icon ? icon : AchievementIcons::Load(iconName);
}

bool BaseAchievement::UseAvatarAchievementFilter() const {
  if (!usedSongOrWeekSprite) return false;
  for (const FilterPtr& f : filters)
    if (f && f->IsAvatarAchievementFilter()) return true;
  return false;
}

engine::SpritePtr BaseAchievement::SecondaryIcon() const {
  if (!UseAvatarAchievementFilter()) {
    // Callers ask only after UseAvatarAchievementFilter; one that did not gets no picture.
    engine::Log().error("Achievement {} doesn't have any avatar achievement filter", id);
    return nullptr;
  }
  // The first avatar filter decides alone: if it offers no icon provider the result is null, and
  // later avatar filters are not tried.
  for (const FilterPtr& f : filters) {
    if (!f || !f->IsAvatarAchievementFilter()) continue;
    const IIconProvider* provider = f->AsIconProvider();
    return provider ? provider->Icon() : nullptr;
  }
  return nullptr;
}

bool BaseAchievement::Collected() const {
  return StorageHub::Instance().GetAchievementProgressStorage().IsCollected(id);
}

// Filters at 3 of 10 and 1 of 1 add up to 4 of 11, so a filter with a large target outweighs the
// others.
AchievementProgress BaseAchievement::Progress() {
  AchievementProgress sum;
  for (const FilterPtr& f : filters) {
    if (!f) continue;
    f->achievementId = id;
    const AchievementProgress p = f->Progress();
    sum.Current += p.Current;
    sum.Target += p.Target;
  }
  return sum;
}

// The pointers belong to the filters and must not outlive them.
std::vector<IKeywordFilter*> BaseAchievement::KeyworkFilters() const {
  std::vector<IKeywordFilter*> out;
  for (const FilterPtr& f : filters)
    if (f)
      if (IKeywordFilter* k = f->AsKeywordFilter()) out.push_back(k);
  return out;
}

// Each filter works on the text the one before it left, so their order can matter. The call is
// virtual, so a kind that adds filters has them applied here too.
std::string BaseAchievement::ReplaceKeywords(std::string text) const {
  for (const IKeywordFilter* k : KeyworkFilters()) text = k->ReplaceKeywords(std::move(text));
  return text;
}

// Without any filters the answer is true, and the activity alone completes the achievement.
bool BaseAchievement::AskFilters(const GameActivity& activity) {
  bool result = true;
  for (const FilterPtr& f : filters) {
    if (!f) continue;
    f->achievementId = id;
    const std::shared_ptr<IAchievementContext> context = activity.Context();
    result = f->Match(context.get()) && result;  // asked first: every filter has its say
  }
  return result;
}

// A cleared activity without a session counts as not the tutorial.
bool IsTutorialClear(const GameActivity& activity) {
  const auto* cleared = dynamic_cast<const SongClearedActivity*>(&activity);
  return cleared && cleared->session && cleared->session->songId == Song::TutorialId;
}

}  // namespace game
