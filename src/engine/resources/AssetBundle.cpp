/*
 * Turns a JSON manifest into a bundle of named assets and serves templates, texts and sprites from
 * its folder. Opening reads the manifest and checks its entries before a bundle is made, so one
 * bad entry means no bundle. A load finds its name in the asset list, reads the file through the
 * same path check that parsing uses, and builds the result. Finished templates and sprites are
 * kept by name until the bundle is unloaded, while texts are read again on each call. The async
 * loads run the plain ones and hold the bundle weakly.
 */
#include "engine/resources/AssetBundle.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/TemplateKinds.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Judges the path by its text alone, without touching the disk. A ".." is refused even where it
// would cancel out: "a/../b.png" fails, "a/b.png" passes.
bool StaysInside(const std::string& relative) {
  if (relative.empty()) return false;
  const fs::path p(relative);
  // On Windows "C:x" and "/x" are not absolute, yet joining either to the folder would drop some
  // or all of it, hence the two root checks.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// A known "type" wins over the extension, and an unknown one falls through to it: "Hero.PNG"
// becomes a sprite, "notes.md" a text. A template is never inferred, so a ".json" file without its
// type is a text.
BundleAssetType TypeOf(const nlohmann::json& entry, const std::string& file) {
  const std::string type = entry.value("type", std::string{});
  if (type == "template") return BundleAssetType::Template;
  if (type == "sprite") return BundleAssetType::Sprite;
  if (type == "text") return BundleAssetType::Text;
  std::string ext = fs::path(file).extension().string();
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg" ? BundleAssetType::Sprite : BundleAssetType::Text;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  // A bundle may sit in the data folder (a downloaded pack): a folder or FIFO in a file's
  // place must give none, not hang at the open or throw from the stream's read.
  std::error_code ec;
  // With the error code a failed lookup gives false instead of throwing, so a missing file also
  // ends here.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string, which callers can tell from no value.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

AssetBundlePtr ParseBundleManifest(std::string_view text, const fs::path& folder, std::string& error,
                                   const TemplateKinds* kinds) {
  // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
  // next.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "the manifest is not a JSON object";
    return nullptr;
  }
  const auto list = j.find("assets");
  if (list == j.end() || !list->is_array()) {
    error = "the manifest has no \"assets\" list";
    return nullptr;
  }
  std::vector<BundleAsset> assets;
  for (const auto& e : *list) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
        !e["file"].is_string()) {
      error = "an asset entry lacks its \"name\" or \"file\" text";
      return nullptr;
    }
    BundleAsset a{e["name"].get<std::string>(), e["file"].get<std::string>(), {}};
    if (a.name.empty() || !StaysInside(a.file)) {
      error = "asset \"" + a.name + "\" has an empty name or a file outside the bundle";
      return nullptr;
    }
    // Find stops at the first match, so a second entry of the same name could never be reached.
    // Two names may share one file.
    for (const auto& known : assets)
      if (known.name == a.name) {
        error = "asset \"" + a.name + "\" is listed twice";
        return nullptr;
      }
    a.type = TypeOf(e, a.file);
    assets.push_back(std::move(a));
  }
  std::string name = j.value("name", std::string{});
  // An unnamed bundle in "packs/summer" is called "summer".
  if (name.empty()) name = folder.filename().string();
  return std::make_shared<AssetBundle>(std::move(name), folder, std::move(assets), kinds);
}

// Takes a folder or the manifest itself: "packs/summer" reads "packs/summer/bundle.json", while
// "packs/summer/list.json" is read as it is, with "packs/summer" as the folder. The caller's error
// text is written only on failure.
AssetBundlePtr AssetBundle::Open(const fs::path& path, std::string* error, const TemplateKinds* kinds) {
  std::error_code ec;
  const bool isFolder = fs::is_directory(path, ec);
  const fs::path manifest = isFolder ? path / "bundle.json" : path;
  const fs::path folder = isFolder ? path : path.parent_path();
  std::string reason;
  AssetBundlePtr bundle;
  if (path.empty()) {
    reason = "no path";
  } else if (auto text = ReadWhole(manifest); !text) {
    reason = "cannot read " + manifest.string();
  } else {
    bundle = ParseBundleManifest(*text, folder, reason, kinds);
  }
  if (!bundle) {
    Log().error("asset bundle '{}' did not open: {}", path.string(), reason);
    if (error) *error = reason;
  }
  return bundle;
}

AsyncLoadPtr<AssetBundlePtr> AssetBundle::OpenAsync(fs::path path) {
  return StartAsyncLoad<AssetBundlePtr>([path = std::move(path)] { return Open(path); });
}

// Only the pointer to the kinds is kept, and LoadTemplate uses it later, so the table must outlive
// the bundle.
AssetBundle::AssetBundle(std::string name, fs::path folder, std::vector<BundleAsset> assets,
                         const TemplateKinds* kinds)
    : name_(std::move(name)), folder_(std::move(folder)), assets_(std::move(assets)), kinds_(kinds) {}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!open_) return names;
  names.reserve(assets_.size());
  for (const auto& a : assets_) names.push_back(a.name);
  return names;
}

