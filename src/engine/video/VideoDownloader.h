// How an online video reaches the player: the player asks a VideoDownloader for a URL and
// polls the VideoDownload it gets back once a frame until it is done. HttpVideoDownloader is
// the real one (the platform HTTP client, into the cache folder); tests can hand the player
// any other.
//
// Threads: main thread only.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct VideoDownload {
  bool done = false;
  /// Meaningful once done: the file is complete at `file`.
  bool ok = false;
  /// 0..1 while running (1 when done).
  double progress = 0;
  std::filesystem::path file;
  /// Short reason of a failure, safe to log.
  std::string error;
  /// Whatever the downloader keeps running for this download (dropped with it).
  std::shared_ptr<void> keepAlive;
};
using VideoDownloadPtr = std::shared_ptr<VideoDownload>;

class VideoDownloader {
 public:
  virtual ~VideoDownloader() = default;
  /// Starts fetching `url`; never null. A failure shows as done && !ok (at once or later).
  virtual VideoDownloadPtr Fetch(const std::string& url) = 0;
};

/// True for http:// and https:// addresses (the player downloads those first).
bool IsOnlineVideo(const std::string& address);

}  // namespace engine
