/*
 * Shows a rating as a picture, combo digits and a timing text, or as a picture and one text when
 * there is no container or no picture. A call picks the picture and colour by state, chooses the
 * layout, sets sprites and sorting, then builds one tween sequence held in `play_`. The sequence's
 * completion callback undoes what the tweens changed or hides the picture, and hands the object to
 * its pool. Since the same object is played again later, each play sets up the visibility, scale
 * and text it needs instead of relying on the last one.
 */
#include "battle/effects/TextScoreBonusEffect.h"

#include "battle/effects/GlyphText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/pool/ObjectPool.h"
#include "frame/settings/SettingOptions.h"

namespace game {

namespace {
constexpr std::size_t kPaddedDigits = 3;
constexpr float kRise = 0.3f, kSettle = 0.2f;

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.get()) o->SetActive(on);
}

engine::SpriteRenderer* RendererOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// The values fill the struct by position (rating, combo, hud). All three are bools, so a changed
// field order would still compile and switch the wrong parts.
RatingTextOptions RatingTextOptions::FromSettings() {
  return {SettingOptions::IsShowRatingStatus(), SettingOptions::IsShowComboStatus(), SettingOptions::IsShowHUD()};
}

// With combo "7" the padding is 2, so slots 0 and 1 give 0, slot 2 gives 7 and slot 3 gives -1.
// With "1234" there is no padding and slots 0 to 3 give 1, 2, 3, 4.
int ComboDigitAt(std::string_view combo, std::size_t slot) {
  if (combo.empty() || combo == "0") return -1;
  const std::size_t pad = combo.size() < kPaddedDigits ? kPaddedDigits - combo.size() : 0;
  if (slot >= combo.size() + pad) return -1;
  if (slot < pad) return 0;
  const char c = combo[slot - pad];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

void TextScoreBonusEffect::PlayEffectByState(BonusState state, std::string_view comboText, std::string_view timingText,
                                             int sortingOrder) {
  // There is no default case: a state not listed here starts no animation.
  switch (state) {
    case BonusState::PERFECT: PlayTextEffect(gTextPerfect.get(), comboText, timingText, colorEffectPerfect, sortingOrder); break;
    case BonusState::GOOD: PlayTextEffect(gTextGood.get(), comboText, timingText, colorEffectGood, sortingOrder); break;
    case BonusState::COOL: PlayTextEffect(gTextCool.get(), comboText, timingText, colorEffectCool, sortingOrder); break;
    case BonusState::BAD: PlayTextEffect(gTextBad.get(), comboText, timingText, colorEffectBad, sortingOrder); break;
  }
}

void TextScoreBonusEffect::PlayTextEffect(engine::GameObject* rating, std::string_view comboText,
                                          std::string_view timingText, engine::Color color, int sortingOrder) {
  sortingOrder_ = sortingOrder;
  // The full layout needs both the container and a picture, so a missing picture takes the
  // fallback even when a container is set. The fallback leaves out the timing text; the full
  // layout leaves out the colour.
  if (container.get() && rating) {
    PlayFull(*rating, comboText, timingText, sortingOrder);
  } else {
    PlayFallback(rating, comboText, color, sortingOrder);
  }
}

void TextScoreBonusEffect::ShowOnly(engine::GameObject* rating, int sortingOrder) {
  // A reused object may still have the picture of an earlier rating active, so all four go off
  // before one goes on.
  for (const auto* h : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect}) SetActive(*h, false);
  if (!rating) return;
  rating->SetActive(true);
  if (engine::SpriteRenderer* r = RendererOf(rating)) r->sortingOrder = sortingOrder;
}

void TextScoreBonusEffect::LayOutDigits(std::string_view comboText, int sortingOrder) {
  // The index is unsigned, so the test comes before the decrement; the loop ends after slot 0
  // without wrapping.
  for (std::size_t i = numSprites.size(); i-- > 0;) {
    engine::SpriteRenderer* slot = numSprites[i].get();
    if (!slot) continue;
    const int digit = ComboDigitAt(comboText, i);
    // A digit without a picture in `numSpritesSource`, because the list is short or the entry
    // null, hides its slot instead of leaving an old digit on show.
    const bool hasPicture = digit >= 0 && static_cast<std::size_t>(digit) < numSpritesSource.size() &&
                            numSpritesSource[static_cast<std::size_t>(digit)] != nullptr;
    slot->gameObject().SetActive(hasPicture);
    if (!hasPicture) continue;
    slot->sprite = numSpritesSource[static_cast<std::size_t>(digit)];
    slot->sortingOrder = sortingOrder;
  }
}

void TextScoreBonusEffect::PlayFull(engine::GameObject& rating, std::string_view comboText, std::string_view timingText,
                                    int sortingOrder) {
  const RatingTextOptions show = showOptions ? showOptions() : RatingTextOptions::FromSettings();
  SetActive(container, true);
  SetActive(ratingContainer, show.rating);
  SetActive(comboContainer, show.combo);
  GlyphText* text = mainText.get();
  if (text) text->gameObject().SetActive(show.hud);
  ShowOnly(&rating, sortingOrder);
  if (text) {
    text->SetText(timingText);
    text->sortingOrder = sortingOrder;
    // No tween of this layout scales the text, so it stays at half size. It is set on each play
    // because the fallback leaves the text at full scale.
    text->transform().SetLocalScale({0.5f, 0.5f, 0});
  }
  LayOutDigits(comboText, sortingOrder);
  StartRiseAndFade(rating);
}

