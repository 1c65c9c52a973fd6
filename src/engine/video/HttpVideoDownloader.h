// HttpVideoDownloader: online videos fetched with the platform HTTP client into a cache
// folder, one file per URL ("video-<hash>.<ext>"). A URL already in the cache is used at once
// without a request. Downloads are atomic (a failure leaves no partial file), use the
// client's download limits, and the usual rules (https; plain http to loopback only).
// The HTTP client reports no byte counts, so progress goes from 0 to 1 when the file is in.
//
// Threads: main thread only; the HTTP client must be polled (HttpClient::AttachTo or Poll).
#pragma once
#include <filesystem>
#include <string>

#include "engine/video/VideoDownloader.h"

namespace platform { class HttpClient; }

namespace engine {

class HttpVideoDownloader : public VideoDownloader {
 public:
  /// `client` must outlive the downloads; `cacheFolder` is created when missing.
  HttpVideoDownloader(platform::HttpClient& client, std::filesystem::path cacheFolder);
  VideoDownloadPtr Fetch(const std::string& url) override;
  /// Where `url` is (or would be) cached.
  std::filesystem::path CachePath(const std::string& url) const;

 private:
  platform::HttpClient& client_;
  std::filesystem::path folder_;
};

}  // namespace engine
