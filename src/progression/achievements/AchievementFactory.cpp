/*
 * Builds run-time achievements from content definitions, one new object per call. Both public
 * makers pass through Fill, which copies the fields the kinds share and creates the filters, and
 * then set what only their own class has. Create picks the class by the definition's type and
 * leaves challenge goals to CreateGoal.
 */
#include "progression/achievements/AchievementFactory.h"

#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/filters/FilterFactory.h"

namespace game {

namespace {

template <typename A>
std::shared_ptr<A> Fill(const AchievementDefinition& d, const std::vector<RewardData>& rewards) {
  auto a = std::make_shared<A>();
  a->id = d.id;
  a->iconName = d.icon;
  // Rewards keep the order of the definition's ids. The break takes the first reward with a
  // matching id, so a repeated id in the content's list adds nothing twice.
  for (const std::string& rewardId : d.rewards)
    for (const RewardData& r : rewards)
      if (r.id == rewardId) {
        a->rewards.push_back(r);
        break;
      }
  a->usedSongOrWeekSprite = d.usedSongOrWeekSprite;
  a->title = d.title;
  a->content = d.content;
  a->filters = FilterFactory::CreateAll(d.filters);
  return a;
}

}  // namespace

std::shared_ptr<ChallengeAchievement> AchievementFactory::CreateGoal(const AchievementDefinition& d,
                                                                     const std::vector<RewardData>& rewards) {
  auto goal = Fill<ChallengeAchievement>(d, rewards);
  // Only a SongFilter is taken; anything else leaves songFilter as it was made.
  if (auto song = std::dynamic_pointer_cast<SongFilter>(FilterFactory::Create(d.songFilter))) goal->songFilter = song;
  goal->difficultMode = d.difficultMode;
  goal->gameModes = d.gameModes;
  return goal;
}

std::shared_ptr<BaseAchievement> AchievementFactory::Create(const AchievementDefinition& d,
                                                           const std::vector<RewardData>& rewards) {
  switch (d.type) {
    case AchievementKind::GeneralAchievement: {
      auto a = Fill<GeneralAchievement>(d, rewards);
      a->show = d.show;
      return a;
    }
    case AchievementKind::HiddenAchievement: return Fill<HiddenAchievement>(d, rewards);
    case AchievementKind::LostGameAchievement: {
      auto a = Fill<LostGameAchievement>(d, rewards);
      a->show = d.show;
      return a;
    }
    case AchievementKind::ChallengeAchievement: return CreateGoal(d, rewards);
  }
  // Reached only by a type value outside the cases, so a caller must expect null.
  return nullptr;
}

}  // namespace game
