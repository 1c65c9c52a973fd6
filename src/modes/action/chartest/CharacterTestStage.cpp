/*
 * Builds a stage object under the battle background and gives it one sprite child for each back
 * layer of the default stage whose picture is found. The object is returned even when there is
 * nothing to draw, so the caller still gets a stage to put the character on.
 */
#include "modes/action/chartest/CharacterTestStage.h"

#include <array>
#include <optional>
#include <string_view>

#include "battle/controller/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/files/DataFolders.h"
#include "songdata/maps/MapTemplates.h"

namespace game {
namespace {

constexpr std::string_view kStageId = "default-map";
/// The layers of a bare stage: the backdrop and the floor, no props.
constexpr std::array<std::string_view, 2> kBareLayers{"sky", "floor"};

bool IsBare(const StageLayout::Layer& layer) {
  for (std::string_view name : kBareLayers)
    if (layer.name == name) return true;
  return false;
}

}  // namespace

engine::GameObject& BuildBareStage(engine::Scene& scene, GameController& controller) {
  engine::GameObject& stage = scene.Create("DefaultMapObject", controller.background.get());
  stage.transform().SetLocalPosition({0, 0, 0});
  const std::optional<StageLayout> layout = LoadStageLayout(platform::InstalledAssetsFolder(), kStageId);
  // Without a render system there are no textures to look up, so the stage stays empty.
  if (!layout || !engine::RenderSystem::Exists()) return stage;
  for (const StageLayout::Layer& layer : layout->layers) {
    if (!IsBare(layer)) continue;
    const auto texture = engine::RenderSystem::Get().textures().Find("stages/" + layout->id + "/" + layer.file);
    if (!texture) continue;
    auto& sprite = scene.Create(layer.name, &stage).AddComponent<engine::SpriteRenderer>();
    // The orders come from the layout, so the kept layers stack as on the full stage although
    // others are left out.
    sprite.sortingOrder = layer.order;
    sprite.sprite = engine::Sprite::WholeTexture(texture, {0.5f, 0.5f}, layout->pixelsPerUnit);
  }
  return stage;
}

}  // namespace game
