#include "frame/views/characters/CharacterArtOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "frame/views/characters/CharacterArt.h"

namespace game {
namespace {
int deferring = 0;
}  // namespace

DeferCharacterArt::DeferCharacterArt() { ++deferring; }
DeferCharacterArt::~DeferCharacterArt() { --deferring; }
bool DeferCharacterArt::active() { return deferring > 0; }

void CharacterArtOnShow::FetchAhead() const {
  if (loaded_ || picture.empty() || !engine::RenderSystem::Exists()) return;
  engine::RenderSystem::Get().textures().Prefetch(picture);
}

void CharacterArtOnShow::OnEnable() {
  // The placement enables the new object once before hiding it: that is not a showing.
  if (loaded_ || DeferCharacterArt::active() || !load) return;
  loaded_ = true;
  if (const auto art = load()) ApplyCharacterArt(gameObject(), *art);
}

}  // namespace game
