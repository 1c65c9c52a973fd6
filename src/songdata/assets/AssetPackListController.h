// AssetPackListController: the list of pack rows. It finds the registry (the object
// "GameAssetManager"; "Failed to find GameAssetManager" when there is none) and does nothing on
// its own each frame; a screen adds the rows it wants with AddRow, each copied from the row
// template `assetPackInfoPrefab` under `assetPackListContent`. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "songdata/assets/AssetPackInfoController.h"
#include "songdata/assets/GameAssetManager.h"

namespace game {

class AssetPackListController : public engine::Component {
 public:
  /// The template name of a row (its root holds an AssetPackInfoController).
  std::string assetPackInfoPrefab;
  engine::Handle<engine::GameObject> assetPackListContent;
  engine::Handle<GameAssetManager> assetManager;

  /// A row for the pack `name` (a single-bundle pack unless the registry names it its
  /// discrete pack); null (logged) when the template is missing or has no row controller.
  AssetPackInfoController* AddRow(const std::string& name);

  void Awake() override;
};

}  // namespace game
