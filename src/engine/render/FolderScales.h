// FolderScales: the scale pictures load at, by the folder they are under ("chars/" at 0.75) or
// by their own path ("ui/loading.png"): a picture never drawn larger than a share of its size
// needs no more pixels than that. A relative path takes the scale of the longest folder or path
// named that starts it; every other picture loads whole.
//
// A picture may be drawn much smaller in one use than in another (a character's sheet behind
// the stage as a background dancer, in front of it as a singer): a texture name may carry the
// use after the path, "chars/mossy.png#dressing" (UseName), and a scale set for that use applies
// to it before the folder's own. A name without a use, or whose use has no scale for its folder,
// takes the folder's.
//
// A value type: the texture cache keeps one, and decodes started before the cache exists
// (EarlyPictures) take a copy. Thread-safe to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texture name of `path` drawn in `use` ("<path>#<use>"; `path` itself for no use).
std::string UseName(std::string_view path, std::string_view use);
/// The path and the use of a texture name (an empty use when it names none).
struct NamedUse {
  std::string_view path, use;
};
NamedUse SplitUse(std::string_view name);

class FolderScales {
 public:
  /// Pictures under `folder` (or the picture of that path) load at `scale` (clamped to 0.05..1;
  /// 1 loads them whole), or only those named for `use` when it is not empty.
  void Set(const std::string& folder, float scale, const std::string& use = {});
  /// The scale the picture named `name` (a path, with its use or not) loads at (1 when no
  /// folder named holds it).
  float For(std::string_view name) const;
  bool empty() const { return scales_.empty(); }

 private:
  struct Entry {
    std::string folder, use;
    float scale = 1;
  };
  /// The scale of the longest folder of `use` that holds `path`; none when no folder does.
  const Entry* Longest(std::string_view path, std::string_view use) const;
  std::vector<Entry> scales_;
};

}  // namespace engine
