/*
 * Keeps the player's choices as preference entries whose keys come from a prefix, the current
 * event id or a fixed name. Getters fall back to a default when the entry is missing or holds
 * another type, and the Has methods compare the getter's result with that default. The event id
 * comes from one function shared by all instances, so it must be set before the week methods can
 * reach an event's entries.
 */
#include "frame/storage/PlayerProfileStorage.h"

#include <fmt/format.h>

namespace game {
namespace {

// A static inside the function is built on the first call, so the source can be set even while
// other files' static objects are being initialized.
std::function<std::string()>& EventIdSource() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void PlayerProfileStorage::SetEventIdSource(std::function<std::string()> source) { EventIdSource() = std::move(source); }

std::string PlayerProfileStorage::CurrentEventId() {
  const auto& source = EventIdSource();
  return source ? source() : std::string();
}

// The id is read at every call: when the event changes, reads and writes move to another entry and
// the old week stays under its own key. Id "ev1" gives "ev1current-week-unlock".
std::string PlayerProfileStorage::WeekUnlockKey() { return CurrentEventId() + "current-week-unlock"; }

std::string PlayerProfileStorage::NoteUpWeekUnlockKey() {
  return fmt::format("current-week-unlock_{}note-up", CurrentEventId());
}

// Prefix "MAP-" gives the key "MAP-InUseCharacter"; stage and note skin share the character
// suffix.
std::string PlayerProfileStorage::InUse(std::string_view prefix, std::string_view fallback) const {
  return GetValue<std::string>(fmt::format("{}{}", prefix, kInUseSuffix), std::string(fallback));
}

std::string PlayerProfileStorage::GetStageInUse() const { return InUse("MAP-", kDefaultStage); }
std::string PlayerProfileStorage::GetNoteSkinInUse() const { return InUse("NOTE-", kDefaultNoteSkin); }
std::string PlayerProfileStorage::GetInUseCharacter() const { return InUse("", kDefaultCharacter); }
// A stored default counts as none, since it cannot be told from a missing entry.
bool PlayerProfileStorage::HasInUseCharacter() const { return GetInUseCharacter() != kDefaultCharacter; }
std::string PlayerProfileStorage::GetOpponentInUseCharacter() const { return InUse("OP-", kDefaultOpponent); }
bool PlayerProfileStorage::HasOpponentInUseCharacter() const { return GetOpponentInUseCharacter() != kDefaultOpponent; }
std::string PlayerProfileStorage::GetPartnerInUseCharacter() const { return InUse("PT-", kDefaultPartner); }
bool PlayerProfileStorage::HasPartnerInUseCharacter() const { return GetPartnerInUseCharacter() != kDefaultPartner; }

int PlayerProfileStorage::GetCurrentWeekUnlock() const { return GetValue<int32_t>(WeekUnlockKey(), 0); }
void PlayerProfileStorage::SetCurrentWeekUnlock(int week) { SetValue(WeekUnlockKey(), week); }
// Must build the same key as InUse does for the stage; afterwards GetStageInUse returns the
// default again.
void PlayerProfileStorage::ClearStageInUse() { Delete(fmt::format("MAP-{}", kInUseSuffix)); }
void PlayerProfileStorage::SetNoteUpCurrentWeekUnlock(int week) { SetValue(NoteUpWeekUnlockKey(), week); }
int PlayerProfileStorage::GetNoteUpCurrentWeekUnlock() const { return GetValue<int32_t>(NoteUpWeekUnlockKey(), 0); }

void PlayerProfileStorage::SetPlayerName(std::string_view name) { SetValue(kPlayerNameKey, name); }
std::string PlayerProfileStorage::GetPlayerName() const {
  return GetValue<std::string>(std::string(kPlayerNameKey), std::string(kAnonymous));
}
// A player who enters "Anonymous" as a name counts as unnamed.
bool PlayerProfileStorage::HasPlayerName() const { return GetPlayerName() != kAnonymous; }

}  // namespace game