// The pointer leads into the bundle's own list, so it must not outlive the bundle.
const BundleAsset* AssetBundle::Find(const std::string& assetName) const {
  if (!open_) return nullptr;
  for (const auto& a : assets_)
    if (a.name == assetName) return &a;
  return nullptr;
}

// Checks the path again because one passed in here need not have come from the manifest.
std::optional<std::string> AssetBundle::ReadFile(const std::string& relativePath) const {
  if (!open_ || !StaysInside(relativePath)) return std::nullopt;
  return ReadWhole(folder_ / relativePath);
}

ObjectTemplatePtr AssetBundle::LoadTemplate(const std::string& assetName) {
  // Answers before the open check in Find, which is sound only because Unload empties this map.
  if (auto it = templates_.find(assetName); it != templates_.end()) return it->second;
  const BundleAsset* asset = Find(assetName);
  if (!asset || asset->type != BundleAssetType::Template) {
    Log().error("bundle '{}': no template '{}'{}", name_, assetName, open_ ? "" : " (closed)");
    return nullptr;
  }
  const auto text = ReadFile(asset->file);
  const auto description = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  std::string error = text ? "" : "cannot read " + asset->file;
  // An unreadable file, bad JSON and a refused build all leave the builder empty, so one test
  // below covers the three. Failures are not stored, so the next call tries again.
  ObjectTemplate::Builder builder;
  if (text && description.is_discarded()) error = asset->file + " is not JSON";
  else if (text) builder = (kinds_ ? *kinds_ : TemplateKinds::Shared()).Build(description, *this, error);
  if (!builder) {
    Log().error("bundle '{}': template '{}' is unusable: {}", name_, assetName, error);
    return nullptr;
  }
  auto made = std::make_shared<const ObjectTemplate>(assetName, std::move(builder));
  templates_[assetName] = made;
  return made;
}

// The asset's type is not checked: naming a template or sprite returns its file's raw bytes.
std::optional<std::string> AssetBundle::LoadText(const std::string& assetName) {
  const BundleAsset* asset = Find(assetName);
  auto text = asset ? ReadFile(asset->file) : std::nullopt;
  if (!text) Log().error("bundle '{}': no readable asset '{}'", name_, assetName);
  return text;
}

SpritePtr AssetBundle::LoadSprite(const std::string& assetName) {
  if (auto it = sprites_.find(assetName); it != sprites_.end()) return it->second;
  const BundleAsset* asset = Find(assetName);
  std::string error;
  SpritePtr sprite;
  if (!asset || asset->type != BundleAssetType::Sprite) {
    error = open_ ? "no such sprite" : "the bundle is closed";
  } else if (!RenderSystem::Exists()) {
    error = "no renderer";
  } else if (auto bytes = ReadFile(asset->file); !bytes) {
    error = "cannot read " + asset->file;
  } else {
    // The bytes read in the condition above are still in scope in this branch; the span only
    // borrows them.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    // Through the cache: a picture the game also has as a loose file is one texture, loaded at
    // the scale of the loose file's folder.
    TextureCache& textures = RenderSystem::Get().textures();
    auto texture = textures.FromBytes(std::span(data, bytes->size()), name_ + "/" + assetName, textures.ScaleFor(assetName));
    if (texture) sprite = Sprite::WholeTexture(std::move(texture));
    else error = asset->file + " does not decode";
  }
  if (!sprite) {
    Log().error("bundle '{}': sprite '{}' did not load: {}", name_, assetName, error);
    return nullptr;
  }
  sprites_[assetName] = sprite;
  return sprite;
}

AsyncLoadPtr<ObjectTemplatePtr> AssetBundle::LoadTemplateAsync(const std::string& assetName) {
  // The weak pointer lets the bundle die before the load runs, which then gives null without a log
  // line. Once locked, the bundle stays alive until the load ends. This works only for a bundle
  // owned by a shared pointer.
  return StartAsyncLoad<ObjectTemplatePtr>([self = weak_from_this(), assetName]() -> ObjectTemplatePtr {
    auto bundle = self.lock();
    if (!bundle) return {};
    return bundle->LoadTemplate(assetName);
  });
}

AsyncLoadPtr<std::optional<std::string>> AssetBundle::LoadTextAsync(const std::string& assetName) {
  return StartAsyncLoad<std::optional<std::string>>([self = weak_from_this(), assetName]() -> std::optional<std::string> {
    auto bundle = self.lock();
    if (!bundle) return {};
    return bundle->LoadText(assetName);
  });
}

AsyncLoadPtr<SpritePtr> AssetBundle::LoadSpriteAsync(const std::string& assetName) {
  return StartAsyncLoad<SpritePtr>([self = weak_from_this(), assetName]() -> SpritePtr {
    auto bundle = self.lock();
    if (!bundle) return {};
    return bundle->LoadSprite(assetName);
  });
}

// Nothing here opens the bundle again. An async load that runs after this finds it closed and
// fails, while templates already handed out live on with their holders.
void AssetBundle::Unload() {
  open_ = false;
  templates_.clear();
  sprites_.clear();
}

}  // namespace engine
