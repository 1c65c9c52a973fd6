/*
 * Maps each banner id to its own click mark, while the collection text sits under one fixed key,
 * so each SaveCache replaces the text before it.
 */
#include "frame/storage/AdsBannerStorage.h"

namespace game {

std::string AdsBannerStorage::ClickedKey(std::string_view bannerId) { return "BannerClickedKey_" + std::string(bannerId); }
void AdsBannerStorage::MarkClicked(std::string_view bannerId) { SetValue(ClickedKey(bannerId), 1); }
// Any stored value above 0 counts as clicked; an unset key reads as 0.
bool AdsBannerStorage::IsClicked(std::string_view bannerId) const { return GetValue<int32_t>(ClickedKey(bannerId), 0) > 0; }
void AdsBannerStorage::SaveCache(std::string_view collectionJson) { SetValue(kCacheKey, collectionJson); }
std::string AdsBannerStorage::LoadCache() const { return GetValue<std::string>(kCacheKey, ""); }

}  // namespace game
