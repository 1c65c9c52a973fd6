// ImageDownloader: remote pictures and texts into the persistent data folder F, and stored
// files back as text, sprite or picture. Static operations; main thread only.
//
// File names are relative to F (joined as F + "/" + name, except loadImage, whose caller
// supplies the separator); a name that is empty, absolute or holds a ".." segment is refused
// with a log line, and the call answers false, none, "" or onDone(false). Only http and https
// URLs are fetched (the HTTP client itself allows plain http to loopback hosts only).
//
// Downloads: a GET through the platform HTTP client (any non-2xx reply is a failure, replies
// above kMaxReplyBytes too), waited for by a routine started through
// CoroutineLauncher::Launch, so it survives scene changes. The kind says what is stored:
// "image" decodes the picture and stores it re-encoded as PNG; "json" stores the bytes as
// received. Files are written atomically (temp file, fsync, rename): no failure leaves a
// partial file. Without an HTTP client or an engine a download fails at once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/net/HttpOperation.h"

namespace engine::ui {
class RawImage;
}

namespace game {

class ImageDownloader {
 public:
  /// Largest reply accepted (a picture or a chart is far smaller).
  static constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

  /// Stores url's reply at F/name unless a file is already there ("File exists :: " logged,
  /// the file kept). Returns the started request; null when nothing was started (refused
  /// name or URL, no HTTP client).
  static platform::HttpCall download(const std::string& url, const std::string& name, const std::string& kind);
  /// The same, replacing any existing file, and calling onDone once: true when the file was
  /// written, false for a refused name or URL, a request error, an undecodable picture, a
  /// failed write or an unknown kind. `flag` has no effect.
  static platform::HttpCall download(const std::string& url, const std::string& name, const std::string& kind,
                                     std::function<void(bool)> onDone, bool flag);
  /// GETs url and calls onTexture with the decoded picture, or with null when the request or
  /// the decoding fails (so callers can stop waiting). Needs a render system for textures.
  static void LoadImgFromURL(const std::string& url, std::function<void(engine::TexturePtr)> onTexture);

  /// Replaces F/name with text; false (logged) when the name is refused or the write fails.
  static bool writeText(std::string_view name, std::string_view text);
  /// A file exists at F/name.
  static bool isFileExist(std::string_view name);
  /// The whole text of F/name; "" with a log line on any failure.
  static std::string loadText(std::string_view name);
  /// A sprite over the whole decoded picture, pivot at the centre; none for a file that
  /// cannot be read or does not decode (logged), and none without a log line for an empty
  /// file.
  static engine::SpritePtr loadSprite(std::string_view name);
  /// Shows the picture of F + name (no separator added) on the raw image; false when it
  /// cannot be read, is empty or does not decode.
  static bool loadImage(engine::ui::RawImage& image, std::string_view name);

  /// Whether the URL may be fetched: http:// or https:// (any letter case) and not empty
  /// after the scheme.
  static bool IsFetchableUrl(std::string_view url);
};

}  // namespace game
