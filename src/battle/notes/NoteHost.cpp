/*
 * Supplies the default medium haptic pulse, which a host may override.
 */
#include "battle/notes/NoteHost.h"

#include "frame/settings/HapticFeedback.h"

namespace game {

void NoteHost::HapticMedium() { HapticFeedback::Play(platform::HapticKind::Medium); }

}  // namespace game
