/*
 * Plays the week-clear reveal as one timed routine. Enabling the panel starts it; after a short
 * wait it builds its texts once from the level state, then shows them in steps, and last takes one
 * of two paths through the week strip, depending on whether a next week can open. Every wait may
 * outlast the objects involved, so handles and the level controller are looked up again after
 * waiting rather than kept.
 */
#include "menus/story/weeks/ZorbWeekClear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/util/TextUtils.h"
#include "frame/views/LevelController.h"
#include "menus/story/weeks/WeekProgressionUI.h"
#include "menus/story/weeks/WeekText.h"

namespace game {

namespace {

constexpr const char* kHighlight = "<color=#FBEF73>";

// The songs of the first week after `week` that has any, in list order.
std::vector<SongPtr> NextWeekSongs(const LevelController& level, int week) {
  // -1 means none found yet. The list need not be sorted by week: with weeks 4, 1, 3 and `week` 1,
  // next becomes 4, then 3.
  int next = -1;
  for (const SongPtr& song : level.listSong)
    if (song->week > week && (next < 0 || song->week < next)) next = song->week;
  return next < 0 ? std::vector<SongPtr>{} : level.GetWeekSong(next);
}

}  // namespace

ZorbWeekClear::Texts ZorbWeekClear::MakeTexts() {
  Texts texts;
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  // With no level or song all texts stay empty, and the routine still runs to its end.
  if (!song) return texts;
  const int score = level->weekScore;
  const std::string key = level->eventId + "week-" + std::to_string(song->week);
  // The stored best may not include this run yet, so the larger one is shown: stored 900 and score
  // 1200 give 1200.
  const int best = std::max(ProgressPrefs::GetHighScore(level->gameMode, key), score);
  texts.info = UpperText(song->singer) + " - " + UpperText(ToString(level->gameDifficultMode));
  texts.score = "\nScore:" + TextUtils::FormatNumber(score) + " - " + kHighlight +
                "High score: " + TextUtils::FormatNumber(best) + "</color>";
  // The week this clear opens: the one after the song's week, or, when the song's week was
  // played before it was unlocked (a song started straight into a story week), the one after
  // the unlocked week, since the clear opens only the next week of the unlocked one.
  const std::vector<SongPtr> next = NextWeekSongs(*level, std::min(song->week, level->GetCurrentWeekUnlock()));
  if (!next.empty()) {
    std::string names;
    for (const SongPtr& s : next) names += (s->songName.empty() ? s->id : s->songName) + " - ";
    // Drops the last " - ", so "A - B - " becomes "A - B". The list is not empty here, so there
    // are at least three characters to cut.
    names.resize(names.size() - 3);
    texts.nextWeek = std::string(kHighlight) + UpperText(next.front()->singer) + "</color>\n" + names;
  }
  return texts;
}

void ZorbWeekClear::OnEnable() {
  // isShown turns true only at the end of the reveal; running_ covers the time before that, so
  // enabling the panel again cannot start a second routine.
  if (isShown || running_) return;
  running_ = true;
  StartRoutine(UpdateInfo());
}

void ZorbWeekClear::Click() {
  if (playSfx) {
    playSfx(kClick);
  } else if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->PlaySFX(kClick, "", -1);
  }
}

engine::Routine ZorbWeekClear::UpdateInfo() {
  engine::Seconds half{0.5};
  engine::Seconds one{1.0};
  co_await half;
  const Texts texts = MakeTexts();
  engine::ui::Text* result = txtResult.get();
  if (result) result->SetText("");
  co_await one;
  Click();
  if ((result = txtResult.get())) result->SetText(texts.info);
  co_await half;
  Click();
  // Sets the whole text again, since SetText replaces it; the score part starts with a line break
  // and so lands under the info.
  if ((result = txtResult.get())) result->SetText(texts.info + texts.score);
  co_await half;

  const LevelController* level = LevelController::ins.get();
  if (!texts.nextWeek.empty() && level && level->CanUnlockNextWeek()) {
    Click();
    if (engine::ui::Text* next = txtResult2.get()) next->SetText(texts.nextWeek);
    if (engine::GameObject* unlock = gUnlockWeek.get()) unlock->SetActive(true);
    if (WeekProgressionUI* strip = weekProgressionUI.get()) {
      strip->gameObject().SetActive(true);
      co_await one;
      if ((strip = weekProgressionUI.get())) strip->ScrollToCurrent(1);
      co_await one;
      if ((strip = weekProgressionUI.get())) strip->PlayAnimUnlockNextWeek();
      co_await half;
    } else {
      co_await half;
    }
  } else if (WeekProgressionUI* strip = weekProgressionUI.get()) {
    strip->gameObject().SetActive(true);
    if (!(level && level->IsTryWeek())) {
      co_await one;
      level = LevelController::ins.get();
      const SongPtr song = level ? level->GetCurrentSong() : nullptr;
      const int week = song ? song->week : 0;
      // Reached when no next-week text was shown. With week 5 the newest unlocked, clearing week 5
      // plays the unlock animation, while replaying week 3 scrolls to week 3 and pulses it.
      if (level && week == level->GetCurrentWeekUnlock()) {
        if ((strip = weekProgressionUI.get())) strip->ScrollToCurrent(1);
        co_await one;
        if ((strip = weekProgressionUI.get())) strip->PlayAnimUnlockNextWeek();
      } else {
        if ((strip = weekProgressionUI.get())) strip->ScrollToWeek(week, 1);
        co_await one;
        if ((strip = weekProgressionUI.get())) strip->PlayAnimClearWeek(week);
      }
    }
  }
  isShown = true;
  running_ = false;
}

}  // namespace game