void TextScoreBonusEffect::StartRiseAndFade(engine::GameObject& rating) {
  namespace tw = engine::tween;
  // The old sequence stops before the heights are read, so it cannot go on moving the parts the
  // new one is about to move.
  play_.Kill();
  engine::Transform& picture = rating.transform();
  const float p = picture.localPosition().y;
  // Kept index for index with `numSprites`; an empty slot gets 0 as a placeholder so later slots
  // keep their own heights.
  digitHeights_.resize(numSprites.size());
  for (std::size_t i = 0; i < numSprites.size(); ++i)
    digitHeights_[i] = numSprites[i].get() ? numSprites[i].get()->transform().localPosition().y : 0.0f;

  engine::SequenceHandle seq = tw::NewSequence().SetId(engine::TweenId(*this)).SetTarget(*this);
  play_ = seq;
  // Append starts a new step and Join runs beside the latest one. The picture rises for 0.5 s
  // while the digits get there in 0.2 s and wait.
  seq.Append(tw::LocalMoveY(picture, p + kRise, 0.5f));
  for (std::size_t i = 0; i < numSprites.size(); ++i)
    if (engine::SpriteRenderer* slot = numSprites[i].get())
      seq.Join(tw::LocalMoveY(slot->transform(), digitHeights_[i] + kRise, 0.2f));
  // Second step, from 0.5 s: the settling takes 0.3 s, but the fades joined to it take 0.5 s and
  // so set the end of the sequence at 1 s.
  seq.Append(tw::LocalMoveY(picture, p + kSettle, 0.3f));
  if (engine::SpriteRenderer* r = RendererOf(&rating)) seq.Join(tw::Fade(*r, 0, 0.5f));
  for (std::size_t i = 0; i < numSprites.size(); ++i) {
    if (engine::SpriteRenderer* slot = numSprites[i].get()) {
      seq.Join(tw::LocalMoveY(slot->transform(), digitHeights_[i] + kSettle, 0.3f));
      seq.Join(tw::Fade(*slot, 0, 0.5f));
    }
  }
  if (GlyphText* text = mainText.get()) seq.Join(tw::Fade(*text, 0, 0.5f));
  // Both members must hold this play's values before the sequence completes, since the callback
  // reads them then and not when it is created.
  finishRating_ = &rating;
  finishRatingY_ = p;
  // A small capture (no heap for the callback): the rest waits in members.
  seq.OnComplete([this] { FinishFull(finishRating_, finishRatingY_); });
}

void TextScoreBonusEffect::FinishFull(engine::Handle<engine::GameObject> rating, float ratingY) {
  SetActive(container, false);
  if (engine::GameObject* r = rating.get()) {
    // Only y was animated, so x and z keep their current values.
    engine::Vec3 at = r->transform().localPosition();
    r->transform().SetLocalPosition({at.x, ratingY, at.z});
    if (engine::SpriteRenderer* sprite = RendererOf(r)) sprite->SetAlpha(1);
  }
  // Bounded by both lists, because `numSprites` is public and could have changed size since the
  // heights were stored.
  for (std::size_t i = 0; i < numSprites.size() && i < digitHeights_.size(); ++i) {
    engine::SpriteRenderer* slot = numSprites[i].get();
    if (!slot) continue;
    engine::Vec3 at = slot->transform().localPosition();
    slot->transform().SetLocalPosition({at.x, digitHeights_[i], at.z});
    slot->SetAlpha(1);
  }
  if (GlyphText* text = mainText.get()) text->color.a = 1;
  // Last, so the object reaches the pool with its parts already back in place and opaque.
  GiveBack();
}

void TextScoreBonusEffect::PlayFallback(engine::GameObject* rating, std::string_view comboText, engine::Color color,
                                        int sortingOrder) {
  namespace tw = engine::tween;
  ShowOnly(rating, sortingOrder);
  GlyphText* text = mainText.get();
  if (!text) {
    // Nothing to animate: the picture alone would stay for ever.
    if (rating) rating->SetActive(false);
    GiveBack();
    return;
  }
  fallbackText_.assign("x");
  fallbackText_.append(comboText);
  text->SetText(fallbackText_);
  // A reused text was faded out by its last play: the rating colour brings it back opaque.
  text->color = color.withAlpha(1);
  text->sortingOrder = sortingOrder;
  // Stopped before the scale is reset, otherwise a running pop could overwrite the starting size.
  play_.Kill();
  text->transform().SetLocalScale({0.5f, 0.5f, 0});
  // The callback runs about a second later, when the picture may be gone; a handle then yields
  // null where a raw pointer would dangle.
  engine::Handle<engine::GameObject> ratingHandle = rating;
  // The steps run one after another: 0.1 s of growing, 0.5 s of waiting, 0.4 s of fading.
  play_ = tw::NewSequence()
      .SetId(engine::TweenId(*text))
      .SetTarget(*text)
      .Append(tw::Scale(text->transform(), engine::Vec3{1, 1, 1}, 0.1f))
      .AppendInterval(0.5f)
      .Append(tw::Fade(*text, 0, 0.4f))
      .OnComplete([this, ratingHandle] {
        if (engine::GameObject* r = ratingHandle.get()) r->SetActive(false);
        GiveBack();
      });
}

void TextScoreBonusEffect::GiveBack() {
  // Without a pool nothing is released and the object stays in the scene.
  if (pool_) pool_->Release(gameObject(), false);
}

}  // namespace game
