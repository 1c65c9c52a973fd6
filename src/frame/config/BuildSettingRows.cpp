/*
 * Ties settings keys to GameConfig strings through a table of pointers, so another string setting
 * needs one more row and no change to the loop.
 */
#include "frame/config/GameConfig.h"

#include "platform/net/BuildSettings.h"

namespace game {

namespace {
using G = GameConfig;
const BuildSettingRow kRows[] = {
    {"links.chatServer", &G::chatServerLink},           // CSDISU
    {"links.socialPage", &G::socialPageLink},           // CSFBU
    {"links.shortVideoPage", &G::shortVideoPageLink},   // CSTTU
    {"links.videoChannel", &G::videoChannelLink},       // CSYTU
    {"links.privacyPolicy", &G::privacyPolicyLink},     // POLICYURL
    {"links.storePage", &G::storePageUrl},              // fixed in the build
    {"characters.defaultUnlocked", &G::defaultUnlockedCharacters},  // UNLOCKCID
};
}  // namespace

std::span<const BuildSettingRow> BuildSettingRows() { return kRows; }

void ApplyBuildSettings(const platform::BuildSettings& settings) {
  // Empty means not given, so a setting cannot blank a field: defaultUnlockedCharacters stays
  // "rico,pim,vela" until a non-empty value replaces it.
  for (const BuildSettingRow& row : kRows)
    if (std::string value = settings.Get(row.settingsKey); !value.empty()) *row.value = std::move(value);
}

}  // namespace game
