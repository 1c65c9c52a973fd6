// Hit feedback of the battle: the lane flashes, the pooled hit splashes and the pooled rating
// texts, and the developer switch for the opponent's note skin.
#include <string>

#include "battle/controller/GameController.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/input/BattleTouch.h"
#include "battle/input/TouchJudgement.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/settings/SettingOptions.h"
#include "frame/ui/effects/TouchEffect.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"

namespace game {

namespace {
// Lane pictures dip and rise through short vertical tweens, while splashes and rating texts are
// borrowed from object pools. When a pool has nothing to hand out, a template is instantiated and
// registered there as in use. Splashes go back after a set time, and a rating text is told which
// pool it belongs to. A rating is counted before its text is drawn, so the number on screen
// includes the current hit.
constexpr float kDip = 0.18f;
constexpr float kDipSeconds = 0.1f;
/// A splash without a TouchEffect is given back after this long.
constexpr float kBareSplashSeconds = 0.5f;

// Gives null for a lane outside the list as well as for an empty handle. With four entries, lanes
// 0 to 3 are accepted while -1 and 4 give null. Dip and Rise both accept null, so their callers
// need no range check.
ImageAnimate* LaneEffect(const std::vector<engine::Handle<ImageAnimate>>& list, int lane) {
  if (lane < 0 || static_cast<std::size_t>(lane) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(lane)].get();
}

/// Plays once (or loops), dipping to `depth`; with `returns` it comes back to 0 afterwards.
void Dip(ImageAnimate* effect, float depth, bool loop, bool returns) {
  if (!effect) return;
  effect->isLoop = loop;
  effect->Play();
  engine::Transform& t = effect->transform();
  // An earlier dip or rise on this transform is cancelled first, or two tweens would write the
  // same y on quick repeated hits.
  engine::tween::Kill(engine::TweenId(t));
  engine::TweenHandle down = engine::tween::LocalMoveY(t, depth, kDipSeconds);
  // Without the return the picture rests at `depth` until Rise brings it back.
  if (!returns) return;
  engine::Transform* target = &t;
  // The way back starts only once the way down has completed, so a whole dip lasts 0.1 + 0.1 = 0.2
  // s.
  down.OnComplete([target] { engine::tween::LocalMoveY(*target, 0, kDipSeconds); });
}

// Undoes a held dip: it stops the animation, cancels a dip still under way and moves from the
// present height back to 0.
void Rise(ImageAnimate* effect) {
  if (!effect) return;
  effect->Stop();
  engine::tween::Kill(engine::TweenId(effect->transform()));
  engine::tween::LocalMoveY(effect->transform(), 0, kDipSeconds);
}

/// A template of the map that has no rating pictures cannot show a rating.
bool HasPictures(const TextScoreBonusEffect& text) {
  // One picture out of the four is enough.
  return text.gTextPerfect.get() || text.gTextGood.get() || text.gTextCool.get() || text.gTextBad.get();
}
}  // namespace

// Lane flashes ---------------------------------------------------------------------------------

void GameController::DipLaneEffect(bool second, int lane, bool loop, bool returns) {
  // The flag chooses both list and direction: note target lanes move by +0.18, touch lanes by
  // -0.18.
  Dip(LaneEffect(second ? listNoteTargetEffect : listTouchEffect, lane), second ? kDip : -kDip, loop, returns);
}

void GameController::RiseLaneEffect(bool second, int lane) {
  Rise(LaneEffect(second ? listNoteTargetEffect : listTouchEffect, lane));
}

// When mirrored, the same lane number on the target side moves the opposite way at the same time.
void GameController::PlayTouchAnim(int lane, bool mirrored) {
  Dip(LaneEffect(listTouchEffect, lane), -kDip, false, true);
  if (mirrored) Dip(LaneEffect(listNoteTargetEffect, lane), kDip, false, true);
}

// A miss leaves the target side still, whatever the second argument says.
void GameController::PlayTouchAnimMiss(int lane, bool /*mirrored*/) {
  Dip(LaneEffect(listTouchEffect, lane), -kDip, false, true);
}

// Loops and stays dipped, so each start needs a StopLoopTouchAnime for the same lane.
void GameController::StartLoopTouchAnim(int lane, bool mirrored) {
  Dip(LaneEffect(listTouchEffect, lane), -kDip, true, false);
  if (mirrored) Dip(LaneEffect(listNoteTargetEffect, lane), kDip, true, false);
}

// Pass the same `mirrored` value as at the start, or the target side's picture stays down and
// keeps looping.
void GameController::StopLoopTouchAnime(int lane, bool mirrored) {
  Rise(LaneEffect(listTouchEffect, lane));
  if (mirrored) Rise(LaneEffect(listNoteTargetEffect, lane));
  StopContinuousHaptics();
}

// Only raises a counter, so a stop request shows as a change in its value.
void GameController::StopContinuousHaptics() { ++continuousHapticStops; }

// Hit splash -----------------------------------------------------------------------------------

void GameController::addTouchEffect(BoxBase& note, engine::Vec3 position, int index, const std::string& templateName) {
  if (!SettingOptions::IsShowNoteSplash()) return;
  const MapData* map = mapData.get();
  // The caller's template wins, then the map's own tap effect, then the controller's default.
  const std::string& name = !templateName.empty()                 ? templateName
                            : map && !map->tapEffect.empty() ? map->tapEffect
                                                             : touchEffectPrefab;
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(name)) {
    // The insert succeeds only the first time a name is seen, which keeps a bad template from
    // logging on every hit.
    if (warnedSplashTemplates_.insert(name).second) engine::Log().warn("Hit splash template \"{}\" is not known", name);
    return;
  }
  // On the first use of a name, SplashPoolKey has already left a copy in this pool, so Take can
  // hand that one out before another is made.
  ObjectPool& pool = touchEffectPoolHash[SplashPoolKey(name)];
  engine::GameObject* splash = pool.Take();
  if (!splash) {
    splash = templates.Instantiate(name, worldGame.get());
    if (!splash) return;
    pool.AddInUse(*splash);
  }
  // Set on every use, because a reused copy still stands where its last hit was.
  splash->transform().SetLocalPosition(position);
  TouchEffect* effect = splash->GetComponent<TouchEffect>();
  if (!effect) {
    // Shares its set with the unknown-template warning above, so one name is reported at most once
    // for either reason.
    if (warnedSplashTemplates_.insert(name).second)
      engine::Log().warn("Hit splash template \"{}\" has no TouchEffect; each copy is taken back after {} s", name,
                         kBareSplashSeconds);
    ReturnToPoolAfter(pool, *splash, kBareSplashSeconds);
    return;
  }
  // Notes that travel upwards splash the other way up.
  effect->SetEffectDirection(note.isNoteDownToUp);
  effect->Play(index);
  // The copy stays out for the effect's own time instead of the fixed 0.5 s.
  ReturnToPoolAfter(pool, *splash, effect->time);
}

