/*
 * Registers the developer console commands and carries them out. Awake fills the command table,
 * binding each name to a static handler, so the handlers act on shared state (battle, level state,
 * storage, game clock, ads) and not on this component. Each handler returns the line the console
 * prints; those that need a live object or a valid date say so and change nothing without it. Date
 * text goes through a strict parser that checks each field before the C library converts it.
 */
#include "frame/devtools/DebugList.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/AdsManager.h"
#include "frame/views/BattleView.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

// Reads exactly n digits from position `at`; a sign or a space fails, and out is written only on
// success.
bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  if (at + n > s.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

// The month must be 1 to 12, since it indexes the table directly. February has 29 days in 2000 and
// 2024, but 28 in 1900 and 2023.
int DaysIn(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<GameClock::TimePoint> ParseLocalDateTime(std::string_view s) {
  // dd/MM/yyyy HH:mm:ss
  if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return {};
  int day, month, year, hour, minute, second;
  if (!Digits(s, 0, 2, day) || !Digits(s, 3, 2, month) || !Digits(s, 6, 4, year) || !Digits(s, 11, 2, hour) ||
      !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second))
    return {};
  // The month is tested before DaysIn, and || stops at the first true test, so an invalid month
  // never reaches the table. 31/04/2026 fails here; mktime alone would turn it into 1 May.
  if (month < 1 || month > 12 || year < 1970 || day < 1 || day > DaysIn(month, year) || hour > 23 || minute > 59 ||
      second > 59)
    return {};
  std::tm tm{};
  tm.tm_mday = day;
  tm.tm_mon = month - 1;
  // std::tm counts months from 0 and years from 1900, so 31/12/2026 becomes tm_mon 11 and tm_year
  // 126.
  tm.tm_year = year - 1900;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return {};
  return std::chrono::system_clock::from_time_t(t);
}

void DebugList::Awake() {
  // Goes first so that a component being created by Instance() is registered before the set-up
  // that follows.
  Singleton<DebugList>::Awake();
  RegisterCommands();
}

void DebugList::Start() {
  for (auto& h : testObjects)
    if (engine::GameObject* o = h.get()) o->SetActive(false);
}

void DebugList::RegisterCommands() {
  commands_.Register("kc", "Khong chet", DevCommands::IntHandler(&NotDie));
  commands_.Register("uw", "Unlock Story Mode", DevCommands::IntHandler(&UnlockStoryModeWeek));
  commands_.Register("un", "Unlock Note Up Mode", DevCommands::IntHandler(&UnlockNoteUpModeWeek));
  commands_.Register("sc", "Swap Character", DevCommands::PlainHandler(&SwapCharacter));
  commands_.Register("uac", "Unlock all Challenge", DevCommands::PlainHandler(&UnlockAllChallenge));
  commands_.Register("dct", "Debug Change Time", DevCommands::TextHandler(&DebugChangeTime));
  commands_.Register("drt", "Debug Reset Time", DevCommands::PlainHandler(&DebugResetTime));
  commands_.Register("da", "Drop Ads", DevCommands::PlainHandler(&DropAds));
}

std::string DebugList::NotDie(int n) {
  // Zero counts as on: "kc 0" and "kc 1" both set the switch, "kc -1" clears it.
  BattleView::notDie = n >= 0;
  return BattleView::notDie ? "kc: no death on" : "kc: no death off";
}

std::string DebugList::UnlockStoryModeWeek(int week) {
  StorageHub::Instance().GetPlayerProfileStorage().SetCurrentWeekUnlock(week);
  return fmt::format("uw: story weeks unlocked up to {}", week);
}

std::string DebugList::UnlockNoteUpModeWeek(int week) {
  StorageHub::Instance().GetPlayerProfileStorage().SetNoteUpCurrentWeekUnlock(week);
  return fmt::format("un: note-up weeks unlocked up to {}", week);
}

std::string DebugList::SwapCharacter() {
  // The level state is needed even during a battle, because the answer is read from its flag after
  // the flip.
  LevelController* level = LevelController::ins.get();
  if (!level) return "sc: no level state";
  // A running battle flips the flag itself and swaps its map's player and opponent with it.
  if (BattleView* battle = BattleView::Running()) battle->DebugSwapCharacter();
  else level->isSwapCharacter = !level->isSwapCharacter;
  return level->isSwapCharacter ? "sc: characters swapped" : "sc: characters back";
}

std::string DebugList::UnlockAllChallenge() {
  StorageHub::Instance().GetChallengeStorage().UnlockAllChallenges();
  return "uac: every challenge unlocked";
}

std::string DebugList::DebugChangeTime(const std::string& text) {
  const auto when = ParseLocalDateTime(text);
  if (!when) return "dct: '" + text + "' is not dd/MM/yyyy HH:mm:ss; the clock is unchanged";
  GameClock::SetDebugTime(*when);
  return "dct: the game clock now reads " + text;
}

std::string DebugList::DebugResetTime() {
  GameClock::ResetDebugTime();
  return "drt: the game clock follows the device again";
}

std::string DebugList::DropAds() {
  if (!AdsManager::ins.get()) return "da: no ad manager";
  AdsManager::DropHeldAds();
  return "da: held ads dropped";
}

}  // namespace game
