// ImageLoader: shows a remote picture in the raw image of its object, optionally cached in a
// file (a full path inside the data folder) through the storage hub's file storage.
//
//  - LoadFromUrl(url, cache): an empty url hides the object and sends nothing; a cache file
//    that exists is shown without a request (it is never refreshed); else the picture is
//    downloaded, shown and written to the cache.
//  - Only a 2xx reply whose bytes decode as a picture is shown and cached; any other outcome
//    (an error status, a connection error, bytes that are not a picture, no HTTP client)
//    hides the object and caches nothing. A cache file that no longer decodes is deleted and
//    the picture fetched again, once.
//  - A cache path outside the data folder is refused with a log line: the picture is then
//    shown without caching.
// The routines run on this component and stop with it. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class IFileStorage;

class ImageLoader : public engine::Component {
 public:
  /// The raw image that shows the picture; the object's own when not set.
  engine::Handle<engine::ui::RawImage> rawImage;
  /// Taken from the storage hub at every LoadFromUrl.
  IFileStorage* fileStorage = nullptr;

  void Awake() override;

  void LoadFromUrl(const std::string& url, const std::string& localPath);
  void LoadFromUrlWithoutCache(const std::string& url);
  void SetBackgroundColor(float r, float g, float b, float a);

  /// Downloads url and shows it; writes the bytes to localPath when it is not empty.
  engine::Routine DownloadRoutine(std::string url, std::string localPath);
  /// Shows the cached picture; a file that does not decode is deleted and url fetched again.
  engine::Routine LoadLocalRoutine(std::string localPath, std::string url);

 private:
  /// True when the cache path lies inside the data folder (else logged).
  static bool IsAllowedCachePath(const std::string& localPath);
  void Hide();
  /// Shows the picture; false when no texture could be made.
  bool Show(const engine::Image& picture, const std::string& name);
  engine::RoutineHandle routine_;
};

}  // namespace game
