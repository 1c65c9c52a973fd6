/*
 * Turns registry sprites into buttons, at most one for each name. The sprite event merely sets a
 * flag and Update does the work, so many sprites arriving in one frame cost a single refresh.
 */
#include "songdata/assets/ImageListController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "songdata/assets/ImageButtonController.h"

namespace game {

void ImageListController::Awake() {
  assetManager = FindAssetManagerOrLog();
  if (GameAssetManager* registry = assetManager.get())
    newSprite_ = registry->NewSpriteEvent.Subscribe([this] { SetNeedsRefresh(); });
  shownSprites.clear();
}

// Forces a first refresh, which picks up sprites registered before Awake subscribed to the event.
void ImageListController::Start() { needsRefresh = true; }

void ImageListController::Update() {
  if (!needsRefresh) return;
  RefreshList();
  needsRefresh = false;
}

void ImageListController::RefreshList() {
  ++refreshes_;
  const GameAssetManager* registry = assetManager.get();
  if (!registry) return;
  // The map is walked in name order, so buttons are made alphabetically within one refresh;
  // sprites that arrive later get theirs in a later pass.
  for (const auto& [name, sprite] : registry->SpriteAssets) {
    if (shownSprites.count(name)) continue;
    // Recorded before the button is made, so a sprite whose template fails is logged once and not
    // retried on each refresh.
    shownSprites.emplace(name, sprite);
    AddImageButton(name, sprite);
  }
}

void ImageListController::AddImageButton(const std::string& name, const engine::SpritePtr& sprite) {
  engine::Templates& templates = engine::Engine::Get().templates();
  engine::GameObject* button = templates.Has(imageButtonPrefab) ? templates.Instantiate(imageButtonPrefab) : nullptr;
  ImageButtonController* controller = button ? button->GetComponent<ImageButtonController>() : nullptr;
  if (!controller) {
    engine::Log().error("Sprite button template \"{}\" gives no button; {} is not shown", imageButtonPrefab, name);
    if (button) engine::Engine::Get().world().Destroy(button);
    return;
  }
  controller->SetupButton(name, sprite, currentImage.get(), demoText.get());
  button->SetParent(imageListContent ? imageListContent.get() : &gameObject(), false);
  // Set after the parent, so the button ends at local scale 1 whatever the template or the move
  // gave it.
  button->transform().SetLocalScale({1, 1, 1});
}

}  // namespace game
