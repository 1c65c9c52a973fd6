/*
 * Builds pack rows from a template and hands each new row its pack, after which the row looks
 * after itself. The registry found in Awake serves just to tell whether a pack is a single bundle.
 */
#include "songdata/assets/AssetPackListController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace game {

void AssetPackListController::Awake() { assetManager = FindAssetManagerOrLog(); }

AssetPackInfoController* AssetPackListController::AddRow(const std::string& name) {
  engine::Templates& templates = engine::Engine::Get().templates();
  // Without a content object the rows go under the list's own object.
  engine::GameObject* parent = assetPackListContent ? assetPackListContent.get() : &gameObject();
  engine::GameObject* row = templates.Has(assetPackInfoPrefab) ? templates.Instantiate(assetPackInfoPrefab, parent) : nullptr;
  AssetPackInfoController* controller = row ? row->GetComponent<AssetPackInfoController>() : nullptr;
  if (!controller) {
    engine::Log().error("Pack row template \"{}\" gives no row; pack {} is not listed", assetPackInfoPrefab, name);
    // Removes the copy that has no controller, so no dead row stays in the list.
    if (row) engine::Engine::Get().world().Destroy(row);
    return nullptr;
  }
  const GameAssetManager* registry = assetManager.get();
  // Without a registry the pack counts as a single bundle. The row checks its pack inside this
  // call, so the caller gets it with its first state applied.
  controller->SetAssetPack(name, !registry || registry->IsSingleAssetBundleAssetPack(name));
  return controller;
}

}  // namespace game
