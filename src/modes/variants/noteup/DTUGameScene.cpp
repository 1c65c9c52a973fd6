#include "modes/variants/noteup/DTUGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "battle/health/HealthBar.h"
#include "modes/variants/noteup/DTUGameController.h"
#include "modes/variants/noteup/DTUTouch.h"

namespace game {
namespace {

void MirrorY(const engine::Handle<engine::GameObject>& h) {
  if (engine::GameObject* o = h.get()) {
    engine::Vec3 p = o->transform().localPosition();
    p.y = -p.y;
    o->transform().SetLocalPosition(p);
  }
}

}  // namespace

DTUGameController& BuildDTUGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  return BuildDTUGameScene(scene, options, GameScenePartsOf<DTUGameController, HealthBar>().base);
}

DTUGameController& BuildDTUGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                     const std::function<scenes::SceneBase(engine::Scene&)>& makeBase) {
  GameSceneParts parts = GameScenePartsOf<DTUGameController, HealthBar>();
  // The touch handling goes on first: while the scene is built no Awake runs, and the HUD asks
  // for the controller's touch handling (BattleTouch::For) as it is built.
  parts.base = [makeBase](engine::Scene& s) {
    scenes::SceneBase base = makeBase(s);
    base.controller.gameObject().AddComponent<DTUTouch>();
    return base;
  };
  auto& c = static_cast<DTUGameController&>(BuildGameScene(scene, options, parts));
  c.isNoteDownToUp = true;
  // The battle's world upside down: the lanes start below the view, the lines notes leave
  // through change ends.
  for (const auto& anchor : c.defaulBoxPos) MirrorY(anchor);
  MirrorY(c.bottom1Transform);
  MirrorY(c.topTransform);
  return c;
}

}  // namespace game
