// DebugList: the developers' cheats. When it starts it hides its test objects and registers
// the console commands:
//   "kc" <n>      Khong chet            the battle's no-death switch (BattleView::notDie) = n >= 0
//   "uw" <week>   Unlock Story Mode     stores the unlocked story week
//   "un" <week>   Unlock Note Up Mode   stores the unlocked note-up week
//   "sc"          Swap Character        flips the level state's character swap; in a running
//                                       battle also swaps its map's player and opponent
//   "uac"         Unlock all Challenge  stores "UnlockAllChallengeKey" = 1
//   "dct" <when>  Debug Change Time     the game clock reads `when` ("dd/MM/yyyy HH:mm:ss",
//                                       local time, strictly) from now on
//   "drt"         Debug Reset Time      the game clock follows the device again
// Later subsystems add their own commands through AddCommand. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Handle.h"
#include "frame/core/Singleton.h"
#include "frame/devtools/DevCommands.h"
#include "frame/views/GameClock.h"

namespace engine {
class GameObject;
}

namespace game {

class DebugList final : public Singleton<DebugList> {
 public:
  static constexpr std::string_view kTypeName = "DebugList";

  std::vector<engine::Handle<engine::GameObject>> testObjects;

  void Awake() override;
  void Start() override;
  const DevCommands& commands() const { return commands_; }
  /// Adds (or replaces) a command of a later subsystem.
  void AddCommand(std::string name, std::string description, DevCommands::TextHandler fn) {
    commands_.Register(std::move(name), std::move(description), std::move(fn));
  }

  static std::string NotDie(int n);
  static std::string UnlockStoryModeWeek(int week);
  static std::string UnlockNoteUpModeWeek(int week);
  static std::string SwapCharacter();
  static std::string UnlockAllChallenge();
  static std::string DebugChangeTime(const std::string& text);
  static std::string DebugResetTime();
  /// Drops the held banner, interstitial and rewarded ads, to try the fallbacks.
  static std::string DropAds();

 private:
  void RegisterCommands();
  DevCommands commands_;
};

/// "dd/MM/yyyy HH:mm:ss" as a local time; none for anything else (a day the month does not
/// have, missing or extra characters, fields out of range).
std::optional<GameClock::TimePoint> ParseLocalDateTime(std::string_view text);

}  // namespace game
