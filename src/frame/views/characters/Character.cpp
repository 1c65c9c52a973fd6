/*
 * Turns battle calls into animator triggers, animation speeds and sprite tints for one character.
 * Awake finds the sprite renderer and, if none was assigned, the animator; the other methods look
 * these up at each call and cope with their absence. PlayAnimation sets isPlayingNamedAnimation,
 * and while it is set the sing, miss and idle calls return at once, until EndHoldAfter or
 * OnDisable clears it. The stored `color` is the normal tint: a miss paints over it on the sprite
 * only, and RestoreColor brings it back.
 */
#include "frame/views/characters/Character.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "frame/config/GameConfig.h"

namespace game {

namespace {

engine::SpriteRenderer* FindSprite(engine::GameObject& o) {
  if (auto* r = o.GetComponent<engine::SpriteRenderer>()) return r;
  if (auto* r = o.GetComponentInChildren<engine::SpriteRenderer>(true)) return r;
  if (auto* child = o.Find("sprite")) return child->GetComponent<engine::SpriteRenderer>();
  return nullptr;
}

float Part(float v) { return std::isfinite(v) ? engine::Clamp01(v) : 1.0f; }

}  // namespace

engine::Color ZorbColor::color() const { return {Part(r), Part(g), Part(b), Part(a)}; }

void Character::Awake() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  auto* sprite = FindSprite(gameObject());
  spriteRenderer = sprite;
  if (!sprite) return;
  sprite->color = color.color();
  // Only the renderer is switched by the setting; the object and its animator go on working.
  sprite->SetEnabled(GameConfig::showCharacters > 0);
}

void Character::OnDisable() {
  // Ends the hold here, so a character disabled in mid-clip does not come back still ignoring sing
  // and idle calls.
  isPlayingNamedAnimation = false;
  hold_ = {};
}

// --- protocol ------------------------------------------------------------------------------

int Character::MapLane(int lane) const {
  // A swapped character trades the outer lanes within each group of four, 0 with 3 and 4 with 7;
  // the inner lanes stay. Applying the mapping twice gives the lane back.
  if (!isSwapCharacter) return lane;
  switch (lane) {
    case 0: return 3;
    case 3: return 0;
    case 4: return 7;
    case 7: return 4;
    default: return lane;
  }
}

bool Character::HasParameter(std::string_view name) const {
  auto* a = animator.get();
  return a && a->HasParameter(name);
}

void Character::SetTrigger(std::string_view name) const {
  // HasParameter is also false when there is no animator, so this test guards the dereference too.
  if (HasParameter(name)) animator->SetTrigger(name);
}

void Character::SingWith(std::string_view prefix, int lane) {
  // Lanes 4-7 fall back to 0-3 when the controller lacks their trigger. For a swapped character,
  // "Sing" on lane 7 tries "Sing4", then retries with lane 3 and sets "Sing0". The retry passes
  // the unmapped lane because each call maps it again, and it happens at most once, as lane & 3 is
  // never above 3.
  const std::string name = std::string(prefix) + std::to_string(MapLane(lane));
  if (HasParameter(name)) animator->SetTrigger(name);
  else if (lane > 3) SingWith(prefix, lane & 3);
}

void Character::RestoreColor() {
  // A running SetColor tween ends on the normal tint by itself.
  if (colorTween_.isActive()) return;
  if (auto* s = spriteRenderer.get()) s->color = color.color();
}

void Character::ResetLongTriggers() {
  // Clears start and end triggers for all eight lanes, so one still pending from an earlier long
  // note cannot fire after the one about to be set.
  for (int n = 0; n < 8; ++n)
    for (const char* prefix : {"SingLongStart", "SingLongEnd"}) {
      const std::string name = prefix + std::to_string(n);
      if (HasParameter(name)) animator->ResetTrigger(name);
    }
}

bool Character::IsNoteLane(int lane, std::string_view call) const {
  if (lane >= 0 && lane <= 7) return true;
  engine::Debug().debug("Character {}: {} lane {} is not a note id 0-7", gameObject().name(), call, lane);
  return false;
}

void Character::Sing(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "Sing")) return;
  SingWith("Sing", lane);
  RestoreColor();
}

void Character::SingLongStart(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "SingLongStart")) return;
  ResetLongTriggers();
  SingWith("SingLongStart", lane);
  RestoreColor();
}

void Character::SingLongEnd(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "SingLongEnd")) return;
  ResetLongTriggers();
  SingWith("SingLongEnd", lane);
}

