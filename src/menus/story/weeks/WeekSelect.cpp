/*
 * Shows the level state's current week in the panel and pages between weeks. The week on show is
 * not kept here: callers write it to the level state's currentWeek, then call ShowWeek, which
 * reads it back, and they restore the old number when ShowWeek returns false. ShowWeek takes one
 * of two routes, a song week through LoadWeekSelect and RefreshWeekItem or a banner week through
 * ShowBannerWeek. Both end by fetching the pictures of the neighbouring weeks, which PageTarget
 * finds by the same walk that Page takes.
 */
#include "menus/story/weeks/WeekSelect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/views/BPMTick.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "menus/story/weeks/WeekBeatTick.h"
#include "menus/story/weeks/WeekProgressionUI.h"
#include "menus/story/weeks/WeekText.h"

namespace game {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

/// The week a page of `step` goes to from `week` among weeks 0..highest, round at the ends.
int StepWeek(int week, int step, int highest) {
  // Only the sign of the step counts. With highest 5, a step forward from 5 gives 0 and a step
  // back from 0 gives 5.
  if (step > 0) return week >= highest ? 0 : week + 1;
  return week < 1 ? highest : week - 1;
}

}  // namespace

int OpeningWeek(const LevelController& level) {
  // Week 0 doubles as "none chosen yet". If 7 weeks are unlocked but the highest is 5, the panel
  // opens on 5. The clamp needs a highest week of at least 0.
  return level.currentWeek != 0 ? level.currentWeek : std::clamp(level.GetCurrentWeekUnlock(), 0, level.GetMaxWeek());
}

// Registered under the base view type, so the week strip has to cast it back to call SelectWeek.
void WeekSelect::Awake() { ins = engine::Handle<WeekSelectView>(this); }

void WeekSelect::OnDestroy() {
  // A panel registered later keeps its place.
  if (ins.get() == this) ins = nullptr;
}

void WeekSelect::OnEnable() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  level->currentWeek = OpeningWeek(*level);
  // A week that cannot be shown (one without songs) gives way to the next one that can.
  if (!ShowWeek()) NextWeek();
}

