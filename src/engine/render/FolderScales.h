// FolderScales: the scale pictures load at, by the folder they are under ("chars/" at 0.75) or
// by their own path ("ui/loading.png"): a picture never drawn larger than a share of its size
// needs no more pixels than that. A relative path takes the scale of the longest folder or path
// named that starts it; every other picture loads whole. A value type: the texture cache keeps one, and decodes started before the cache
// exists (EarlyPictures) take a copy. Thread-safe to read.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class FolderScales {
 public:
  /// Pictures under `folder` (or the picture of that path) load at `scale` (clamped to 0.05..1;
  /// 1 loads them whole).
  void Set(const std::string& folder, float scale);
  /// The scale `path` loads at (1 when no folder named holds it).
  float For(const std::string& path) const;
  bool empty() const { return scales_.empty(); }

 private:
  std::vector<std::pair<std::string, float>> scales_;  // folder, scale
};

}  // namespace engine
