/*
 * Runs a live event's screen: it builds the week list at the start, then turns presses into a
 * claim, a song or a return to mode select. Start copies the event from the level state, and the
 * later steps work on that copy together with the level's current week. busy_ is the shared gate:
 * whatever leads to a scene change sets it first, and it is not cleared again, since the next
 * scene brings a new controller. A claim writes the preferences before the reload, so the rebuilt
 * list can read it back.
 */
#include "progression/events/EventController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "menus/story/weeks/WeekText.h"
#include "platform/prefs/Prefs.h"
#include "progression/events/EventRewards.h"
#include "progression/rewards/RewardGrant.h"

namespace game {

// Week 2 of a highest week 8 gives 1 - 0.25 = 0.75. The current week may lie past the last one
// when the event is finished: 9 of 8 is clamped to 1 and gives 0. The early return also keeps a
// highest week of 0 out of the division.
float EventController::ScrollTarget(int currentWeek, int highestWeek) {
  if (highestWeek <= 0) return 1;
  const float done = static_cast<float>(currentWeek) / static_cast<float>(highestWeek);
  return 1 - std::clamp(done, 0.0f, 1.0f);
}

void EventController::Start() {
  SceneController::Start();
  LevelController* level = LevelController::ins.get();
  if (!level || !level->eventSongData || !level->eventSongData->eventData) {
    engine::Log().error("Event data null error");
    // Mode select opens on the story week panel instead, saying why the event did not open
    // (the loading overlay stays up over this screen until then).
    platform::Prefs().SetString(std::string(scenes::SCENE_MODE_SELECT) + kSubSceneSuffix,
                                ModeSelectController::SUBSCENE_STORY_MODE);
    // OnDestroy reads this flag to leave the toast. busy_ is set along with it because OnClickQuit
    // tests nothing else and would otherwise load a scene a second time.
    noEvent_ = true;
    busy_ = true;
    LoadScene(std::string(scenes::SCENE_MODE_SELECT));
    return;
  }
  EndSceneLoading();
  // Comes before BuildList, whose rows and scroll target depend on the current week and songs of
  // the event mode.
  level->EnterEventMode();
  event_ = *level->eventSongData->eventData;
  if (engine::ui::Text* title = txtName.get()) SetLabel(*title, UpperText(event_->eventName));
  BuildList();
  // The listeners hold a handle instead of `this` and ask it at the press, so a press that finds
  // the controller gone does nothing.
  const engine::Handle<EventController> self(this);
  if (engine::ui::Button* play = btnNext.get())
    play->onClick.AddListener([self] { if (EventController* c = self.get()) c->OnClickPlay(); });
  if (engine::ui::Button* quit = btnQuit.get())
    quit->onClick.AddListener([self] { if (EventController* c = self.get()) c->OnClickQuit(); });
}

void EventController::OnDestroy() {
  // Kept for the screen that replaces this one: asked for now (in Start), this screen's own
  // toast holder, starting in the same frame, would show it under the loading overlay.
  if (noEvent_) ShowToastOnNextScreen(kNoEvent);
  SceneController::OnDestroy();
}

// Without a level state the weeks keep the defaults of EventView. `items` is left to the caller;
// BuildList fills it in.
EventView EventController::View() const {
  EventView view;
  const LevelController* level = LevelController::ins.get();
  if (event_) view.eventId = event_->eventId;
  if (level) {
    view.currentWeek = level->currentWeek;
    view.highestWeek = level->GetMaxWeekLocal();
  }
  return view;
}

void EventController::BuildList() {
  engine::GameObject* holder = tListHolder.get();
  const LevelController* level = LevelController::ins.get();
  if (!holder || !level || !gWeekItem || !event_) return;
  const RewardGrant items(itemSources ? itemSources() : RewardSources::Installed());
  EventView view = View();
  // Points at a local, so the pointer is good only while this method runs.
  view.items = &items;
  WeekEventItem* last = nullptr;
  // The last week is included: a highest week of 3 gives four week rows, 0 to 3.
  for (int w = 0; w <= view.highestWeek; ++w) {
    WeekEventItem& week = gWeekItem(*holder);
    week.SetData(w, GetWeekSetting(*event_, w), level->GetWeekSong(w), view);
    last = &week;
    std::vector<EventReward> rewards = GetWeekReward(*event_, w);
    if (rewards.empty() || !gRewardItem) continue;
    WeekEventItem& row = gRewardItem(*holder);
    row.controller = engine::Handle<EventController>(this);
    row.SetData(std::move(rewards), view);
    last = &row;
  }
  // Nothing below the last row to link to.
  if (last)
    if (engine::GameObject* link = last->gNext.get()) link->SetActive(false);
  if (engine::ui::ScrollRect* scroll = scrollbar.get())
    engine::tween::VerticalNormalizedPos(*scroll, ScrollTarget(view.currentWeek, view.highestWeek), kScrollSeconds);
}

void EventController::OnClickPlay() {
  LevelController* level = LevelController::ins.get();
  if (busy_ || !level || !event_) return;
  int week = level->currentWeek;
  // Asks for the week before the current one: at week 3 the rewards of week 2 are handed out
  // first, and the next press after the reload finds them claimed and plays week 3. The first
  // reward answers for the whole week because they share one claim key.
  if (const std::vector<EventReward> done = GetWeekReward(*event_, week - 1);
      !done.empty() && !IsClaimed(done.front(), event_->eventId)) {
    ReceiveReward(done, week - 1);
    return;
  }
  // Comes after the claim check, so the last week's rewards are handed out before the restart.
  // With a last week of 4, a current week of 5 lands here and goes back to 0.
  if (level->GetMaxWeekLocal() < week) {
    // Every week played: the event starts again.
    level->currentWeek = 0;
    level->SetCurrentWeekUnlock(0);
    week = 0;
  }
  const std::vector<SongPtr> songs = level->GetWeekSong(week);
  // Returns before busy_ is set, so Quit still works on a week that cannot be played.
  if (songs.empty()) {
    engine::Log().error("Event {}: week {} has no songs to play", event_->eventId, week);
    return;
  }
  const std::optional<EventWeekSetting> setting = GetWeekSetting(*event_, week);
  if (!setting) engine::Log().warn("Event {}: week {} has no setting; played at normal", event_->eventId, week);
  const DifficultMode difficulty = setting ? setting->hardMode : DifficultMode::normal;
  level->gameDifficultMode = difficulty;
  busy_ = true;
  StartRoutine(StartSongScene(songs.front(), GameMode::EventMode, difficulty, false, true));
  SendDesignEvent(fmt::format("Event:{}:play_week_{}", event_->eventId, week));
}

void EventController::OnClickQuit() {
  if (busy_) return;
  busy_ = true;
  if (LevelController* level = LevelController::ins.get()) level->QuitEventMode();
  LoadScene(std::string(scenes::SCENE_MODE_SELECT));
}

void EventController::ReceiveReward(const std::vector<EventReward>& rewards, int week) {
  if (busy_ || !event_) return;
  busy_ = true;
  PlaySfx("confirmMenu");
  if (WeekEventItem* panel = gRewardReceive.get()) {
    panel->SetData(rewards, View());
    if (engine::GameObject* link = panel->gNext.get()) link->SetActive(false);
    panel->gameObject().SetActive(true);
  }
  // The claim is made even when there is no panel to show it, and before the routine that reloads
  // the scene.
  const RewardGrant items(itemSources ? itemSources() : RewardSources::Installed());
  (void)ClaimWeekRewards(*event_, week, items);  // a failed save is logged and retried with the next one
  StartRoutine(ReloadAfterReceive());
  SendDesignEvent(fmt::format("Event:{}:receive_reward_week_{}", event_->eventId, week));
}

// Needs event_ to be set, which ReceiveReward has checked. The id is copied into the routine's own
// frame before the wait and serves when the level state is gone or has no event id by then.
engine::Routine EventController::ReloadAfterReceive() {
  const std::string own = event_->eventId;
  co_await engine::Seconds(kReceiveSeconds);
  if (WeekEventItem* panel = gRewardReceive.get()) panel->gameObject().SetActive(false);
  const LevelController* level = LevelController::ins.get();
  // The scene built again shows the claim; the buttons stay ignored until then.
  engine::Engine::Get().scenes().LoadScene(level && !level->eventId.empty() ? level->eventId : own);
}

}  // namespace game