void Character::MissNote(int lane) {
  if (isPlayingNamedAnimation || !IsNoteLane(lane, "MissNote")) return;
  // There is no fallback to lanes 0-3 here: without a "MissNote6" parameter, a miss on an
  // unswapped lane 6 sets no trigger but still tints the sprite.
  SetTrigger("MissNote" + std::to_string(MapLane(lane)));
  colorTween_.Kill();  // the miss tint shows now; the next hit restores the normal one
  if (auto* s = spriteRenderer.get()) s->color = colorChangeWhenMiss.withAlpha(color.color().a);
}

void Character::Idle(int bpm) {
  if (isPlayingNamedAnimation || !spriteRenderer) return;
  SetTrigger("Idle");
  SetBeatSpeed(static_cast<float>(bpm));
  RestoreColor();
}

void Character::SetBeatSpeed(float bpm) {
  // A tempo of 0 would make the beat infinitely long, and one that is not a number would
  // reach the speeds as one: keep the speeds (and lastBpm) we have.
  if (!std::isfinite(bpm) || bpm <= 0 || bpm == lastBpm) return;
  // Seconds per beat. At 120 bpm a beat lasts 0.5, so a one-second idle clip with a scale of 1
  // gets speed 2 and fits one beat.
  const float beat = 60.0f / bpm;
  if (idleClip && HasParameter("IdleSpeed")) animator->SetFloat("IdleSpeed", idleClip->length() * idleSpeedScale / beat);
  // singLongClip may hold fewer than eight clips or null ones; those lanes keep their speed.
  for (int n = 0; n < 8 && n < static_cast<int>(singLongClip.size()); ++n) {
    const std::string name = "SingLongSpeed" + std::to_string(n);
    if (singLongClip[n] && HasParameter(name)) animator->SetFloat(name, singLongClip[n]->length() / beat);
  }
  // Remembered so that Idle, which passes the tempo each time, sets the speeds again only when it
  // changes.
  lastBpm = bpm;
}

// --- appearance ----------------------------------------------------------------------------

engine::Routine Character::EndHoldAfter(float seconds) {
  co_await engine::Seconds(seconds);
  isPlayingNamedAnimation = false;
}

void Character::PlayAnimation(const std::shared_ptr<const engine::AnimationClip>& clip) {
  auto* a = animator.get();
  // Leaves before the flag is set, so a hold begins only together with the routine that ends it.
  if (!clip || !a || !gameObject().activeInHierarchy()) return;
  const auto& controller = a->controller();
  std::string state = clip->name;
  // The clip's own name is used if a state has it; otherwise the first state showing that clip is
  // taken, and failing that the name stays as it was.
  if (controller && controller->FindState(state) < 0) {
    // Our controllers name states in their own casing ("Idle" shows the clip "idle").
    const int clipIndex = controller->FindClip(clip->name);
    for (const auto& s : controller->states)
      if (clipIndex >= 0 && s.clip == clipIndex) {
        state = s.name;
        break;
      }
  }
  isPlayingNamedAnimation = true;
  a->Play(state, -1, 0);
  // Without this the older timer would cut the new hold short: with two 2-second clips started 1.5
  // seconds apart, the second would be held for only 0.5 seconds.
  if (hold_.running()) StopRoutine(hold_);
  hold_ = StartRoutine(EndHoldAfter(clip->length()));
}

void Character::PlayAnimationByName(std::string_view name) {
  auto* a = animator.get();
  if (!a || !gameObject().activeInHierarchy()) return;
  const auto clips = a->animationClips();
  bool exact = false;
  // The loop does not stop at a match: if several clips share the name, each replaces the one
  // before and the last one's hold remains.
  for (const auto& c : clips)
    if (c && c->name == name) {
      PlayAnimation(c);
      exact = true;
    }
  if (exact) return;
  // Reached only without an exact match; any clip whose name contains `name` will do, and again
  // the last one wins.
  for (const auto& c : clips)
    if (c && c->name.find(name) != std::string::npos) PlayAnimation(c);
}

void Character::ChangeAnimator(engine::AnimatorControllerPtr controller) {
  auto* a = animator.get();
  if (!controller || !a) {
    engine::Log().warn("Character {}: {}; the animator stays as it is", gameObject().name(),
                       a ? "no controller to change to" : "no animator");
    return;
  }
  a->SetController(std::move(controller));
}