void WeekSelect::OnDisable() {
  // The week's instrumental plays only while the panel is open; the panel also goes with its
  // scene, when there may be no audio manager left.
  if (!engine::Engine::Exists()) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

// Activation is enough: OnEnable picks the week and shows it.
void WeekSelect::Show() { gameObject().SetActive(true); }

void WeekSelect::Hide() { gameObject().SetActive(false); }

void WeekSelect::SelectWeek(int week) {
  LevelController* level = LevelController::ins.get();
  if (!level || level->currentWeek == week) return;
  const int before = level->currentWeek;
  // ShowWeek reads the week from the level state, so it is written first and put back if the week
  // cannot be shown. A failed ShowWeek has changed nothing on screen, so restoring the number is
  // enough.
  level->currentWeek = week;
  if (!ShowWeek()) level->currentWeek = before;
}

void WeekSelect::NextWeek() { Page(1); }

void WeekSelect::PrevWeek() { Page(-1); }

void WeekSelect::Page(int step) {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const int highest = level->GetMaxWeek();
  const int start = level->currentWeek;
  int week = start;
  // Weeks 0..highest: once round at most, back where it started means nothing else shows.
  for (int tried = 0; tried <= highest; ++tried) {
    week = StepWeek(week, step, highest);
    // With highest 3 and start 1, paging forward tries 2, 3 and 0, then stops here at 1. The loop
    // count still ends the walk when start lies outside the range and is never met again.
    if (week == start) break;
    level->currentWeek = week;
    if (ShowWeek()) return;
  }
  // The failed tries overwrote the current week, while the old one is still on screen.
  level->currentWeek = start;
}

int WeekSelect::PageTarget(int step) const {
  const LevelController* level = LevelController::ins.get();
  if (!level) return -1;
  const int highest = level->GetMaxWeek();
  const int maxLocal = level->GetMaxWeekLocal();
  const int start = level->currentWeek;
  int week = start;
  // The walk Page takes: weeks without songs passed over, a banner week stops it.
  for (int tried = 0; tried <= highest; ++tried) {
    week = StepWeek(week, step, highest);
    if (week == start) return -1;
    if (!level->GetWeekSong(week).empty()) return week;
    // Must match the index and bounds in ShowBannerWeek, or the fetch and the page would disagree
    // on the next week. With 5 as the last local week, week 5 gives -1 and week 6 gives 0.
    const int banner = week - maxLocal - 1;
    if (bannerAds.get() && banner >= 0 && banner < static_cast<int>(BannerAds::listWeekBanner.size())) return -1;
  }
  return -1;
}

void WeekSelect::FetchNextItems() {
  const LevelController* level = LevelController::ins.get();
  if (!level || !itemPictures || !engine::RenderSystem::Exists()) return;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  // Both directions start from the current week, so this runs after the new week is on show.
  for (const int step : {1, -1}) {
    const int week = PageTarget(step);
    if (week < 0) continue;
    // PageTarget returns only weeks that have songs, so front() is valid below.
    const auto songs = level->GetWeekSong(week);
    // Held or on their way already: nothing is fetched twice.
    for (const std::string& picture : itemPictures(songs.front()->weekId)) textures.Prefetch(picture);
  }
}

bool WeekSelect::ShowBannerWeek(int week, int maxLocal) {
  BannerAds* slot = bannerAds.get();
  // Banner weeks follow the last local week: the first of them shows record 0.
  const int index = week - maxLocal - 1;
  // Every check comes before the first change, so false means the panel is untouched; Page and
  // SelectWeek rely on that.
  if (!slot || index < 0 || index >= static_cast<int>(BannerAds::listWeekBanner.size())) return false;
  const BannerData& record = BannerAds::listWeekBanner[static_cast<std::size_t>(index)];
  // The slot is shared by every banner week: the last record's picture never stays on.
  if (engine::ui::RawImage* picture = slot->image.get()) {
    // Cleared before SetData, so that nothing the new record puts there is wiped.
    picture->texture = nullptr;
    picture->gameObject().SetActive(false);
  }
  slot->SetData(record);
  slot->gameObject().SetActive(true);
  if (auto* title = currentWeek.get()) SetLabel(*title, UpperText(record.week));
  // Nothing of a song week stays on show: no songs to start, no item, no score.
  if (WeekSelectItem* item = currentItem.get()) item->gameObject().SetActive(false);
  SetActive(gStartGame, false);
  SetActive(gLockWeek, false);
  if (HighScore* score = highScore.get()) score->gameObject().SetActive(false);
  return true;
}

bool WeekSelect::ShowWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return false;
  const int week = level->currentWeek;
  const auto songs = level->GetWeekSong(week);
  if (songs.empty()) {
    const int maxLocal = level->GetMaxWeekLocal();
    // A local week without songs is never a banner week; false lets the caller pass over it.
    if (week <= maxLocal || !ShowBannerWeek(week, maxLocal)) return false;
    FetchNextItems();
    return true;
  }
  if (BannerAds* slot = bannerAds.get()) slot->gameObject().SetActive(false);
  // Runs only after the song check, so there is a first song to take the week id from.
  LoadWeekSelect();
  // Scores are kept per event and week: week 3 reads the event id followed by "week-3".
  if (HighScore* score = highScore.get()) score->RefreshInfo(level->gameMode, level->eventId + "week-" + std::to_string(week));
  if (auto* title = currentWeek.get()) SetLabel(*title, UpperText(songs.front()->singer));
  const int unlocked = level->GetCurrentWeekUnlock();
  // The unlocked week itself can be played. With 3 unlocked, week 3 offers start and week 4 shows
  // the lock.
  SetActive(gLockWeek, unlocked < week);
  SetActive(gStartGame, unlocked >= week);
  if (WeekProgressionUI* strip = WeekProgressionUI::ins.get()) strip->ScrollToWeek(week, 0.5f);
  SetTempo(*songs.front(), week);
  level->PreloadWeekMap();
  FetchNextItems();
  return true;
}

