// The player's choices in the preferences: the character, partner, opponent, stage and note
// skin in use, the highest unlocked story and note-up weeks, and the player's name.
//
// The week keys include the current event's id (the empty text outside events). That id
// belongs to the level state of the song data; until it is wired up, SetEventIdSource hands
// in a function that returns it (none: the empty text).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

class IPlayerProfileStorage {
 public:
  virtual ~IPlayerProfileStorage() = default;
  virtual std::string GetStageInUse() const = 0;
  virtual std::string GetNoteSkinInUse() const = 0;
  virtual std::string GetInUseCharacter() const = 0;
  /// True when a character other than the default is stored.
  virtual bool HasInUseCharacter() const = 0;
  virtual std::string GetOpponentInUseCharacter() const = 0;
  virtual bool HasOpponentInUseCharacter() const = 0;
  virtual std::string GetPartnerInUseCharacter() const = 0;
  virtual bool HasPartnerInUseCharacter() const = 0;
  virtual int GetCurrentWeekUnlock() const = 0;
  virtual void SetCurrentWeekUnlock(int week) = 0;
  virtual void ClearStageInUse() = 0;
  virtual void SetNoteUpCurrentWeekUnlock(int week) = 0;
  virtual int GetNoteUpCurrentWeekUnlock() const = 0;
  virtual void SetPlayerName(std::string_view name) = 0;
  virtual std::string GetPlayerName() const = 0;
  /// True when a name other than "Anonymous" is stored.
  virtual bool HasPlayerName() const = 0;
};

class PlayerProfileStorage final : public PrefsKeyValueStore, public IPlayerProfileStorage {
 public:
  static constexpr std::string_view kInUseSuffix = "InUseCharacter";
  static constexpr std::string_view kDefaultStage = "default-map";
  static constexpr std::string_view kDefaultNoteSkin = "default-note";
  static constexpr std::string_view kDefaultCharacter = "default-hero";
  static constexpr std::string_view kDefaultOpponent = "default-op";
  static constexpr std::string_view kDefaultPartner = "default-partner";
  static constexpr std::string_view kPlayerNameKey = "PlayerNameKey";
  static constexpr std::string_view kAnonymous = "Anonymous";

  /// Where the current event id comes from; null restores "always the empty text".
  static void SetEventIdSource(std::function<std::string()> source);
  static std::string CurrentEventId();
  /// Key of the highest unlocked story week: event id + "current-week-unlock".
  static std::string WeekUnlockKey();
  /// Key of the highest unlocked note-up week: "current-week-unlock_" + event id + "note-up".
  static std::string NoteUpWeekUnlockKey();

  std::string GetStageInUse() const override;
  std::string GetNoteSkinInUse() const override;
  std::string GetInUseCharacter() const override;
  bool HasInUseCharacter() const override;
  std::string GetOpponentInUseCharacter() const override;
  bool HasOpponentInUseCharacter() const override;
  std::string GetPartnerInUseCharacter() const override;
  bool HasPartnerInUseCharacter() const override;
  int GetCurrentWeekUnlock() const override;
  void SetCurrentWeekUnlock(int week) override;
  void ClearStageInUse() override;
  void SetNoteUpCurrentWeekUnlock(int week) override;
  int GetNoteUpCurrentWeekUnlock() const override;
  void SetPlayerName(std::string_view name) override;
  std::string GetPlayerName() const override;
  bool HasPlayerName() const override;

 private:
  std::string InUse(std::string_view prefix, std::string_view fallback) const;
};

}  // namespace game
