/*
 * Drives a VideoPlayer from the scene object's callbacks and puts its texture where renderMode
 * says. Update ticks the player; when that brings a different texture, the subscription made in
 * Awake rebuilds the sprite, while the overlay callback looks the texture up at each draw.
 */
#include "engine/video/VideoPlayerComponent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void VideoPlayerComponent::Awake() {
  textureChanged_ = player.onTextureChanged().Subscribe([this] { ShowOnSprite(); });
}

void VideoPlayerComponent::SetRenderMode(VideoRenderMode mode) {
  const bool wasSprite = renderMode == VideoRenderMode::SpriteRenderer;
  renderMode = mode;
  if (mode == VideoRenderMode::SpriteRenderer) return ShowOnSprite();
  auto* sr = wasSprite ? gameObject().GetComponent<SpriteRenderer>() : nullptr;
  // A sprite with some other texture was not put there by the video and stays.
  if (sr && sr->sprite && sr->sprite->texture == player.texture()) sr->sprite = nullptr;
}

void VideoPlayerComponent::OnEnable() {
  // The overlay is always there while enabled and draws only in CameraOverlay mode, so the
  // mode may be set after the component was added (or changed at any time).
  if (RenderSystem::Exists())
    overlay_ = RenderSystem::Get().AddOverlay(overlayOrder, [this](RenderDevice& d) { DrawOverlay(d); });
  ShowOnSprite();
}

void VideoPlayerComponent::Start() {
  ShowOnSprite();
  if (player.playOnAwake && !player.source().empty()) player.Play();
}

void VideoPlayerComponent::Update() {
  // Without an engine the step is 0, yet Tick still runs, so preparing and seeks go on.
  const double dt = Engine::Exists() ? Engine::Get().time().unscaledDeltaTime : 0.0;
  player.Tick(dt);
}

void VideoPlayerComponent::OnDisable() {
  overlay_.disconnect();
  // Stop leaves a seek to 0 pending, which the next Tick carries out.
  player.Stop();
}

void VideoPlayerComponent::ShowOnSprite() {
  if (renderMode != VideoRenderMode::SpriteRenderer) return;
  auto* sr = gameObject().GetComponent<SpriteRenderer>();
  if (!sr) sr = &gameObject().AddComponent<SpriteRenderer>();
  sr->sprite = player.texture() ? Sprite::WholeTexture(player.texture(), {0.5f, 0.5f}, pixelsPerUnit) : nullptr;
}

void VideoPlayerComponent::DrawOverlay(RenderDevice& device) const {
  const TexturePtr& tex = player.texture();
  if (renderMode != VideoRenderMode::CameraOverlay || !tex || !device.ok() || tex->width() <= 0 || tex->height() <= 0) return;
  // The smaller ratio makes both sides fit: 1920x1080 in a 1280x1024 output has 0.667 and 0.948,
  // so the picture is 1280x720 and starts 152 pixels from the top.
  const float scale = std::min(static_cast<float>(device.width()) / static_cast<float>(tex->width()),
                               static_cast<float>(device.height()) / static_cast<float>(tex->height()));
  const int w = static_cast<int>(static_cast<float>(tex->width()) * scale + 0.5f);
  const int h = static_cast<int>(static_cast<float>(tex->height()) * scale + 0.5f);
  const SDL_Rect dst{(device.width() - w) / 2, (device.height() - h) / 2, w, h};
  SDL_SetTextureBlendMode(tex->sdl(), SDL_BLENDMODE_BLEND);
  // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128.
  SDL_SetTextureAlphaMod(tex->sdl(), static_cast<uint8_t>(std::clamp(overlayAlpha, 0.0f, 1.0f) * 255.0f + 0.5f));
  SDL_RenderCopy(device.sdl(), tex->sdl(), nullptr, &dst);
}

}  // namespace engine
