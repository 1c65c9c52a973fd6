/*
 * Builds the food battle by giving BuildGameScene its own controller, music and HUD, then adding a
 * table, three plates and three frame animations to the finished scene. Sprite is the shared first
 * step for these objects; BuildDisk and BuildAnimation put further components on what it returns.
 * The controller has to exist before the rest, because the builder stores pointers to the seat,
 * plates and animations in it. Heights are written as world values and turned into offsets where
 * an object is a child of the table.
 */
#include "modes/variants/food/FoodGameScene.h"

#include <optional>
#include <string>

#include "battle/controller/GameScene.h"
#include "battle/health/HealthBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/characters/StageTools.h"
#include "frame/views/characters/Triggers.h"
#include "modes/variants/food/Disk.h"
#include "modes/variants/food/FoodAutoPlay.h"
#include "modes/variants/food/FoodGameController.h"
#include "modes/variants/food/FoodGameUI.h"
#include "modes/variants/food/FoodArt.h"
#include "modes/variants/food/FoodMusicController.h"

namespace game {
namespace {

// The table's layout in world units (the camera shows at least 6.4 units across).
constexpr float kTableY = -0.3f;
constexpr float kHeroY = -0.1f;  // the feet behind the cloth: the hero sits at the table
constexpr float kDiskY = -0.35f;
constexpr float kDiskSpacing = 2.1f;
constexpr float kDiskScale = 0.5f;
constexpr float kFoodScale = 0.55f;
constexpr float kAnimationY = 1.2f;
// Sorting orders: the hero behind the table, the plates on it, the lanes' notes above all.
constexpr int kHeroOrder = 4, kTableOrder = 6, kDiskOrder = 10, kFoodOrder = 12, kCoverOrder = 14, kAnimationOrder = 30;

engine::GameObject& Sprite(engine::Scene& scene, const std::string& name, const engine::SpritePtr& sprite, int order,
                           engine::Vec3 at, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = scene.Create(name, parent);
  o.transform().SetLocalPosition(at);
  o.AddComponent<engine::SpriteRenderer>(sprite).sortingOrder = order;
  return o;
}

Disk& BuildDisk(engine::Scene& scene, const FoodArt& art, engine::GameObject& table, int index) {
  // Indexes 0, 1 and 2 give x = -2.1, 0 and 2.1. The 1 is the middle index, so another number of
  // plates needs another centre.
  const float x = (static_cast<float>(index) - 1) * kDiskSpacing;
  engine::GameObject& plate = Sprite(scene, "Disk" + std::to_string(index), art.Find("disk"), kDiskOrder,
                                     {x, kDiskY - kTableY, 0}, &table);
  plate.transform().SetLocalScale({kDiskScale, kDiskScale, 1});
  auto& box = plate.AddComponent<engine::BoxCollider2D>();
  // Measured in the plate's own units, which its scale of 0.5 halves: 3.4 becomes 1.7 world units.
  // With plates 2.1 apart, neighbouring boxes keep a gap of 0.4 and a tap cannot meet two.
  box.size = {3.4f, 3.2f};  // the plate and its cover
  box.offset = {0, 0.9f};
  plate.AddComponent<OnTapSprite>();
  Disk& disk = plate.AddComponent<Disk>();
  engine::GameObject& food = Sprite(scene, "Food", nullptr, kFoodOrder, {0, 0.9f, 0}, &plate);
  // Dividing by the plate's scale cancels what the child inherits: 0.55 / 0.5 = 1.1 here, times
  // the parent's 0.5, shows the food at 0.55.
  food.transform().SetLocalScale({kFoodScale / kDiskScale, kFoodScale / kDiskScale, 1});
  food.SetActive(false);
  disk.sprFood = food.GetComponent<engine::SpriteRenderer>();
  disk.diskUp = &Sprite(scene, "Cover", art.Find("disk_cover"), kCoverOrder, {0, 0.25f, 0}, &plate);
  return disk;
}

// The object starts without a sprite, inactive and with autoPlay off, so nothing shows until it is
// activated and played. With isLoop off the frames run through once.
engine::GameObject& BuildAnimation(engine::Scene& scene, const FoodArt& art, const char* name, const char* frames) {
  engine::GameObject& o = Sprite(scene, name, nullptr, kAnimationOrder, {0, kAnimationY, 0});
  auto& animate = o.AddComponent<ImageAnimate>();
  animate.spriteList = art.Animation(frames);
  animate.timeChange = FoodArt::kFrameSeconds;
  animate.isLoop = false;
  animate.autoPlay = false;
  auto& control = o.AddComponent<InGameAnimationControl>();
  control.canIgnore = true;
  o.SetActive(false);
  return o;
}

}  // namespace

std::vector<std::string> FoodScenePictures() {
  std::vector<std::string> pictures = GameScenePictures();
  pictures.emplace_back(FoodArt::kPicture);
  for (std::string& picture : FoodGameController::HeroPictures()) pictures.push_back(std::move(picture));
  return pictures;
}

FoodGameController& BuildFoodGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  GameSceneParts parts = GameScenePartsOf<FoodGameController, HealthBar>();
  // The two replacements have to be in place before BuildGameScene runs, since it builds from
  // `parts`.
  parts.addMusic = [](engine::GameObject& o) -> MusicController& { return o.AddComponent<FoodMusicController>(); };
  parts.addHud = [](engine::GameObject& o) -> GameUI& { return o.AddComponent<FoodGameUI>(); };
  // The downcast relies on `parts` having been made for FoodGameController; change the two
  // together.
  auto& c = static_cast<FoodGameController&>(BuildGameScene(scene, options, parts));
  const FoodArt art = FoodArt::Load();
  engine::GameObject& table = Sprite(scene, "Table", art.Find("table"), kTableOrder, {0, kTableY, 2});
  c.heroSeat = &scene.Create("HeroSeat", &table);
  // The seat is the table's child, so its height is relative: -0.1 - (-0.3) = 0.2 above the
  // table's origin.
  c.heroSeat->transform().SetLocalPosition({0, kHeroY - kTableY, 0});
  c.heroSortingOrder = kHeroOrder;
  for (int i = 0; i < 3; ++i) c.disks.emplace_back(&BuildDisk(scene, art, table, i));
  c.videoPlayerEnter = &BuildAnimation(scene, art, "Enter", "enter");
  c.videoPlayerEat = &BuildAnimation(scene, art, "Eat", "eat");
  c.videoPlayerEndGame = &BuildAnimation(scene, art, "EndGame", "end");
  c.listFoodDefault = art.DefaultFoods();
  if (options.autoplay) scene.Create("FoodAutoPlay").AddComponent<FoodAutoPlay>().controller = &c;
  return c;
}

}  // namespace game