// Turns a template name into the key of its pool and remembers the answer. Templates whose
// TouchEffect carries the same id share one pool.
const std::string& GameController::SplashPoolKey(const std::string& templateName) {
  auto it = splashIdByTemplate_.find(templateName);
  if (it != splashIdByTemplate_.end()) return it->second;
  // The id is read once from a copy of the template, which then waits in its pool.
  engine::Templates& templates = engine::Engine::Get().templates();
  engine::GameObject* probe = templates.Instantiate(templateName, worldGame.get());
  const TouchEffect* effect = probe ? probe->GetComponent<TouchEffect>() : nullptr;
  // Without a TouchEffect the key is built from the name, so "Spark" becomes "template:Spark". The
  // same key is remembered if no copy could be made.
  const std::string id = effect ? effect->id : "template:" + templateName;
  if (probe) {
    ObjectPool& pool = touchEffectPoolHash[id];
    // The copy is entered as in use first and released straight after, the same path a splash
    // takes after a hit.
    pool.AddInUse(*probe);
    pool.Release(*probe, false);
  }
  // Returns the string stored in the map, since the local `id` ends with this call.
  return splashIdByTemplate_.emplace(templateName, id).first->second;
}

// Rating texts ---------------------------------------------------------------------------------

void GameController::ShowRatingText(BonusState rating, std::string_view timingText) {
  TextScoreBonusEffect* text = TakeRatingTextEffect();
  if (!text) return;
  // Each text gets an order one above the last, so overlapping ratings have a fixed order.
  ++effectSortingOrder;
  // The buffer is kept between calls and must be emptied, or 12 after 11 would read "1112".
  comboText_.clear();
  fmt::format_to(std::back_inserter(comboText_), "{}", hitCount);
  text->PlayEffectByState(rating, comboText_, timingText, effectSortingOrder);
}

// The order matters: with hitCount at 9, counting first makes the text show 10.
void GameController::PlayBoxTouchedEffectTextByState(BonusState rating) {
  CountRatingOnly(rating);
  ShowRatingText(rating, {});
}

