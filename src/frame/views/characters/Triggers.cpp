/*
 * Provides triggers fired by message or by a time passed in, and a sprite-sequence player. A time
 * trigger fires a random pick from its list once, through FireAll, and SkipAll marks it as done
 * without firing. The player shows its first sprite in Play, and Update then advances it by
 * accumulated frame time.
 */
#include "frame/views/characters/Triggers.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

bool DoTrigger::OnMessage(std::string_view message, const std::any& /*arg*/) {
  if (message != "Trigger") return false;
  Trigger();
  return true;
}

void DoTrigger::FireAll(const std::vector<engine::Handle<DoTrigger>>& list) {
  for (const auto& h : list) {
    DoTrigger* trigger = h.get();
    // Entries whose object is gone or about to be destroyed are skipped, so a list may outlive its
    // targets.
    if (trigger && !trigger->gameObject().destroyPending()) trigger->Trigger();
  }
}

void TimeMusicTrigger::CheckAndTrigger(float time) {
  // The comparison is strict: with timeTrigger 12, a time of 12.0 does nothing and 12.01 fires.
  if (isTriggered || !(time > timeTrigger)) return;
  // Set before firing, so a trigger that leads back here cannot fire the list twice.
  isTriggered = true;
  engine::Debug().debug("Time trigger '{}' fires at {:.2f} s", gameObject().name(), time);
  DoTrigger::FireAll(RandomPick(listTrigger, numTriggerRandom));
}

void TimeMusicTrigger::SkipAll(float time) {
  if (time > timeTrigger) isTriggered = true;
}

void ImageAnimate::Start() {
  FindTargets();
  if (autoPlay) Play();
}

void ImageAnimate::FindTargets() {
  if (!image) image = gameObject().GetComponent<engine::ui::Image>();
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ImageAnimate::Play() {
  elapsed = 0;
  frameIndex = 0;
  isPlaying = true;
  // The first frame shows at once (a touch flash starts on the touch), the next ones each
  // `timeChange` later.
  if (spriteList.empty()) return;
  UpdateSprite(0);
  // `frameIndex` is the next sprite to show, so a single sprite without looping is finished
  // already.
  frameIndex = 1;
  if (!isLoop && frameIndex >= static_cast<int>(spriteList.size())) isPlaying = false;
}

void ImageAnimate::Stop() {
  isPlaying = false;
  if (spriteList.empty()) return;
  frameIndex = static_cast<int>(spriteList.size()) - 1;
  UpdateSprite(frameIndex);
}

void ImageAnimate::UpdateSprite(int frame) {
  if (spriteList.empty()) return;
  const int n = static_cast<int>(spriteList.size());
  // The double modulo also wraps negative frames: with 4 sprites, -1 gives 3 and 5 gives 1.
  shown_ = ((frame % n) + n) % n;
  Show(spriteList[static_cast<std::size_t>(shown_)]);
}

void ImageAnimate::Update() {
  const int n = static_cast<int>(spriteList.size());
  if (n == 0 || (!image && !spriteRenderer) || !(timeChange > 0) || !isPlaying) return;
  if (!isLoop && frameIndex > n) return;
  elapsed += engine::GameTime().deltaTime;
  if (!(elapsed > timeChange)) return;
  // One frame per rendered frame: a long frame keeps its overshoot for the next ones.
  elapsed -= timeChange;
  UpdateSprite(frameIndex % n);
  ++frameIndex;
  // With 3 sprites and no loop, Update shows 1 and 2, then stops at index 3 with the last sprite
  // left on screen.
  if (!isLoop && frameIndex >= n) isPlaying = false;
}

bool ImageAnimate::OnMessage(std::string_view message, const std::any& /*arg*/) {
  if (message == "Play") Play();
  else if (message == "Stop") Stop();
  else return false;
  return true;
}

void ImageAnimate::Show(const engine::SpritePtr& sprite) {
  // Finds the targets on demand, as Play may be called before Start.
  if (!image && !spriteRenderer) FindTargets();
  if (auto* ui = image.get()) ui->sprite = sprite;
  if (auto* r = spriteRenderer.get()) r->sprite = sprite;
}

}  // namespace game
