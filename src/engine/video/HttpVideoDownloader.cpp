/*
 * Maps each video URL to a fixed file name in the cache folder and fetches it only when no
 * non-empty file is there. Fetch returns a shared VideoDownload at once: already finished for a
 * cached file, otherwise completed later by the HTTP client's callback.
 */
#include "engine/video/HttpVideoDownloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/net/HttpClient.h"

namespace engine {
namespace {

// FNV-1a: the same name for the same URL on every run and build.
uint64_t StableHash(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// ".mp4" / ".webm" ... from the URL's path; ".mp4" when it names none we know.
std::string Extension(const std::string& url) {
  // The query and fragment go first, so "/v/clip.WEBM?t=5" gives ".webm". A dot before the last
  // slash belongs to a folder or host and does not count, and an ending outside the list below
  // becomes ".mp4".
  std::string path = url.substr(0, url.find_first_of("?#"));
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ".mp4";
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* known : {".mp4", ".webm", ".mkv", ".mov", ".m4v", ".ogv"})
    if (ext == known) return ext;
  return ".mp4";
}

}  // namespace

bool IsOnlineVideo(const std::string& address) {
  auto starts = [&](std::string_view p) {
    return address.size() >= p.size() &&
           std::equal(p.begin(), p.end(), address.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return starts("http://") || starts("https://");
}

HttpVideoDownloader::HttpVideoDownloader(platform::HttpClient& client, std::filesystem::path cacheFolder,
                                         std::size_t maxVideoBytes)
    : client_(client), folder_(std::move(cacheFolder)), maxBytes_(maxVideoBytes) {}

std::filesystem::path HttpVideoDownloader::CachePath(const std::string& url) const {
  // The hash covers the whole URL, query included, so addresses that differ only in their query
  // get different names. It is padded to 16 hex digits.
  return folder_ / fmt::format("video-{:016x}{}", StableHash(url), Extension(url));
}

VideoDownloadPtr HttpVideoDownloader::Fetch(const std::string& url) {
  auto download = std::make_shared<VideoDownload>();
  const auto path = CachePath(url);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0) {
    download->done = download->ok = true;
    download->progress = 1;
    download->file = path;
    return download;
  }
  std::filesystem::create_directories(folder_, ec);
  // The download holds the request through keepAlive, so a strong capture in the callback could
  // make the two keep each other alive. If all owners have let go by the time the reply comes, the
  // callback does nothing.
  std::weak_ptr<VideoDownload> weak = download;
  platform::HttpRequest request;
  request.url = url;
  request.reply = platform::ReplyKind::File;
  request.file = path;
  request.limits = platform::HttpLimits::Download();
  // Must follow the assignment above, which replaces the whole set of limits.
  request.limits.maxBodyBytes = maxBytes_;
  download->keepAlive = client_.Start(std::move(request), [weak](const platform::HttpResult& r) {
    auto d = weak.lock();
    if (!d) return;
    d->done = true;
    d->ok = r.ok();
    d->progress = 1;
    d->file = r.file;
    d->error = r.ok() ? std::string() : (r.reason.empty() ? std::string(platform::ToString(r.error)) : r.reason);
  });
  return download;
}

}  // namespace engine
