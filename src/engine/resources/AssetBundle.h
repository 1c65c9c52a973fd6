// AssetBundle: a set of assets opened together and closed together. On disk a bundle is a
// folder holding "bundle.json", or a manifest file of that form anywhere (its folder holds
// the files):
//
//   {"name": "week3",
//    "assets": [{"name": "maps/song-a", "file": "maps/song-a.json", "type": "template"},
//               {"name": "ui/star", "file": "ui/star.png"}]}
//
// Asset names keep the manifest's order. "type" is "template" (a JSON description turned into
// a builder by TemplateKinds), "text" or "sprite" (PNG or JPEG, the whole picture, pivot at
// the centre, 100 pixels a unit); without it a .png/.jpg/.jpeg file is a sprite and anything
// else a text. A file may not leave the bundle's folder.
//
// What a bundle loads is kept until Unload, which closes the bundle: its own copies go and
// later loads fail. Sprites, textures and templates handed out earlier stay valid for their
// holders (shared ownership), so a copy already on stage keeps what it draws with.
//
// Failures (a missing or corrupt manifest, an unknown name, an unreadable file, a picture that
// does not decode, no renderer for a sprite) give null or none with one log line naming the
// bundle and the asset. Main thread only; the async forms finish on a later frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine {

class TemplateKinds;

enum class BundleAssetType { Template, Text, Sprite };

struct BundleAsset {
  std::string name;
  std::string file;  // relative to the bundle's folder
  BundleAssetType type = BundleAssetType::Text;
};

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  /// Opens the bundle at `path` (a folder with "bundle.json", or a manifest file). Null, with
  /// the reason logged and put in `error` when given, when it will not open. `kinds` null:
  /// TemplateKinds::Shared().
  static AssetBundlePtr Open(const std::filesystem::path& path, std::string* error = nullptr,
                             const TemplateKinds* kinds = nullptr);
  /// The same on a later frame; the result is null when it did not open.
  static AsyncLoadPtr<AssetBundlePtr> OpenAsync(std::filesystem::path path);

  AssetBundle(std::string name, std::filesystem::path folder, std::vector<BundleAsset> assets,
              const TemplateKinds* kinds = nullptr);

  const std::string& name() const { return name_; }
  const std::filesystem::path& folder() const { return folder_; }
  /// Every asset name, in manifest order (empty once closed).
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& assetName) const { return Find(assetName) != nullptr; }
  const BundleAsset* Find(const std::string& assetName) const;

  /// The named template; null when absent, not a template, or its description is bad.
  ObjectTemplatePtr LoadTemplate(const std::string& assetName);
  /// The named asset's text (any type's file, as bytes); none when absent or unreadable.
  std::optional<std::string> LoadText(const std::string& assetName);
  /// The named sprite; null when absent, not a picture, or no renderer runs.
  SpritePtr LoadSprite(const std::string& assetName);

  /// The async forms hold the bundle weakly: one destroyed meanwhile gives null / none.
  AsyncLoadPtr<ObjectTemplatePtr> LoadTemplateAsync(const std::string& assetName);
  AsyncLoadPtr<std::optional<std::string>> LoadTextAsync(const std::string& assetName);
  AsyncLoadPtr<SpritePtr> LoadSpriteAsync(const std::string& assetName);

  /// The bytes of a file of the bundle (relative path, kept inside the folder); none when it
  /// cannot be read. For template kinds that read their own files.
  std::optional<std::string> ReadFile(const std::string& relativePath) const;

  /// Closes the bundle together with what it loaded (see the top). Harmless twice.
  void Unload();
  bool isOpen() const { return open_; }

 private:
  std::string name_;
  std::filesystem::path folder_;
  std::vector<BundleAsset> assets_;
  const TemplateKinds* kinds_;
  bool open_ = true;
  std::map<std::string, ObjectTemplatePtr> templates_;
  std::map<std::string, SpritePtr> sprites_;
};

/// Reads a bundle manifest's text; the bundle opened over `folder`, or null with `error` set.
AssetBundlePtr ParseBundleManifest(std::string_view text, const std::filesystem::path& folder, std::string& error,
                                   const TemplateKinds* kinds = nullptr);

}  // namespace engine
