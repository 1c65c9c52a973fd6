/*
 * Loads the rating and splash pictures and assembles the two hit feedback objects from them.
 * Registration stores one builder per template; the first build of each loads its art into a cache
 * that later builds share. The builders then create the child objects and hand them to the
 * controlling component on the root. Missing pictures become null sprites or shorter frame lists,
 * so the object structure stays the same whatever the skin provides.
 */
#include "battle/effects/HitEffectTemplates.h"

#include <array>
#include <memory>
#include <optional>

#include "battle/effects/GlyphText.h"
#include "battle/effects/SplashFrames.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "battle/notes/NoteTemplates.h"
#include "frame/config/GameConfig.h"
#include "frame/ui/effects/TouchEffect.h"

namespace game {

namespace {
// Parts of the sheet's frame names, in lane order; the index here is the lane number used for
// colours and triggers too.
constexpr std::array<const char*, 4> kLaneNames{"Left", "Down", "Up", "Right"};
// Lane colours of the generated skins: purple, sky, mint, orange.
const std::array<engine::Color, 4> kLaneColors{engine::Color::fromHex(0xc24bff), engine::Color::fromHex(0x39c6ff),
                                               engine::Color::fromHex(0x3cf08c), engine::Color::fromHex(0xffa13c)};
constexpr float kRatingPixelsPerUnit = 260;
constexpr float kDigitSpacing = 0.42f;
constexpr float kSplashSeconds = 0.35f;
constexpr int kEffectsOrder = 60;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {}) {
  engine::GameObject& o = parent.scene().Create(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                            engine::Vec3 at = {}) {
  engine::GameObject& o = Child(parent, name, at);
  o.AddComponent<engine::SpriteRenderer>().sprite = std::move(sprite);
  return o;
}

// The caller's flag is shared by all lookups of one load, so a sheet lacking many frames logs only
// the first.
engine::SpritePtr FindOrWarn(const engine::SpriteSheet& sheet, const std::string& frame, bool& warned) {
  engine::SpritePtr s = sheet.Find(frame);
  if (!s && !warned) {
    warned = true;
    engine::Log().warn("{}: no frame {}; that part shows nothing", sheet.name(), frame);
  }
  return s;
}

/// A short spray of sparks: the TouchEffect colours it by lane and restarts it.
engine::ParticleSystem& AddSparks(engine::GameObject& parent) {
  auto& sparks = Child(parent, "Sparks").AddComponent<engine::ParticleSystem>();
  // Neither looping nor starting by itself: the sparks wait until the effect restarts them.
  sparks.loop = false;
  sparks.playOnAwake = false;
  sparks.duration = 0.2f;
  // No steady emission; the particles come from the burst alone.
  sparks.rateOverTime = 0;
  sparks.bursts = {engine::ParticleBurst{0, 10}};
  // Room for two overlapping bursts of 10, with 4 to spare.
  sparks.maxParticles = 24;
  sparks.startLifetime = {0.18f, 0.3f};
  sparks.startSpeed = {2.5f, 5.0f};
  sparks.startSize = {0.08f, 0.16f};
  sparks.spread = 70;
  sparks.sizeOverLifetime = {1.0f, 0.2f};
  sparks.colorOverLifetime.keys = {{0.0f, engine::Color::white()}, {1.0f, engine::Color{1, 1, 1, 0}}};
  // One above the splash frames, so the sparks draw over them.
  sparks.sortingOrder = kEffectsOrder + 1;
  return sparks;
}
}  // namespace

RatingArt LoadRatingArt(engine::TextureCache& textures) {
  engine::SheetOptions options;
  options.pivot = {0.5f, 0.5f};
  options.pixelsPerUnit = kRatingPixelsPerUnit;
  auto sheet = engine::SpriteSheet::Load(textures, "ui/ratings.png", "ui/ratings.xml", options);
  RatingArt art;
  // Sized before the load can fail, so the digits can be indexed 0 to 9 even without a sheet.
  art.digits.resize(10);
  if (!sheet) {
    engine::Log().warn("Rating art ui/ratings.xml: {}; rating texts show no pictures", sheet.error);
    return art;
  }
  bool warned = false;
  art.perfect = FindOrWarn(*sheet, "perfect", warned);
  art.good = FindOrWarn(*sheet, "good", warned);
  art.cool = FindOrWarn(*sheet, "cool", warned);
  art.bad = FindOrWarn(*sheet, "bad", warned);
  // A missing digit keeps its slot as null; closing the gap would make later digits show the wrong
  // number.
  for (int d = 0; d < 10; ++d) art.digits[static_cast<std::size_t>(d)] = FindOrWarn(*sheet, "num" + std::to_string(d), warned);
  return art;
}

SplashArt LoadSplashArt(engine::TextureCache& textures, const std::string& skinId) {
  const std::string base = "notes/" + skinId;
  engine::SheetOptions options;
  options.pivot = {0.5f, 0.5f};
  // The splash is drawn at the note's size: the skin's 180-pixel head spans one note.
  options.pixelsPerUnit = 180.0f / (GameConfig::defaultNoteSize * NoteLayout{}.headSize);
  auto sheet = engine::SpriteSheet::Load(textures, base + ".png", base + ".xml", options);
  SplashArt art;
  // One list per lane even when the sheet fails, so that BuildTouchEffect still makes a child for
  // each lane.
  art.lanes.resize(kLaneNames.size());
  if (!sheet) {
    engine::Log().warn("Splash art {}.xml: {}; splashes show sparks only", base, sheet.error);
    return art;
  }
  bool warned = false;
  for (std::size_t lane = 0; lane < kLaneNames.size(); ++lane) {
    for (int frame = 0; frame < 4; ++frame) {
      const std::string name = fmt::format("splash{}{:04}", kLaneNames[lane], frame);
      // Missing frames are left out rather than stored as null: with frames 0, 1 and 3 present,
      // the lane plays three pictures without a blank between them.
      if (engine::SpritePtr s = FindOrWarn(*sheet, name, warned)) art.lanes[lane].push_back(std::move(s));
    }
  }
  return art;
}

void BuildRatingText(engine::GameObject& object, const RatingArt& art) {
  // The component sits on the root and not in the container, so hiding the container leaves it
  // active.
  auto& text = object.AddComponent<TextScoreBonusEffect>();
  engine::GameObject& container = Child(object, "container");
  engine::GameObject& rating = Child(container, "ratingContainer");
  text.container = &container;
  text.ratingContainer = &rating;
  text.gTextPerfect = &Picture(rating, "perfect", art.perfect);
  text.gTextGood = &Picture(rating, "good", art.good);
  text.gTextCool = &Picture(rating, "cool", art.cool);
  text.gTextBad = &Picture(rating, "bad", art.bad);
  engine::GameObject& combo = Child(container, "comboContainer", {0, -0.62f, 0});
  text.comboContainer = &combo;
  for (int slot = 0; slot < 3; ++slot) {
    // Slots lie at -0.42, 0 and 0.42, centred on the combo container. They start without a sprite,
    // since the digits depend on the combo to show.
    engine::GameObject& digit = Picture(combo, "num" + std::to_string(slot), nullptr, {(slot - 1) * kDigitSpacing, 0, 0});
    text.numSprites.push_back(digit.GetComponent<engine::SpriteRenderer>());
  }
  // Indexed by digit value, which is why the list must keep ten entries.
  text.numSpritesSource = art.digits;
  auto& timing = Child(container, "mainText", {0, 0.62f, 0}).AddComponent<GlyphText>();
  timing.height = 0.5f;
  text.mainText = &timing;
  text.colorEffectPerfect = engine::Color::fromHex(0xffe66b);
  text.colorEffectGood = engine::Color::fromHex(0x7dffb0);
  text.colorEffectCool = engine::Color::fromHex(0x7dd4ff);
  text.colorEffectBad = engine::Color::fromHex(0xff7d7d);
  // Hidden until a rating is shown; otherwise a new object would display all four rating pictures
  // at once.
  container.SetActive(false);
}

void BuildTouchEffect(engine::GameObject& object, const SplashArt& art) {
  auto& effect = object.AddComponent<TouchEffect>();
  effect.id = "default";
  effect.time = kSplashSeconds;
  effect.particle = &AddSparks(object);
  effect.colorLane.assign(kLaneColors.begin(), kLaneColors.end());
  for (std::size_t lane = 0; lane < art.lanes.size(); ++lane) {
    engine::GameObject& frames = Child(object, "Splash" + std::to_string(lane));
    // SplashFrames looks for a SpriteRenderer on its own object and shows nothing without one, so
    // both go on the same child.
    auto& renderer = frames.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = kEffectsOrder;
    auto& trigger = frames.AddComponent<SplashFrames>();
    trigger.frames = art.lanes[lane];
    // Added in lane order, so the position in the list is the lane number.
    effect.listTrigger.push_back(&trigger);
  }
}

void RegisterHitEffectTemplates(engine::Templates& templates, const std::string& noteSkinId) {
  // The optional tells "not loaded yet" from "loaded but empty", so a failed load is neither
  // retried nor logged again for each object. The shared pointer keeps one cache for all copies of
  // the builder.
  auto ratingArt = std::make_shared<std::optional<RatingArt>>();
  templates.Register(kRatingTextTemplate, [ratingArt](engine::GameObject& o) {
    // Runs on the first build only. Without a render system the art is default-made with no
    // digits, so it is widened to ten null entries.
    if (!*ratingArt) {
      *ratingArt = engine::RenderSystem::Exists() ? LoadRatingArt(engine::RenderSystem::Get().textures()) : RatingArt{};
      (*ratingArt)->digits.resize(10);
    }
    BuildRatingText(o, **ratingArt);
  });
  auto splashArt = std::make_shared<std::optional<SplashArt>>();
  // The skin id is copied at registration; a later change of skin does not reach this builder.
  templates.Register(kTouchEffectTemplate, [splashArt, noteSkinId](engine::GameObject& o) {
    // Default-made art has no lanes, and BuildTouchEffect loops over them; the resize gives four
    // empty ones, so the lane children and triggers exist anyway.
    if (!*splashArt) {
      *splashArt = engine::RenderSystem::Exists() ? LoadSplashArt(engine::RenderSystem::Get().textures(), noteSkinId)
                                                  : SplashArt{};
      (*splashArt)->lanes.resize(kLaneNames.size());
    }
    BuildTouchEffect(o, **splashArt);
  });
}

}  // namespace game
