// TextureCache: textures by path, loaded once and shared. A relative path is looked up
// under each root folder in turn (the generated assets, then the source assets, by
// default); an absolute path is used as it is. A texture that cannot be found or decoded
// is replaced by the device's placeholder checker, and its name is logged once.
// Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

class TextureCache {
 public:
  /// Empty `roots`: the default asset folders (see DefaultAssetRoots).
  explicit TextureCache(RenderDevice& device, std::vector<std::filesystem::path> roots = {});

  /// The texture at `path`; never null while the device works (the placeholder stands in
  /// for a missing file, and Get keeps answering it without retrying the disk).
  TexturePtr Get(const std::string& path);
  /// Like Get, but null when the file is missing (the caller has its own fallback).
  TexturePtr Find(const std::string& path);
  /// Puts a texture made at run time under a name, replacing what was there.
  void Put(const std::string& name, TexturePtr texture);
  bool Contains(const std::string& path) const { return entries_.count(path) != 0; }
  /// Where `path` resolves to on disk; empty when nowhere.
  std::filesystem::path Resolve(const std::string& path) const;

  /// Drops textures nobody else holds; returns how many.
  std::size_t ReleaseUnused();
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  /// $TEMPO_CLASH_ASSETS (when set), the generated assets folder, the source assets folder.
  static std::vector<std::filesystem::path> DefaultAssetRoots();

 private:
  RenderDevice& device_;
  std::vector<std::filesystem::path> roots_;
  std::map<std::string, TexturePtr> entries_;
  std::set<std::string> missing_;
};

}  // namespace engine
