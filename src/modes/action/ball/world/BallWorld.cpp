#include "modes/action/ball/world/BallWorld.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/TaggedContact3D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "frame/pool/Pool.h"
#include "frame/ui/effects/IdleMotions.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallArt.h"
#include "modes/action/ball/world/Backdrop.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/BallLook.h"
#include "modes/action/ball/world/CameraFollow.h"
#include "modes/action/ball/world/CameraShake.h"
#include "modes/action/ball/world/PlatformFrames.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/ball/world/RoadStrip.h"
#include "modes/action/ball/world/Star.h"

namespace game::ball {

namespace {

BallTints& Tints() {
  static BallTints tints;
  return tints;
}

// A quad lying flat at height y: w wide (x), d deep (z), centred on (0, y, dz).
engine::QuadRenderer& FlatQuad(engine::GameObject& parent, const char* name, float w, float d, float y, float dz,
                               int order) {
  engine::GameObject& o = engine::CreateObject(name, &parent);
  auto& q = o.AddComponent<engine::QuadRenderer>();
  q.corners = {engine::Vec3{-w / 2, y, dz - d / 2}, engine::Vec3{w / 2, y, dz - d / 2},
               engine::Vec3{w / 2, y, dz + d / 2}, engine::Vec3{-w / 2, y, dz + d / 2}};
  q.sortingOrder = order;
  return q;
}

void BuildPlatform(engine::GameObject& o, bool moving) {
  const BallTints& tints = Tints();
  o.layer = kPlatformLayer;
  if (moving) o.tag = std::string(Platform::kMovingTag);
  auto& platform = o.AddComponent<Platform>();
  auto& box = o.AddComponent<engine::BoxCollider3D>();
  box.size = {kPlatformWidth, kPlatformTop, kPlatformDepth};
  box.center = {0, kPlatformTop / 2, 0};
  // Far to near within the platform: the top, the arrow standing on it (a hair nearer), the
  // front face.
  engine::GameObject& front = engine::CreateObject("Front", &o);
  auto& face = front.AddComponent<engine::QuadRenderer>();
  const float hw = kPlatformWidth / 2, hd = kPlatformDepth / 2;
  face.corners = {engine::Vec3{-hw, -0.25f, -hd}, engine::Vec3{hw, -0.25f, -hd}, engine::Vec3{hw, kPlatformTop, -hd},
                  engine::Vec3{-hw, kPlatformTop, -hd}};
  face.sprite = BallArt::Find(tints.platformArt);
  face.sortingOrder = kPlatformOrder;
  auto& top = FlatQuad(o, "Top", kPlatformWidth, kPlatformDepth, kPlatformTop, 0, kPlatformOrder);
  top.sprite = BallArt::Find("platform_top");
  top.color = tints.platform;  // "_Color"
  // The arrow stands on the top, facing the camera, so that it reads from far away.
  engine::GameObject& arrowObject = engine::CreateObject("Arrow", &o);
  auto& arrow = arrowObject.AddComponent<engine::QuadRenderer>();
  const float side = kPlatformWidth * 0.62f;
  arrow.corners = {engine::Vec3{-side / 2, kPlatformTop, -0.02f}, engine::Vec3{side / 2, kPlatformTop, -0.02f},
                   engine::Vec3{side / 2, kPlatformTop + side, -0.02f}, engine::Vec3{-side / 2, kPlatformTop + side, -0.02f}};
  arrow.sortingOrder = kPlatformOrder;
  arrowObject.SetActive(false);
  platform.sprite = &arrow;
  for (int i = 0; i < 4; ++i) platform.noteSprites.push_back(BallArt::Find("arrow" + std::to_string(i)));
  auto& frames = o.AddComponent<PlatformFrames>();
  frames.target = &top;
  const engine::SpritePtr rest = top.sprite, lit = BallArt::Find("platform_top_lit");
  frames.rest = rest;
  frames.clips["Spawn"] = {{lit, 0.06f}, {rest, 0.0f}};
  frames.clips["Hit"] = {{lit, 0.12f}, {rest, 0.0f}};
  frames.clips["Perfect"] = {{lit, 0.08f}, {rest, 0.05f}, {lit, 0.08f}, {rest, 0.05f}, {lit, 0.1f}, {rest, 0.0f}};
  if (moving) o.AddComponent<MovingLoop>();
}

void BuildBack(engine::GameObject& o) {
  o.layer = kPlatformBackLayer;
  auto& platform = o.AddComponent<Platform>();
  auto& box = o.AddComponent<engine::BoxCollider3D>();
  box.size = {2, 0.1f, kPlatformDepth};
  // Scaled 4.5 wide by the road: the flash spans the road. Lifted back to the road's level.
  auto& quad = FlatQuad(o, "Flash", 2.3f, kPlatformDepth + 0.4f, 0.22f, 0, kBackPlaneOrder);
  quad.sprite = BallArt::Find("back_plane");
  quad.color = Tints().backPlane.withAlpha(0);  // "_TintColor", faded out
  platform.meshRenderer = &quad;
}

void BuildStar(engine::GameObject& o) {
  auto& sphere = o.AddComponent<engine::SphereCollider3D>();
  sphere.isTrigger = true;
  sphere.radius = 0.6f;
  auto& look = o.AddComponent<engine::QuadRenderer>();
  look.SetRect(1.2f, 1.2f);
  look.sprite = BallArt::Find("star");
  look.sortingOrder = kBallOrder;
  o.AddComponent<engine::TaggedContact3D>();
  o.AddComponent<Star>().collectedEffect = kStarCollectedTemplate;
}

// One burst of `count` sparks over `seconds`, not looping.
engine::ParticleSystem& Burst(engine::GameObject& o, const char* picture, int count, float seconds,
                              engine::MinMax lifetime, engine::MinMax speed, engine::MinMax size) {
  auto& p = o.AddComponent<engine::ParticleSystem>();
  p.sprite = BallArt::Find(picture);
  p.loop = false;
  p.duration = seconds;
  p.rateOverTime = 0;
  p.bursts = {{0, count}};
  p.startLifetime = lifetime;
  p.startSpeed = speed;
  p.startSize = size;
  p.sortingOrder = kEffectOrder;
  return p;
}

void BuildStarCollected(engine::GameObject& o) {
  auto& sparks = Burst(o, "star_spark", 16, 0.5f, {0.4f, 0.7f}, {2, 5}, {0.25f, 0.45f});
  sparks.spread = 180;
  sparks.sizeOverLifetime = {1, 0.2f};
}

engine::ParticleSystem& HitParticles(engine::Scene& scene) {
  engine::GameObject& o = scene.Create("HitEffect");
  o.SetActive(false);  // it waits for the first landing
  auto& p = Burst(o, "spark", 14, 0.3f, {0.25f, 0.5f}, {2.5f, 6}, {0.18f, 0.34f});
  p.playOnAwake = false;
  p.direction = 90;
  p.spread = 75;
  p.gravity = {0, -9};
  p.shapeRadius = 0.4f;
  p.sizeOverLifetime = {1, 0.3f};
  p.startColorA = engine::Color{1, 0.95f, 0.5f, 1};
  p.startColorB = engine::Color::white();
  o.SetActive(true);
  return p;
}

Pool& MakePool(engine::GameObject& parent, const char* prefab, int amount) {
  engine::GameObject& o = engine::CreateObject(std::string(prefab) + "Pool", &parent);
  o.SetActive(false);  // the pool wakes once it knows its template
  auto& pool = o.AddComponent<Pool>();
  pool.itemPrefab = prefab;
  pool.startAmount = amount;
  o.SetActive(true);
  return pool;
}

}  // namespace

void SetBallTints(const BallTints& tints) { Tints() = tints; }
const BallTints& CurrentBallTints() { return Tints(); }

void RegisterBallTemplates(engine::Engine& engine) {
  auto& t = engine.templates();
  if (t.Has(kPlatformTemplate)) return;
  t.Register(kPlatformTemplate, [](engine::GameObject& o) { BuildPlatform(o, false); });
  t.Register(kMovingPlatformTemplate, [](engine::GameObject& o) { BuildPlatform(o, true); });
  t.Register(kPlatformBackTemplate, BuildBack);
  t.Register(kStarTemplate, BuildStar);
  t.Register(kStarCollectedTemplate, BuildStarCollected);
}

BallWorld BuildBallWorld(engine::Scene& scene) {
  RegisterBallTemplates(engine::Engine::Get());
  BallWorld w;

  // The ball: root at the road's level, the jumping part carries the body and the picture.
  engine::GameObject& root = scene.Create("Ball");
  root.transform().SetPosition({0, kBallRootY, 0});
  engine::GameObject& jumping = engine::CreateObject("JumpingPart", &root);
  jumping.tag = "Player";
  jumping.layer = kPlayerLayer;
  auto& body = jumping.AddComponent<engine::Rigidbody3D>();
  body.isKinematic = true;
  jumping.AddComponent<engine::SphereCollider3D>().radius = kBallRadius;
  auto& look = jumping.AddComponent<BallLook>();
  look.picture = BallArt::Find("ball");
  look.squashed = BallArt::Find("ball_squash");
  look.shadow = BallArt::Find("shadow");
  look.sortingOrder = kBallOrder;
  Player& player = root.AddComponent<Player>();
  player.jumpingPart = &jumping;
  player.jumpingBody = &body;
  player.childBody = &body;
  player.groundLayer = engine::LayerBit(kGroundLayer);
  player.platformLayer = engine::LayerBit(kPlatformLayer);
  player.platformBackLayer = engine::LayerBit(kPlatformBackLayer);
  player.hitEffect = &HitParticles(scene);
  look.player = &player;
  w.player = &player;

  // The camera: behind and above the ball, looking down the road; the rig follows the ball
  // and the camera itself shakes around its rest on the rig.
  engine::GameObject& rig = scene.Create("CameraRig");
  rig.transform().SetPosition({0, kBallRootY + 7, -20});
  engine::GameObject& camObject = engine::CreateObject("Main Camera", &rig);
  camObject.tag = "MainCamera";
  auto& camera = camObject.AddComponent<engine::Camera>();
  camera.orthographic = false;
  // The camera looks straight down the road, so the horizon is the view's middle. A view
  // taller than the window, reaching 0.375 of it above the top, puts the horizon near the top
  // quarter and the road below it, as a camera tilted down would. Far behind the ball with a
  // narrow angle, the outer lanes stay on a portrait screen and the platforms ahead stay big.
  camera.rect = {0, -0.375f, 1, 1.375f};
  camera.fieldOfView = 58;
  camera.nearClipPlane = 0.3f;
  camera.backgroundColor = engine::Color{0.08f, 0.07f, 0.2f, 1};
  camObject.SetActive(false);  // the shake wakes up knowing its camera
  camObject.AddComponent<CameraShake>().camTransform = &camObject;
  camObject.SetActive(true);
  auto& follow = rig.AddComponent<CameraFollow>();
  follow.target = &root;
  follow.smoothDamp = 0.1f;
  player.mainCamera = &camera;
  w.camera = &camera;
  w.rig = &rig;
  w.follow = &follow;

  // The ground: the plane the steering rays hit, with the road drawn on it.
  engine::GameObject& ground = scene.Create("Ground");
  ground.layer = kGroundLayer;
  auto& plane = ground.AddComponent<engine::PlaneCollider3D>();
  plane.size = {0, 0};  // unbounded
  auto& strip = ground.AddComponent<RoadStrip>();
  strip.tile = BallArt::Find("road");
  strip.halfWidth = kRoadHalfWidth;
  strip.color = Tints().road;
  strip.sortingOrder = kRoadOrder;
  auto& sky = ground.AddComponent<Backdrop>();
  sky.picture = BallArt::Find("sky");
  sky.sortingOrder = kRoadOrder - 1;
  w.ground = &ground;

  // The road and its pools.
  engine::GameObject& roadObject = scene.Create("Road");
  auto& road = roadObject.AddComponent<LevelGenerator>();
  road.platformPool = &MakePool(roadObject, kPlatformTemplate, 8);
  road.movingPlatformPool = &MakePool(roadObject, kMovingPlatformTemplate, 2);
  road.platformBackPool = &MakePool(roadObject, kPlatformBackTemplate, 8);
  road.noteSprite = "arrow";
  road.pace = &player;
  player.levelGenerator = &road;
  w.road = &road;
  return w;
}

}  // namespace game::ball
