/*
 * Copies the best score between its field and the preferences, overwriting without comparing.
 */
#include "frame/storage/SavingHandler.h"

#include "platform/prefs/Prefs.h"

namespace game {

void SavingHandler::LoadData() { bestScore = platform::Prefs().GetInt(kBestScoreKey, 0); }

void SavingHandler::SaveData() const { platform::Prefs().SetInt(kBestScoreKey, bestScore); }

}  // namespace game