void WeekSelect::SetTempo(const Song& firstSong, int week) {
  BPMTick* ticker = bPMTick.get();
  // Showing the same week again leaves the running beat alone. tempoWeek_ starts at -1, so week 0
  // gets through the first time.
  if (!ticker || week == tempoWeek_) return;
  tempoWeek_ = week;
  const int bpm = songBpm ? songBpm(firstSong) : 0;
  // A tempo of 0 or less counts as unknown and becomes 100.
  ticker->bpm = bpm > 0 ? bpm : kDefaultBpm;
  // Another week's music starts: its beats count from its start.
  if (auto* weekTicker = dynamic_cast<WeekBeatTick*>(ticker)) weekTicker->Restart();
}

void WeekSelect::RefreshWeekItem() {
  // An empty handle, before the first item or after its object is gone, falls back to the default
  // item.
  if (!currentItem) currentItem = defaultItem;
  WeekSelectItem* item = currentItem.get();
  // All are hidden first; the loop below turns them on again only when they are the texts in use.
  for (const auto& text : fallbackTracks)
    if (engine::ui::Text* t = text.get()) t->gameObject().SetActive(false);
  listTracks = item ? item->listTrack : fallbackTracks;
  if (item)
    if (BPMTick* ticker = bPMTick.get())
      if (engine::GameObject* character = item->character.get()) ticker->Add(character);
  const LevelController* level = LevelController::ins.get();
  const auto songs = level ? level->GetWeekSong(level->currentWeek) : std::vector<SongPtr>{};
  for (std::size_t i = 0; i < listTracks.size(); ++i) {
    engine::ui::Text* text = listTracks[i].get();
    if (!text) continue;
    // With four texts and three songs the fourth text is hidden; songs beyond the last text are
    // not listed. Without a level state the list is empty and every text is hidden.
    const bool used = i < songs.size();
    text->gameObject().SetActive(used);
    if (used) text->SetText(songs[i]->songName.empty() ? songs[i]->id : songs[i]->songName);
  }
  // Needed for an item that a banner week or LoadWeekSelect has switched off.
  if (item) item->gameObject().SetActive(true);
}

void WeekSelect::LoadWeekSelect() {
  engine::GameObject* holder = tWeekItemHolder.get();
  const LevelController* level = LevelController::ins.get();
  if (!holder || !level) return;
  const auto songs = level->GetWeekSong(level->currentWeek);
  const std::string weekId = songs.empty() ? std::string() : songs.front()->weekId;
  // The same id with its item still alive means only the texts need filling, so nothing is
  // rebuilt.
  if (currentItem && weekId == shownItemId_) {
    RefreshWeekItem();
    return;
  }
  WeekSelectItem* next = makeItem ? makeItem(*holder, weekId) : nullptr;
  // The default item is built the first time a week has none of its own, then kept for later
  // weeks.
  if (!next && !defaultItem) {
    if (WeekSelectItem* fallback = makeItem ? makeItem(*holder, "Default") : nullptr) {
      fallback->isDefault = true;
      defaultItem = fallback;
    } else if (!missingLogged_) {
      missingLogged_ = true;
      engine::Log().warn("week panel: no item for week \"{}\" and no default item", weekId);
    }
  }
  // When the default item follows itself, it is hidden here and shown again by RefreshWeekItem.
  if (WeekSelectItem* shown = currentItem.get(); shown && shown != next) {
    if (shown->isDefault) shown->gameObject().SetActive(false);
    else if (engine::Engine::Exists()) engine::Engine::Get().world().Destroy(&shown->gameObject());
  }
  // If there is no default either, the handle is empty and RefreshWeekItem uses the panel's own
  // texts.
  currentItem = next ? next : defaultItem.get();
  // This is the id asked for, even when the default item stands in, so showing that week again
  // does not call makeItem.
  shownItemId_ = weekId;
  RefreshWeekItem();
}

void WeekSelect::OnCloseSubScreen() {
  // The panel is hidden first, which stops its music, and then the controller closes the
  // sub-screen.
  Hide();
  if (ModeSelectController* c = controller.get()) c->OnCloseSubScreen();
}

}  // namespace game
