// HttpVideoDownloader: online videos fetched with the platform HTTP client into a cache
// folder, one file per URL ("video-<hash>.<ext>"). A URL already in the cache is used at once
// without a request. Downloads are atomic (a failure leaves no partial file), use the
// client's download limits with a size cap of their own for one video (a larger body, be it
// announced or streamed, fails as "too large"), and the usual rules (https; plain http to
// loopback only).
// The HTTP client reports no byte counts, so progress goes from 0 to 1 when the file is in.
//
// Threads: main thread only; the HTTP client must be polled (HttpClient::AttachTo or Poll).
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/video/VideoDownloader.h"

namespace platform { class HttpClient; }

namespace engine {

class HttpVideoDownloader : public VideoDownloader {
 public:
  /// The largest video taken by default: room for a few minutes of a music video, while a
  /// song-length clip of ours is a few MiB.
  static constexpr std::size_t kDefaultMaxVideoBytes = std::size_t{64} << 20;

  /// `client` must outlive the downloads; `cacheFolder` is created when missing.
  HttpVideoDownloader(platform::HttpClient& client, std::filesystem::path cacheFolder,
                      std::size_t maxVideoBytes = kDefaultMaxVideoBytes);
  VideoDownloadPtr Fetch(const std::string& url) override;
  /// Where `url` is (or would be) cached.
  std::filesystem::path CachePath(const std::string& url) const;
  std::size_t maxVideoBytes() const { return maxBytes_; }

 private:
  platform::HttpClient& client_;
  std::filesystem::path folder_;
  std::size_t maxBytes_;
};

}  // namespace engine
