/*
 * Puts a picture on a raw image, coming either from a url or from a file cached by an earlier
 * download. The cache path is checked once, in LoadFromUrl, and from there on an empty localPath
 * means "do not cache". A public load call stops the routine held in routine_ and starts either
 * the download or the local one. Both end in Show, and the local routine falls back to the
 * download routine when its file cannot be used.
 */
#include "songdata/download/ImageLoader.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/storage/IFileStorage.h"
#include "frame/storage/StorageHub.h"
#include "songdata/download/DataFolderReader.h"
#include "songdata/download/Fetch.h"
#include "songdata/download/ImageDownloader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

}  // namespace

void ImageLoader::Awake() {
  if (!rawImage) rawImage = gameObject().GetComponent<engine::ui::RawImage>();
}

// The comparison works on normalized path text, so the file need not exist yet. With the folder
// /data/g, /data/g/a/../b.png becomes "b.png" and passes, while /data/g/../x.png becomes
// "../x.png" and is refused. The folder itself gives "." and is refused too.
bool ImageLoader::IsAllowedCachePath(const std::string& localPath) {
  const fs::path folder = DataFolderReader::Game().folder();
  const fs::path path = fs::path(localPath).lexically_normal();
  // An unset data folder leaves this empty, which the next line counts as outside.
  const fs::path relative = folder.empty() ? fs::path() : path.lexically_relative(folder.lexically_normal());
  const bool inside = path.is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".";
  if (!inside) engine::Log().error("ImageLoader: cache path {} is outside the data folder; not cached", localPath);
  return inside;
}

void ImageLoader::LoadFromUrl(const std::string& url, const std::string& localPath) {
  // Set before a routine starts, because both routines reach the storage through this member.
  fileStorage = &StorageHub::Instance().GetFileStorage();
  if (url.empty()) {
    Hide();
    return;
  }
  const bool cache = !localPath.empty() && IsAllowedCachePath(localPath);
  // An earlier load still waiting for its reply would otherwise show its picture over the newer
  // one.
  StopRoutine(routine_);
  if (cache && fileStorage->Exists(localPath)) {
    routine_ = StartRoutine(LoadLocalRoutine(localPath, url));
  } else {
    routine_ = StartRoutine(DownloadRoutine(url, cache ? localPath : std::string()));
  }
}

// Needs no fileStorage: the empty path makes DownloadRoutine skip its write.
void ImageLoader::LoadFromUrlWithoutCache(const std::string& url) {
  StopRoutine(routine_);
  routine_ = StartRoutine(DownloadRoutine(url, ""));
}

void ImageLoader::SetBackgroundColor(float r, float g, float b, float a) {
  if (engine::ui::RawImage* image = rawImage.get()) image->SetColor({r, g, b, a});
}

void ImageLoader::Hide() { gameObject().SetActive(false); }

// The texture is made before anything changes, so a false return leaves the object as it was and
// the caller decides whether to hide it.
bool ImageLoader::Show(const engine::Image& picture, const std::string& name) {
  engine::ui::RawImage* image = rawImage.get();
  engine::TexturePtr texture = fetch::MakeTexture(picture, name);
  if (!image || !texture) return false;
  gameObject().SetActive(true);
  image->texture = std::move(texture);
  return true;
}

// The strings are taken by value because the routine outlives the call that started it, and
// references could dangle across the co_await.
engine::Routine ImageLoader::DownloadRoutine(std::string url, std::string localPath) {
  platform::HttpCall call = fetch::StartGet(url, ImageDownloader::kMaxReplyBytes, "ImageLoader");
  if (!call) {
    Hide();
    co_return;
  }
  co_await call;
  const platform::HttpResult& result = call->result();
  if (!result.ok()) {
    engine::Log().warn("ImageLoader: {} failed: {}", url, result.reason);
    Hide();
    co_return;
  }
  auto picture = fetch::DecodePicture(result.body, url);
  if (!picture) {
    engine::Log().warn("ImageLoader: {} is not a picture", url);
    Hide();
    co_return;
  }
  engine::Log().info("Download {} succes", url);
  if (!Show(*picture, url)) {
    Hide();
    co_return;
  }
  // Reached after the picture was shown, so bytes that failed to decode are not stored. The reply
  // is written as received, without encoding it again.
  if (!localPath.empty() && fileStorage) {
    const auto* data = reinterpret_cast<const uint8_t*>(result.body.data());
    fileStorage->WriteBytes(localPath, std::span<const uint8_t>(data, result.body.size()));  // logs a failure
  }
}

engine::Routine ImageLoader::LoadLocalRoutine(std::string localPath, std::string url) {
  engine::Log().info("LOAD FROM LOCAL: {}", localPath);
  // A missing storage or a failed read leaves bytes empty and ends on the same path as a file that
  // does not decode.
  std::optional<std::vector<uint8_t>> bytes = fileStorage ? fileStorage->ReadBytes(localPath) : std::nullopt;
  std::optional<engine::Image> picture;
  if (bytes) picture = fetch::DecodePicture(std::span<const uint8_t>(*bytes), localPath);
  if (picture && Show(*picture, localPath)) co_return;
  engine::Log().warn("ImageLoader: cached picture {} is broken; fetching it again", localPath);
  // Deleted before the new request, so that if the download fails too, the next LoadFromUrl does
  // not find the broken file again.
  if (fileStorage) fileStorage->Delete(localPath);
  if (url.empty()) {
    Hide();
    co_return;
  }
  engine::Routine again = DownloadRoutine(url, localPath);
  co_await std::move(again);
}

}  // namespace game
