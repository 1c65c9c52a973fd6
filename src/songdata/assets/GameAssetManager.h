// GameAssetManager: the registry of the asset bundles and sprites that the asset loading screen
// brings in, on the persistent scene object "GameAssetManager". The pack name lists say which
// bundles to load (install-time, fast-follow, on-demand: in that order); the maps only grow,
// and a name already registered is refused (the add returns false, with a warning).
// NewSpriteEvent is raised after each sprite added. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetBundle.h"

namespace game {

class GameAssetManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "GameAssetManager";

  std::vector<std::string> discreteAssetNameList;
  std::vector<std::string> installtimeAssetPackNameList;
  std::vector<std::string> fastfollowAssetPackNameList;
  std::vector<std::string> ondemandAssetPackNameList;
  std::string discreteAssetPackName;

  std::map<std::string, engine::AssetBundlePtr> AssetBundles;
  std::map<std::string, engine::SpritePtr> SpriteAssets;
  engine::Event<> NewSpriteEvent;

  /// Install-time, then fast-follow, then on-demand names (a new list).
  std::vector<std::string> GetAssetPackNameList() const;
  std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
  const std::vector<std::string>& GetDiscreteAssetNameList() const { return discreteAssetNameList; }
  bool IsSingleAssetBundleAssetPack(const std::string& name) const { return name != discreteAssetPackName; }

  /// False (warned) for a null bundle or a name already registered.
  bool AddAssetBundle(const std::string& name, engine::AssetBundlePtr bundle);
  engine::AssetBundlePtr GetAssetBundleForName(const std::string& name) const;
  /// False (warned) for a null sprite or a name already registered; raises NewSpriteEvent.
  bool AddSpriteAsset(const std::string& name, engine::SpritePtr sprite);

  /// The picture in `bytes` as one sprite over the whole texture (pivot at the centre, 100
  /// pixels a unit); null when the bytes do not decode or no renderer runs.
  static engine::SpritePtr GenerateSpriteFromRawImage(std::span<const uint8_t> bytes, const std::string& name = "raw");

  /// The registry on the object named "GameAssetManager"; null when there is none.
  static GameAssetManager* Find();
};

/// Finds the registry for a component that needs it; logs "Failed to find GameAssetManager"
/// when there is none.
GameAssetManager* FindAssetManagerOrLog();

}  // namespace game
