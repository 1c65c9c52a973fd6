/*
 * Fetches remote files into the data folder and reads stored ones back as text, sprite or picture.
 * Both download forms meet in StartDownload, which checks the name, the engine and the address
 * before it launches FileRoutine; that routine waits for the reply and lets Store write it.
 * LoadImgFromURL follows the same pattern with TextureRoutine but keeps nothing on disk. Refusals
 * before the launch reach the callback at once, inside the call, while later results arrive from
 * the routine.
 */
#include "songdata/download/ImageDownloader.h"

#include <optional>
#include <span>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/core/DelayedCall.h"
#include "platform/files/Files.h"
#include "songdata/download/DataFolderReader.h"
#include "songdata/download/Fetch.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// F/name, or none after a log line naming the refused name.
std::optional<fs::path> FileOf(std::string_view name, std::string_view who) {
  auto path = DataFolderReader::Game().PathOf(name);
  if (!path) {
    engine::Log().error("{}: refused file name '{}': {}", who, name, path.error());
    return std::nullopt;
  }
  return path.value();
}

std::span<const uint8_t> BytesOf(const std::string& body) {
  // A view over the body without a copy, so the string has to outlive the span.
  return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

/// Writes the reply at path in the way `kind` says; false (logged) on any failure.
bool Store(const std::string& body, const std::string& kind, const fs::path& path) {
  platform::Files files;
  if (kind == "image") {
    // Decoding comes before any write, so a reply that is no picture, such as an error page,
    // leaves an existing file untouched. The file is always written as PNG, so a JPEG reply stored
    // as "a.jpg" holds PNG data.
    auto picture = fetch::DecodePicture(BytesOf(body), path.string());
    if (!picture) {
      engine::Log().error("Download for {}: the reply is not a picture", path.string());
      return false;
    }
    const std::vector<uint8_t> png = picture->EncodePng();
    if (png.empty()) {
      engine::Log().error("Download for {}: the picture cannot be encoded", path.string());
      return false;
    }
    return files.WriteBytes(path, png).ok();  // the write logs its own failure
  }
  // The bytes are stored as they came; whether they parse as JSON is not checked here.
  if (kind == "json") return files.WriteBytes(path, BytesOf(body)).ok();
  engine::Log().error("Download for {}: unknown kind '{}'; nothing is stored", path.string(), kind);
  return false;
}

/// Both file routines: `replace` is the five-argument form (which reports through onDone).
engine::Routine FileRoutine(platform::HttpCall call, std::string url, fs::path path, std::string kind,
                            std::function<void(bool)> onDone, bool replace) {
  // The parameters are taken by value because the routine resumes after StartDownload has
  // returned; references to the caller's strings could be dangling by then. Holding call in the
  // routine also keeps the result read below alive.
  co_await call;
  const platform::HttpResult& result = call->result();
  auto report = [&](bool ok) {
    // The three-argument download passes an empty function, and calling an empty std::function
    // throws.
    if (onDone) onDone(ok);
  };
  if (!result.ok()) {
    engine::Log().error("Download {} failed: {}", url, result.reason);
    report(false);
    co_return;
  }
  std::error_code ec;
  // The test for an existing file comes after the reply has arrived, so the request is sent even
  // when the file is already there. In return, a file that appeared during the download is kept
  // too. The replacing form skips the test.
  if (replace) {
    engine::Log().info("Download 100%, save image to disc ...");
  } else if (fs::exists(path, ec)) {
    engine::Log().info("File exists :: {}", path.string());
    co_return;
  }
  if (!Store(result.body, kind, path)) {
    report(false);
    co_return;
  }
  report(true);
  engine::Log().info("Downloaded finish{}", path.string());
}

platform::HttpCall StartDownload(const std::string& url, const std::string& name, const std::string& kind,
                                 std::function<void(bool)> onDone, bool replace) {
  // Reports the failure before StartDownload returns, so onDone can run inside the caller's own
  // call to download. It refers to onDone by reference and must not be used once onDone has been
  // moved into the routine.
  auto fail = [&]() -> platform::HttpCall {
    if (onDone) onDone(false);
    return nullptr;
  };
  auto path = FileOf(name, "Download");
  if (!path) return fail();
  if (!engine::Engine::Exists()) {
    engine::Log().error("Download {}: no engine to run the download", url);
    return fail();
  }
  platform::HttpCall call = fetch::StartGet(url, ImageDownloader::kMaxReplyBytes, "Download");
  if (!call) return fail();
  // The routine and the caller share the same call: the routine waits on it, and the caller may
  // watch it through the returned handle.
  CoroutineLauncher::Launch(FileRoutine(call, url, *path, kind, std::move(onDone), replace));
  return call;
}

engine::Routine TextureRoutine(platform::HttpCall call, std::string url,
                               std::function<void(engine::TexturePtr)> onTexture) {
  co_await call;
  const platform::HttpResult& result = call->result();
  // Stays null unless the request, the decoding and the texture all succeed. All paths meet at the
  // single callback below, so a waiting caller gets exactly one answer.
  engine::TexturePtr texture;
  if (!result.ok()) {
    engine::Log().error("Load image {} failed: {}", url, result.reason);
  } else if (auto picture = fetch::DecodePicture(BytesOf(result.body), url)) {
    texture = fetch::MakeTexture(*picture, url);
  } else {
    engine::Log().error("Load image {}: the reply is not a picture", url);
  }
  if (onTexture) onTexture(std::move(texture));
}

/// The file's bytes; none (logged, naming `who`) when it cannot be read.
std::optional<platform::Bytes> ReadBytes(const fs::path& path, std::string_view who) {
  auto bytes = platform::Files().ReadBytes(path);
  if (!bytes) {
    engine::Log().warn("{}: {}", who, bytes.error());
    return std::nullopt;
  }
  return std::move(bytes).value();
}

// Compares whole path segments, so "a/../b" is caught while "a..b" passes. A NUL byte is treated
// the same way, since system calls would end the path there and open a different file than the one
// checked.
bool HasParentSegment(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return true;
  for (const auto& part : fs::path(name))
    if (part == "..") return true;
  return false;
}

}  // namespace

