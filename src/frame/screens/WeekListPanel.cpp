/*
 * Draws the level state's current week into prebuilt text rows and moves that week when the next
 * or previous handler runs. The panel keeps no copy of the chosen week: those handlers write
 * LevelController's currentWeek and then call Refresh, which brings it into range, updates the
 * title, lock widgets and rows, and last asks for the week's map. Without a LevelController they
 * return early and leave the widgets as they were.
 */
#include "frame/screens/WeekListPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/views/LevelController.h"

namespace game {

void WeekListPanel::Awake() { ins = engine::Handle<WeekSelectView>(this); }

void WeekListPanel::OnDisable() {
  // The week's instrumental plays only while the list is open.
  // Only a live audio manager: the list also closes when its scene goes.
  if (!engine::Engine::Exists()) return;
  if (AudioManager2* audio = engine::Engine::Get().world().FindObjectOfType<AudioManager2>()) audio->StopBGM();
}

void WeekListPanel::OnDestroy() {
  // A different view may have registered itself since Awake; the test keeps this panel from
  // clearing that registration.
  if (ins.get() == this) ins = nullptr;
}

std::pair<int, int> WeekListPanel::WeekRange() {
  const LevelController* level = LevelController::ins.get();
  if (!level || level->listSong.empty()) return {1, 1};
  // Both bounds start from the first song, which the empty check guarantees. Songs of weeks 3, 1
  // and 5 give {1, 5}; the empty weeks between still count as inside the range.
  int lo = level->listSong.front()->week, hi = lo;
  for (const auto& s : level->listSong) {
    lo = std::min(lo, s->week);
    hi = std::max(hi, s->week);
  }
  return {lo, hi};
}

bool WeekListPanel::locked() const {
  const LevelController* level = LevelController::ins.get();
  // The last unlocked week itself is open: with 3 unlocked, week 3 is not locked and week 4 is.
  // Without a level state the answer is false.
  return level && level->GetCurrentWeekUnlock() < level->currentWeek;
}

void WeekListPanel::Show() {
  gameObject().SetActive(true);
  Refresh();
}

void WeekListPanel::Hide() { gameObject().SetActive(false); }

void WeekListPanel::Refresh() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const auto [lo, hi] = WeekRange();
  if (level->currentWeek < lo || level->currentWeek > hi) {
    engine::Log().warn("week list: week {} is outside the weeks {}..{}; showing week {}", level->currentWeek, lo, hi,
                       std::clamp(level->currentWeek, lo, hi));
    // Stored back before anything is drawn, because locked(), the song lookup and the preload all
    // depend on currentWeek. With weeks 1..7, a 9 becomes 7.
    level->currentWeek = std::clamp(level->currentWeek, lo, hi);
  }
  const bool isLocked = locked();
  if (auto* title = weekTitle.get()) title->SetText(fmt::format("Week {}", level->currentWeek));
  if (auto* mark = lockMark.get()) mark->SetActive(isLocked);
  if (auto* start = startButton.get()) start->gameObject().SetActive(!isLocked);
  if (auto* tryAd = tryButton.get()) tryAd->gameObject().SetActive(isLocked);
  const auto songs = level->GetWeekSong(level->currentWeek);
  // Runs over the slots, not the songs, so rows left over from a longer week are hidden.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::ui::Text* name = rows[i].name.get();
    if (!name) continue;
    const bool used = i < songs.size();
    engine::GameObject* cell = name->gameObject().parent();  // the row shows with its song
    (cell ? cell : &name->gameObject())->SetActive(used);
    if (!used) continue;
    name->SetText(songs[i]->songName.empty() ? songs[i]->id : songs[i]->songName);
    if (HighScore* score = rows[i].score.get()) score->RefreshInfo(level->gameMode, songs[i]->id);
  }
  level->PreloadWeekMap();
}

void WeekListPanel::OnClickNextWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const auto [lo, hi] = WeekRange();
  // Wraps past the end: in weeks 1..7, 7 leads to 1.
  level->currentWeek = level->currentWeek >= hi ? lo : level->currentWeek + 1;
  Refresh();
}

void WeekListPanel::OnClickPreviousWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const auto [lo, hi] = WeekRange();
  level->currentWeek = level->currentWeek <= lo ? hi : level->currentWeek - 1;
  Refresh();
}

void WeekListPanel::OnCloseSubScreen() {
  Hide();
  if (ModeSelectController* c = controller.get()) c->OnCloseSubScreen();
}

}  // namespace game
