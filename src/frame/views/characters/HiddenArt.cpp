/*
 * Works out which textures an object draws with, sets aside those still needed elsewhere and asks
 * the texture cache to let go of the pixels of the rest. The Add overloads reduce each kind of
 * component to a set of textures, which DrawnBy gathers for one object tree and DrawnByActive for
 * the world. Hide the object before calling LetHiddenArtGo: while active it counts as shown and
 * its own textures are kept. For a change of looks, ArtDrawnBy comes before it and
 * LetArtGoUnlessShown after.
 */
#include "frame/views/characters/HiddenArt.h"

#include <unordered_set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "frame/views/characters/Character.h"

namespace game {
namespace {

using Textures = std::unordered_set<engine::TexturePtr>;

void Add(Textures& out, const engine::SpritePtr& sprite) {
  if (sprite && sprite->texture) out.insert(sprite->texture);
}

void Add(Textures& out, const std::shared_ptr<const engine::AnimationClip>& clip) {
  if (!clip) return;
  for (const auto& frame : clip->frames) Add(out, frame);
}

void Add(Textures& out, const engine::SpriteRenderer& r) { Add(out, r.sprite); }
void Add(Textures& out, const engine::ui::Image& i) { Add(out, i.sprite); }
// Takes every clip of the controller, not just the one playing, so an active object also keeps the
// frames it may switch to next.
void Add(Textures& out, const engine::Animator& a) {
  if (const auto& controller = a.controller())
    for (const auto& clip : controller->clips) Add(out, clip);
}
// Icons and clips are held by the character itself, so a renderer's current sprite alone would
// miss them.
void Add(Textures& out, const Character& c) {
  Add(out, c.icon);
  Add(out, c.iconDie);
  Add(out, c.idleClip);
  for (const auto& clip : c.singLongClip) Add(out, clip);
}

/// What `object` and its children draw with, shown or not.
Textures DrawnBy(const engine::GameObject& object) {
  Textures out;
  // The `true` takes in inactive children as well; without it a hidden object would seem to draw
  // nothing.
  for (const auto* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) Add(out, *r);
  for (const auto* i : object.GetComponentsInChildren<engine::ui::Image>(true)) Add(out, *i);
  for (const auto* a : object.GetComponentsInChildren<engine::Animator>(true)) Add(out, *a);
  for (const auto* c : object.GetComponentsInChildren<Character>(true)) Add(out, *c);
  return out;
}

/// What every active object draws with.
Textures DrawnByActive() {
  Textures out;
  const engine::World& world = engine::Engine::Get().world();
  for (const auto* r : world.FindObjectsOfType<engine::SpriteRenderer>()) Add(out, *r);
  for (const auto* i : world.FindObjectsOfType<engine::ui::Image>()) Add(out, *i);
  for (const auto* a : world.FindObjectsOfType<engine::Animator>()) Add(out, *a);
  for (const auto* c : world.FindObjectsOfType<Character>()) Add(out, *c);
  return out;
}

}  // namespace

std::vector<engine::TexturePtr> ArtDrawnBy(const engine::GameObject& object) {
  const Textures drawn = DrawnBy(object);
  return {drawn.begin(), drawn.end()};
}

std::size_t LetArtGoUnlessShown(const std::vector<engine::TexturePtr>& textures) {
  if (textures.empty() || !engine::RenderSystem::Exists() || !engine::Engine::Exists()) return 0;
  // Taken at the time of the call, so whatever replaced the old art must already be in place and
  // active.
  const Textures shown = DrawnByActive();
  engine::TextureCache& cache = engine::RenderSystem::Get().textures();
  std::size_t released = 0;
  for (const engine::TexturePtr& texture : textures)
    if (!shown.count(texture) && cache.Evict(texture)) ++released;
  return released;
}

std::size_t LetHiddenArtGo(engine::GameObject& hidden, const engine::GameObject* keep) {
  std::vector<const engine::GameObject*> kept;
  if (keep) kept.push_back(keep);
  return LetHiddenArtGo(hidden, kept, {});
}

std::size_t LetHiddenArtGo(engine::GameObject& hidden, const std::vector<const engine::GameObject*>& keep,
                           const std::vector<std::string>& keepPictures) {
  if (!engine::RenderSystem::Exists() || !engine::Engine::Exists()) return 0;
  Textures candidates = DrawnBy(hidden);
  // Leaves before the search through the whole world, which is the wider of the two walks.
  if (candidates.empty()) return 0;
  const Textures shown = DrawnByActive();
  engine::TextureCache& cache = engine::RenderSystem::Get().textures();
  Textures kept;
  for (const engine::GameObject* object : keep)
    if (object) kept.merge(DrawnBy(*object));
  // A name for which the cache gives no texture is skipped.
  for (const std::string& picture : keepPictures)
    if (engine::TexturePtr texture = cache.Held(picture)) kept.insert(std::move(texture));
  std::size_t released = 0;
  // If the hidden object draws with A, B and C, an active one with B and a kept one with C, only A
  // is put to Evict. It counts only when Evict reports true, so the result may be below the number
  // of candidates.
  for (const engine::TexturePtr& texture : candidates)
    if (!shown.count(texture) && !kept.count(texture) && cache.Evict(texture)) ++released;
  return released;
}

std::size_t FetchHiddenArtAhead(const engine::GameObject& object) {
  // Needs no engine check, unlike the release functions, because it does not search the world.
  if (!engine::RenderSystem::Exists()) return 0;
  engine::TextureCache& cache = engine::RenderSystem::Get().textures();
  std::size_t started = 0;
  for (const engine::TexturePtr& texture : DrawnBy(object)) started += cache.FetchBackAhead(texture);
  return started;
}

}  // namespace game
