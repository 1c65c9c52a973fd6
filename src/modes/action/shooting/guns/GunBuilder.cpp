/*
 * Turns a GunTemplate into a small tree of game objects and hands the GunController on its root
 * the parts it later moves. BuildGun makes each parent before its children, copies the template's
 * values into the controller, then stores the barrel, drawn barrel, muzzle particles, sight and,
 * when the template names a sound, an audio source. The pictures come from GunPicture, which loads
 * one sprite sheet and keeps it for later calls.
 */
#include "modes/action/shooting/guns/GunBuilder.h"

#include <optional>
#include <set>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "modes/action/shooting/guns/GunController.h"
#include "modes/action/shooting/guns/GunsConfig.h"

namespace game {
namespace {

// The muzzle flash sorts between the gun and the sight, 150 < 155 < 160.
constexpr int kGunOrder = 150, kSightOrder = 160, kMuzzleOrder = 155;
/// The pictures are drawn at this many pixels a world unit.
constexpr float kPixelsPerUnit = 200;
/// Where the muzzle sits on the drawn barrel (it points right before it turns).
constexpr engine::Vec3 kMuzzleAt{0.95f, 0.15f, 0};

engine::SpriteRenderer& AddPicture(engine::GameObject& o, std::string_view frame, int order) {
  auto& renderer = o.AddComponent<engine::SpriteRenderer>(GunPicture(frame));
  renderer.sortingOrder = order;
  return renderer;
}

// One short burst per Play: with rateOverTime at 0 the burst is the sole source of particles, and
// with playOnAwake off nothing fires until the controller asks.
void SetUpMuzzle(engine::ParticleSystem& p) {
  p.loop = false;
  p.playOnAwake = false;
  p.duration = 0.1f;
  p.worldSpace = true;
  p.rateOverTime = 0;
  p.bursts = {{0, 6}};
  p.startLifetime = {0.08f, 0.18f};
  p.startSpeed = {3.0f, 6.0f};
  p.startSize = {0.25f, 0.45f};
  p.startRotation = {0, 360};
  // This 90 and the muzzle object's own turn of -90 cancel to 0, the way the unturned barrel
  // points.
  p.direction = 90;
  p.spread = 18;
  p.sizeOverLifetime = {1.0f, 0.3f};
  p.sprite = GunPicture("muzzle0000");
  p.sortingOrder = kMuzzleOrder;
}

}  // namespace

engine::SpritePtr GunPicture(std::string_view frame) {
  // Returns before `tried` is set, so a call made without a renderer does not use up the single
  // load attempt.
  if (!engine::RenderSystem::Exists() || frame.empty()) return nullptr;
  static std::optional<engine::SpriteSheet> sheet;
  static bool tried = false;
  static std::set<std::string, std::less<>> missing;
  // A failed load is not tried again: the sheet stays empty and later calls return null without
  // another message.
  if (!tried) {
    tried = true;
    engine::SheetOptions options;
    options.pivot = {0.5f, 0.5f};
    options.pixelsPerUnit = kPixelsPerUnit;
    auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/guns.png", "modes/guns.xml", options);
    if (loaded.value) sheet = std::move(*loaded.value);
    else engine::Log().error("Guns: the sheet modes/guns cannot be read ({})", loaded.error);
  }
  engine::SpritePtr found = sheet ? sheet->Find(frame) : nullptr;
  // The insert reports true just the first time a name goes in, which limits the warning to one
  // per frame name.
  if (!found && sheet && missing.emplace(frame).second) engine::Log().warn("Guns: no picture '{}'", frame);
  return found;
}

GunController& BuildGun(engine::GameObject& parent, const GunTemplate& gun) {
  engine::Scene& scene = parent.scene();
  engine::GameObject& root = scene.Create(gun.gunID, &parent);
  auto& controller = root.AddComponent<GunController>();
  controller.gunID = gun.gunID;
  controller.initialSightX = gun.initialSightX;
  controller.gunLocalPosition = gun.gunLocalPosition;
  controller.gunBaseRotation = gun.gunBaseRotation;
  controller.sightMinX = gun.sightMinX;
  controller.sightMaxX = gun.sightMaxX;

  engine::GameObject& barrel = scene.Create("Barrel", &root);
  // Start applies the same place and rotation again; setting them here puts the barrel right
  // before the controller's first update.
  barrel.transform().SetLocalPosition(gun.gunLocalPosition);
  barrel.transform().SetLocalEulerAngles(gun.gunBaseRotation);
  engine::GameObject& art = scene.Create("BarrelArt", &barrel);
  AddPicture(art, gun.sprite, kGunOrder);
  // Hung under the art, not the barrel, so the flash follows the art's turn and its recoil slide.
  engine::GameObject& muzzle = scene.Create("Muzzle", &art);
  muzzle.transform().SetLocalPosition(kMuzzleAt);
  muzzle.transform().SetLocalEulerAngles({0, 0, -90});  // the particles fly along the barrel
  SetUpMuzzle(muzzle.AddComponent<engine::ParticleSystem>());
  controller.gunTrans = &barrel;
  controller.barrelArt = &art;
  controller.gunShotEff = muzzle.GetComponent<engine::ParticleSystem>();

  engine::GameObject& sight = scene.Create("Sight", &root);
  sight.transform().SetLocalPosition({gun.initialSightX, 0, 0});
  AddPicture(sight, "sight", kSightOrder);
  controller.gunSightTrans = &sight;

  if (!gun.sound.empty()) {
    engine::AudioClipPtr clip = engine::AudioSystem::Exists() ? engine::Audio().LoadClip(gun.sound) : nullptr;
    // A clip that cannot be had is logged, yet the component is still added with a null clip. A
    // gun with no sound name gets no audio source at all, which the controller tests for.
    if (!clip) engine::Log().warn("Guns: {} has no sound '{}'", gun.gunID, gun.sound);
    controller.audioSource = &root.AddComponent<engine::AudioSourceComponent>(std::move(clip));
  }
  return controller;
}

}  // namespace game
