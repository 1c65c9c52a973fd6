// The home screen's intro videos: GameIntroData is one video (its address with the part to
// play), GameIntroDataConfig the list in play order, read from a JSON data file of the
// resource folder:
//
//   {"listGameIntroData": [{"url": "Video/title_intro.mp4", "startTime": 0, "endTime": 0}, ...]}
//
// `url` is what the video package plays (a resource path, an absolute file or an https
// address) and the key of the intro's seen flag. Times are whole seconds; endTime 0 plays to
// the video's end.
//
// Reading never fails: a missing or unreadable file, or a text that is not such an object,
// gives an empty list and one log line naming the file; an entry that is not an object or has
// an empty address is dropped (it could never be marked seen) with a line naming it; a time
// that is missing, not a whole number or negative counts as 0.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameIntroData {
  std::string url;
  int startTime = 0;
  int endTime = 0;
};

struct GameIntroDataConfig {
  /// The data file under the resource folder.
  static constexpr std::string_view kResourcePath = "Data/GameIntroDataConfig.json";

  std::vector<GameIntroData> listGameIntroData;

  /// The config of `text`; `where` names it in the log lines.
  static GameIntroDataConfig Parse(std::string_view text, std::string_view where);
  static GameIntroDataConfig Load(const std::filesystem::path& path);
};

}  // namespace game
