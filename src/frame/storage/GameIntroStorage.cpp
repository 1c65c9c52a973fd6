/*
 * Keeps one seen mark per intro url, so an intro whose url changes counts as not yet shown.
 */
#include "frame/storage/GameIntroStorage.h"

namespace game {

std::string GameIntroStorage::ShownKey(std::string_view introUrl) { return "gameintro-" + std::string(introUrl); }
bool GameIntroStorage::WasShown(std::string_view introUrl) const { return GetValue<int32_t>(ShownKey(introUrl), 0) != 0; }
void GameIntroStorage::SetShown(std::string_view introUrl) { SetValue(ShownKey(introUrl), 1); }

}  // namespace game