// Raises the total for every rating, BAD included, and draws nothing.
void GameController::CountRatingOnly(BonusState rating) {
  switch (rating) {
    case BonusState::PERFECT: ++perfectCount; break;
    case BonusState::GOOD: ++goodCount; break;
    case BonusState::COOL: ++coolCount; break;
    case BonusState::BAD: ++badCount; break;
  }
  ++hitCount;
}

TextScoreBonusEffect* GameController::TakeRatingTextEffect() {
  if (engine::GameObject* free = textTouchEffPool.Take()) {
    if (auto* text = free->GetComponent<TextScoreBonusEffect>()) return text;
    textTouchEffPool.Release(*free, false);
    engine::Log().warn("Rating text pool held '{}' without a rating text; left aside", free->name());
  }
  engine::GameObject* made = MakeRatingText();
  if (!made) return nullptr;
  // MakeRatingText returns either null or an object that has this component, so the pointer is
  // used without a further check.
  auto* text = made->GetComponent<TextScoreBonusEffect>();
  text->SetObjectPool(&textTouchEffPool);
  textTouchEffPool.AddInUse(*made);
  return text;
}

// Tries the rating text placed in the map first, then the controller's default object, and last
// the template named by kRatingTextTemplate. The caller owns the result, which is not yet in a
// pool.
engine::GameObject* GameController::MakeRatingText() {
  engine::Templates& templates = engine::Engine::Get().templates();
  MapData* map = mapData.get();
  engine::GameObject* placed = map ? map->textScoreBonusEffect.get() : nullptr;
  if (placed) {
    const TextScoreBonusEffect* own = placed->GetComponent<TextScoreBonusEffect>();
    if (own && HasPictures(*own) && templates.Has(placed->name())) {
      engine::GameObject* copy = templates.Instantiate(placed->name(), &map->gameObject());
      if (copy && copy->GetComponent<TextScoreBonusEffect>()) {
        // The copy is made from the template of that name, so the place and size set on the map's
        // object have to be carried over.
        copy->transform().SetPosition(placed->transform().position());
        copy->transform().SetLocalScale(placed->transform().localScale());
        return copy;
      }
      if (copy) engine::Destroy(copy);
    }
    if (!warnedMapRatingText_) {
      warnedMapRatingText_ = true;
      engine::Log().warn("Map '{}': rating text '{}' has no rating pictures; the default rating text is used",
                         map->gameObject().name(), placed->name());
    }
  }
  engine::GameObject* fallback = defaultTextScoreBonusEffect.get();
  // Being static, it outlives the reference below, which can then name either choice without a
  // copy.
  static const std::string kDefaultName(kRatingTextTemplate);
  const std::string& name = fallback ? fallback->name() : kDefaultName;
  if (!templates.Has(name)) {
    if (!warnedMapRatingText_) engine::Log().warn("Rating text template \"{}\" is not known; no rating texts", name);
    warnedMapRatingText_ = true;
    return nullptr;
  }
  engine::GameObject* copy = templates.Instantiate(name, worldGame.get());
  if (!copy) return nullptr;
  if (!copy->GetComponent<TextScoreBonusEffect>()) {
    engine::Log().warn("Rating text template \"{}\" has no rating text", name);
    engine::Destroy(copy);
    return nullptr;
  }
  if (fallback) {
    copy->transform().SetPosition(fallback->transform().position());
    copy->transform().SetLocalScale(fallback->transform().localScale());
  } else {
    // With no default object to copy from, only the position is set and the template keeps its own
    // scale.
    copy->transform().SetPosition(RatingTextPosition());
  }
  return copy;
}

// Centred on x and measured from the tap line: a line at -3 with a height of 2 gives y = -1.
// Without a tap area the line counts as 0.
engine::Vec3 GameController::RatingTextPosition() const {
  const engine::GameObject* tap = tTapArea.get();
  const float lineY = tap ? tap->transform().position().y : 0.0f;
  return {0, lineY + ratingTextHeight, 0};
}

// Developer switch -------------------------------------------------------------------------------

void GameController::HandleEffectDevKeys() {
  if (!engine::Engine::Get().platform().isEditor) return;
  const engine::InputSystem* input = engine::InputSystem::Current();
  // D is tested for the press and Ctrl for being held, so Ctrl has to be down when D is struck.
  if (!input || !input->GetKeyDown(SDLK_d)) return;
  if (!input->GetKey(SDLK_LCTRL) && !input->GetKey(SDLK_RCTRL)) return;
  opNoteSameWithPlayer = !opNoteSameWithPlayer;
  engine::Log().info("Opponent notes drawn with the {} skin", opNoteSameWithPlayer ? "player's" : "opponent's");
}

}  // namespace game
