// The loading overlay's text while a song pack downloads: "Downloading data...{0}%" with the
// whole percent trunc(progress x 10000) / 100 in integers (0.4567 gives 45). Progress outside
// 0..1 (or not a number) is held to that range.
#pragma once

#include <string>

namespace game {

int PackDownloadPercent(float progress);
std::string PackDownloadText(float progress);

}  // namespace game
