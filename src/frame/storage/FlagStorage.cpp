/*
 * Adds a fixed suffix to the caller's key, and both setter and getter use it.
 */
#include "frame/storage/FlagStorage.h"

namespace game {

std::string FlagStorage::FlagKey(std::string_view key) { return std::string(key) + "-hard-mode-unlock"; }
void FlagStorage::SetFlag(std::string_view key, bool on) { SetFlagValue(FlagKey(key), on); }
bool FlagStorage::GetFlag(std::string_view key) const { return IsOne(FlagKey(key)); }

}  // namespace game