void Character::SetColor(const ZorbColor& c) {
  // Stored before the renderer is looked up, so a colour set ahead of Awake is applied there.
  color = c;
  // An older fade has to stop first, or it would go on writing its own colour over this one.
  colorTween_.Kill();
  auto* s = spriteRenderer.get();
  if (!s) return;
  if (std::isfinite(c.time) && c.time > 0)
    colorTween_ = engine::tween::ColorTo(*s, c.color(), c.time).SetEase(engine::Ease::Linear);
  if (!colorTween_.isActive()) s->color = c.color();  // no time, or no tweens running
}

void Character::ResetScale(bool flip) {
  // The sign is set outright and not toggled, so asking for a flip twice still leaves the
  // character flipped.
  const float s = characterSelectionScale;
  // Our 2D transforms keep z at 1.
  transform().SetLocalScale({flip ? -s : s, s, 1});
}

float Character::GetAlpha() const {
  auto* s = spriteRenderer.get();
  return s ? s->alpha() : 1.0f;
}

void Character::SetAlpha(float alpha) {
  if (auto* s = spriteRenderer.get()) s->SetAlpha(alpha);
}

int Character::GetSortingOrder() const {
  auto* s = spriteRenderer.get();
  return s ? s->sortingOrder : 0;
}

void Character::SetSortingOrder(int order) {
  if (auto* s = spriteRenderer.get()) s->sortingOrder = order;
}

// --- geometry ------------------------------------------------------------------------------

engine::Vec3 Character::GetFootPosition() const {
  if (auto* foot = footTranform.get()) return foot->transform().position();
  return transform().position();
}

void Character::SetPosition(engine::Vec3 position) {
  const engine::Vec3 here = transform().position();
  // Places the foot, not the object's origin, at `position`. With the object at x 10 and its foot
  // at 12, asking for 20 moves the object to 18 and the foot to 20.
  transform().SetPosition(position - (GetFootPosition() - here));
}

engine::Vec3 Character::GetCenterPosition() const {
  auto* s = spriteRenderer.get();
  if (!s) return transform().position();
  const engine::Rect b = s->bounds();
  const engine::Vec2 c = b.center();
  // The sprite's bounds are flat, so z comes from the transform.
  return {c.x, c.y, transform().position().z};
}

engine::Vec3 Character::GetLeftPosition() const { return GetCenterPosition() - engine::Vec3{offsetShowCam, 0, 0}; }
engine::Vec3 Character::GetRightPosition() const { return GetCenterPosition() + engine::Vec3{offsetShowCam, 0, 0}; }

engine::Vec3 Character::GetTopPosition() const {
  auto* s = spriteRenderer.get();
  // With no sprite the top falls back to the foot, whereas GetBottomPosition falls back to the
  // object's own position.
  if (!s) return GetFootPosition();
  return GetCenterPosition() + engine::Vec3{0, s->bounds().height / 2, 0};
}

engine::Vec3 Character::GetBottomPosition() const {
  auto* s = spriteRenderer.get();
  return GetCenterPosition() - engine::Vec3{0, s ? s->bounds().height / 2 : 0, 0};
}

engine::Transform* Character::GetFocusTransform() const {
  auto* f = focusCameraTranform.get();
  return f ? &f->transform() : nullptr;
}

void Character::SetFocusTransform(engine::GameObject* focus) { focusCameraTranform = focus; }

// --- names ---------------------------------------------------------------------------------

std::string Character::GetCharacterName(std::string_view text) {
  // Takes unsigned char because std::isspace is undefined for negative values, which plain char
  // can hold.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

CharacterType Character::GetCharacterType(std::string_view text) {
  const std::string t = GetCharacterName(text);
  if (t == "pt" || t == "partner") return CharacterType::Partner;
  if (t == "op" || t == "opponent") return CharacterType::Opponent;
  int value = 0;
  const char* end = t.data() + t.size();
  // from_chars does not accept a leading plus, so it is stepped over. The whole text must be a
  // number: "+5" passes through as 5, while "2x", an empty text or a value too large for int ends
  // as Hero.
  auto [ptr, ec] = std::from_chars(t.data() + (t.starts_with('+') ? 1 : 0), end, value);
  // Any other integer passes through: a caller treats an unknown side as "no change".
  if (ec == std::errc{} && ptr == end && !t.empty()) return static_cast<CharacterType>(value);
  return CharacterType::Hero;
}

}  // namespace game
