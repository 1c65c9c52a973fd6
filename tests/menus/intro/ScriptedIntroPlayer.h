// A video player for the intro tests whose readiness, seek, error and length the test sets:
// its preload and play only record what they were handed. It keeps the real player's parts
// (package player and engine player on its object), so the end event can be raised.
#pragma once

#include <string>
#include <vector>

#include "battle/music/video/YoutubePlayer.h"
#include "battle/music/video/YoutubeVideoPlayer.h"

namespace introtest {

class ScriptedIntroPlayer final : public game::YoutubeVideoPlayer {
 public:
  struct Preloaded {
    std::string url;
    int startTime, endTime;
    bool operator==(const Preloaded&) const = default;
  };
  std::vector<Preloaded> preloads;
  int plays = 0;
  double length = 4;

  void Preload() override {
    preloads.push_back({youtubePlayer ? youtubePlayer->youtubeUrl : std::string(), startTime, endTime});
    isYoutubeReadyToStart = false;
    isVideoPlayerSeekComplete = true;
    isYoutubeLoadError = false;
  }
  void Play() override { ++plays; }
  double GetLength() const override { return length; }

  /// The video is open; its first seek has landed when `sought`.
  void Ready(bool sought = true) {
    isYoutubeReadyToStart = true;
    isVideoPlayerSeekComplete = sought;
  }
  /// What the real player does on a load error: every flag set.
  void Error() { isYoutubeReadyToStart = isVideoPlayerSeekComplete = isYoutubeLoadError = true; }
  /// The engine player reached the video's end.
  void End() { videoPlayer->player.onEndReached().Invoke(); }
};

}  // namespace introtest
