// ImageListController: the sprite viewer. It keeps one button (copied from the template
// `imageButtonPrefab` under `imageListContent`) for every sprite of the registry
// (GameAssetManager.h), in the registry's name order. A sprite added to the registry marks the
// list for a refresh; the refresh runs in the viewer's next Update, once however many sprites
// came in since, and adds buttons only for the sprites that have none. Without the registry
// it logs "Failed to find GameAssetManager" and stays empty. Main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "songdata/assets/GameAssetManager.h"

namespace game {

class ImageListController : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> demoText;
  engine::Handle<engine::ui::Image> currentImage;
  /// The template name of a button (its root holds an ImageButtonController).
  std::string imageButtonPrefab;
  engine::Handle<engine::GameObject> imageListContent;

  engine::Handle<GameAssetManager> assetManager;
  std::map<std::string, engine::SpritePtr> shownSprites;
  bool needsRefresh = false;

  void SetNeedsRefresh() { needsRefresh = true; }
  /// Buttons for the registry's sprites that have none yet.
  void RefreshList();
  /// How many refreshes have run.
  int refreshCount() const { return refreshes_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void AddImageButton(const std::string& name, const engine::SpritePtr& sprite);
  engine::Connection newSprite_;
  int refreshes_ = 0;
};

}  // namespace game
