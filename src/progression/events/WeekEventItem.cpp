/*
 * Fills one list row from event data, with one SetData overload for a week and one for a week's
 * rewards. Both take the row's state from the view: a week is measured against the current week, a
 * reward row also against what IsClaimed answers. The reward overload stores its list first,
 * because the state, the click and ShowIcons all work from it.
 */
#include "progression/events/WeekEventItem.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/story/weeks/WeekText.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/events/EventController.h"
#include "progression/events/EventRewards.h"

namespace game {

namespace {

// An unset or dead handle is skipped, here and in Put, so a template may leave out parts.
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Put(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.get()) SetLabel(*t, std::move(value));
}

// Without an item source in the view, a reward counts as known when EventUnlockKey yields a key
// for it.
bool Known(const EventReward& reward, const EventView& view) {
  return view.items ? IsKnownReward(reward, *view.items) : EventUnlockKey(reward).has_value();
}

}  // namespace

std::string WeekEventItem::WeekTitle(int week, const std::optional<EventWeekSetting>& setting) {
  return UpperText(setting ? setting->weekName : fmt::format("Week {}", week));
}

void WeekEventItem::SetData(int week, const std::optional<EventWeekSetting>& setting,
                            const std::vector<SongPtr>& songs, const EventView& view) {
  setting_ = setting;
  Put(txtName, WeekTitle(week, setting));
  Put(txtHardMode, std::string(HardModeLabel(setting ? setting->hardMode : DifficultMode::normal)));
  // With current week 2, week 1 is marked finished, week 2 glows and week 3 shows neither.
  Show(gGlow, week == view.currentWeek);
  Show(gFinished, week < view.currentWeek);
  Show(gNext, type == Type::week || view.highestWeek == week + 1);
  for (std::size_t j = 0; j < listTxtTrackName.size(); ++j) {
    engine::ui::Text* line = listTxtTrackName[j].get();
    if (!line) continue;
    // Lines past the end of the song list, or whose song is null, are switched off; songs beyond
    // the last line are not shown.
    const bool shown = j < songs.size() && songs[j];
    line->gameObject().SetActive(shown);
    if (shown) SetLabel(*line, songs[j]->songName);
  }
}

void WeekEventItem::SetData(std::vector<EventReward> rewards, const EventView& view) {
  rewards_ = std::move(rewards);
  claimable_ = false;
  bool claimed = false;
  int week = 0;
  if (!rewards_.empty()) {
    const EventReward& first = rewards_.front();
    week = first.weekIndex;
    claimed = IsClaimed(first, view.eventId);
    // Strictly behind: with current week 2, unclaimed rewards of week 1 can be claimed, those of
    // week 2 not yet.
    claimable_ = first.weekIndex < view.currentWeek && !claimed;
  }
  Show(gGlow, claimable_);
  Show(gFinished, claimed);
  Show(gNext, type == Type::week || rewards_.empty() || week != view.highestWeek);
  if (engine::ui::Button* b = button.get()) {
    // Clears the claim left by an earlier fill, which would otherwise run as well on the same
    // click.
    b->onClick.RemoveAllListeners();
    if (claimable_) {
      engine::Handle<EventController> owner = controller;
      // The listener owns its copy of the list, so it depends on neither this row nor `rewards_`
      // when clicked.
      const std::vector<EventReward> list = rewards_;
      b->onClick.AddListener([owner, list, week] {
        if (EventController* c = owner.get()) c->ReceiveReward(list, week);
      });
    }
  }
  ShowIcons(view);
}

void WeekEventItem::ShowIcons(const EventView& view) {
  engine::GameObject* holder = tRewardHolder.get();
  if (!holder || !gPrefabRewardItem) return;
  // Walks a copy of the child list, so that destroying icons cannot disturb the loop.
  for (engine::GameObject* old : std::vector<engine::GameObject*>(holder->children())) {
    old->SetActive(false);
    engine::Destroy(old);
  }
  for (const EventReward& reward : rewards_) {
    engine::GameObject& icon = gPrefabRewardItem(*holder);
    engine::SpritePtr picture = Known(reward, view) ? AchievementIcons::Load(reward.rewardIcon) : nullptr;
    if (!picture) picture = plainRewardIcon;
    if (auto* image = icon.GetComponent<engine::ui::Image>()) {
      // The colour has to be chosen before the next line moves `picture` away; with no picture at
      // all the icon stays as a faint white box.
      image->SetColor(picture ? engine::Color::white() : engine::Color{1, 1, 1, 0.25f});
      image->sprite = std::move(picture);
      image->preserveAspect = true;
    }
    if (auto* label = icon.GetComponentInChildren<engine::ui::Text>(true)) label->SetText(std::string(RewardKindLabel(reward.rewardType)));
  }
}

}  // namespace game
