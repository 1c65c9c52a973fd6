#include "modes/variants/twoplayer/TwoJamberGameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "modes/variants/twoplayer/TwoJamberGameController.h"
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"
#include "modes/variants/twoplayer/TwoJamberTouch.h"

namespace game {
namespace {

// The mask reaches this far up and to the sides: past any view the camera fit gives.
constexpr float kMaskExtent = 100;

constexpr engine::Color kInk{0.09f, 0.08f, 0.13f, 1};

/// A score or multiplier text of the bar: `side` 1 above it, -1 below; `end` -1 at the left
/// end, 1 at the right. Texts above the bar face the person at the top.
engine::ui::Text& BarText(TwoJamberHealthBar& bar, const HealthBarLayout& size, const char* name, float side, float end,
                          int fontSize) {
  engine::ui::Text& t = engine::ui::CreateText(bar.gameObject(), name, "", fontSize, engine::ui::TextAnchor::MiddleCenter);
  t.outlineWidth = 3;
  t.outlineColor = kInk;
  t.rectTransform().Place({0.5f, 0.5f}, {170, 40}, {end * (size.width / 2 - 85), side * (size.iconSize / 2 + 6)});
  if (side > 0) t.transform().SetLocalEulerAngles({0, 0, 180});
  return t;
}

engine::GameObject& Place(engine::Scene& scene, const std::string& name, engine::Vec3 at) {
  engine::GameObject& o = scene.Create(name);
  o.transform().SetLocalPosition(at);
  return o;
}

}  // namespace

TwoJamberGameController& BuildTwoJamberGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  GameSceneParts parts = GameScenePartsOf<TwoJamberGameController, TwoJamberHealthBar>();
  // The touch handling goes on first: while the scene is built no Awake runs, and the HUD asks
  // for the controller's touch handling (BattleTouch::For) as it is built.
  parts.base = [](engine::Scene& s) {
    scenes::SceneBase base = scenes::BuildSceneBase<TwoJamberGameController>(s, ScreenKind::GAME_SCREEN);
    base.controller.gameObject().AddComponent<TwoJamberTouch>();
    return base;
  };
  auto& c = static_cast<TwoJamberGameController&>(BuildGameScene(scene, options, parts));
  c.isTwoJamberMode_ = true;
  const float line = GameConfig::twoPlayerLineY;
  // Bottom half: the battle's lanes start the travel above its line at -line.
  for (std::size_t lane = 0; lane < c.defaulBoxPos.size(); ++lane)
    if (engine::GameObject* anchor = c.defaulBoxPos[lane].get())
      anchor->transform().SetLocalPosition({BattleLayout::LaneX(static_cast<int>(lane)), -line + BattleLayout::kTravel, 0});
  // Top half: the mirror image, lane 0 on the right of the screen (the left of the person opposite).
  c.boxsContainer2 = &Place(scene, "BoxsContainer2", {0, 0, 0});
  c.defaulBoxPos2.clear();
  for (int lane = 0; lane < BattleLayout::kLanes; ++lane)
    c.defaulBoxPos2.push_back(
        &Place(scene, "Lane2_" + std::to_string(lane), {-BattleLayout::LaneX(lane), line - BattleLayout::kTravel, 0}));
  c.bottom2Transform = &Place(scene, "Bottom2", {0, -BattleLayout::kBottomLineY, 0});
  engine::GameObject& mask = Place(scene, "SplitMask", {0, kMaskExtent / 2, 0});
  mask.AddComponent<engine::SpriteMask>().size = {kMaskExtent, kMaskExtent};
  c.spriteMask = &mask;
  // The score bar lies on the split, clear of both lines.
  if (auto* bar = dynamic_cast<TwoJamberHealthBar*>(c.healthBar.get())) {
    const HealthBarLayout size;
    engine::ui::RectOf(bar->gameObject()).Place({0.5f, 0.5f}, {size.width, size.height}, {0, 0});
    // The two scores and multipliers replace the health number: the player part's above the
    // bar at its (right) half, the opponent part's below at the left.
    if (engine::ui::Text* health = bar->txtHealth.get()) health->gameObject().SetActive(false);
    bar->txtHealth = nullptr;
    bar->txtPlayerHealth = &BarText(*bar, size, "PlayerScore", 1, -1, 30);
    bar->txtPlayerScoreRatio = &BarText(*bar, size, "PlayerScoreRatio", 1, 1, 24);
    bar->txtOpponentHealth = &BarText(*bar, size, "OpponentScore", -1, -1, 30);
    bar->txtOpponentScoreRatio = &BarText(*bar, size, "OpponentScoreRatio", -1, 1, 24);
  }
  return c;
}

}  // namespace game