bool ImageDownloader::IsFetchableUrl(std::string_view url) { return fetch::IsFetchableUrl(url); }

platform::HttpCall ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind) {
  engine::Log().info("Downloading...");
  // With no callback, the outcome of storing the file shows only in the log; the returned call
  // tells just how the request went.
  return StartDownload(url, name, kind, {}, false);
}

platform::HttpCall ImageDownloader::download(const std::string& url, const std::string& name, const std::string& kind,
                                             std::function<void(bool)> onDone, bool /*flag*/) {
  engine::Log().info("Downloading...");
  engine::Log().info("URL :: {}", url);
  return StartDownload(url, name, kind, std::move(onDone), true);
}

void ImageDownloader::LoadImgFromURL(const std::string& url, std::function<void(engine::TexturePtr)> onTexture) {
  // The engine is asked for first because the routine needs it to run; without one, no request is
  // sent at all.
  platform::HttpCall call = engine::Engine::Exists() ? fetch::StartGet(url, kMaxReplyBytes, "Load image") : nullptr;
  if (!call) {
    if (onTexture) onTexture(nullptr);
    return;
  }
  CoroutineLauncher::Launch(TextureRoutine(call, url, std::move(onTexture)));
}

bool ImageDownloader::writeText(std::string_view name, std::string_view text) {
  auto path = FileOf(name, "writeText");
  if (!path) return false;
  const platform::Status written = platform::Files().WriteText(*path, text);
  if (!written) engine::Log().error("writeText {}: {}", path->string(), written.error());
  return written.ok();
}

bool ImageDownloader::isFileExist(std::string_view name) { return DataFolderReader::Game().Exists(name); }

std::string ImageDownloader::loadText(std::string_view name) {
  auto text = DataFolderReader::Game().ReadText(name);
  if (!text) {
    engine::Log().warn("loadText {}: {}", name, text.error());
    // A failure and an empty file both come back as an empty string; callers that must tell them
    // apart can ask isFileExist first.
    return {};
  }
  return std::move(text).value();
}

engine::SpritePtr ImageDownloader::loadSprite(std::string_view name) {
  auto path = FileOf(name, "loadSprite");
  if (!path) return nullptr;
  auto bytes = ReadBytes(*path, "loadSprite");
  // ReadBytes has already logged an unreadable file, so nothing is added here.
  if (!bytes || bytes->empty()) return nullptr;
  auto picture = fetch::DecodePicture(std::span<const uint8_t>(*bytes), path->string());
  if (!picture) return nullptr;
  engine::TexturePtr texture = fetch::MakeTexture(*picture, path->string());
  if (!texture) return nullptr;
  return engine::Sprite::WholeTexture(texture, {0.5f, 0.5f});
}

bool ImageDownloader::loadImage(engine::ui::RawImage& image, std::string_view name) {
  // PathOf is not used here because names arrive with a leading separator, which it would refuse
  // as absolute. Plain string joining turns folder "/data" and name "/pics/a.png" into
  // "/data/pics/a.png".
  const fs::path folder = DataFolderReader::Game().folder();
  // The caller supplies the separator: F + name. No ".." segment may climb out of F.
  const std::string joined = folder.string() + std::string(name);
  // Checked before any file access, since this path goes around the name check that the other
  // calls get from PathOf.
  if (folder.empty() || name.empty() || HasParentSegment(name)) {
    engine::Log().error("loadImage: refused file name '{}'", name);
    return false;
  }
  auto bytes = ReadBytes(joined, "loadImage");
  if (!bytes || bytes->empty()) return false;
  auto picture = fetch::DecodePicture(std::span<const uint8_t>(*bytes), joined);
  if (!picture) return false;
  engine::TexturePtr texture = fetch::MakeTexture(*picture, joined);
  if (!texture) return false;
  // The image is touched only once the new texture exists, so after any failure it still shows its
  // previous picture.
  image.texture = std::move(texture);
  return true;
}

}  // namespace game
