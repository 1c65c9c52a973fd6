/*
 * Two paths turn a request into a tone: PlaySound shifts a lane's sample to a note, and
 * PlayPianoNote plays a key's recording or shifts Instrument1. Both settle the clip first, then
 * take a source from the pool, set clip and volume, and hand it to PlayOn. PlayOn starts the sound
 * and the routine that later fades it and gives the source back. Awake supplies the mixer group
 * and Instrument1 that both paths rely on.
 */
#include "modes/variants/piano/PianoSoundController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

/// True the first time `value` is seen (then remembered).
bool FirstTime(std::vector<int>& seen, int value) {
  if (std::find(seen.begin(), seen.end(), value) != seen.end()) return false;
  // Callers put FirstTime last in their condition, because this call changes the list: a value
  // must be remembered only when its message is really logged.
  seen.push_back(value);
  return true;
}

}  // namespace

void PianoSoundController::Awake() {
  if (!KeepIfInstance()) return;
  if (!engine::AudioSystem::Exists()) {
    engine::Log().warn("PianoSoundController: no audio system; every tone is dropped");
    return;
  }
  engine::AudioMixer& groups = engine::Audio().mixer();
  mixer = groups.Group("PianoMixer", groups.Group("PianoSound"));
  Instrument1 = engine::Audio().LoadClip("PianoSound/Instrument1");
}

// Twelve semitones double the speed: note 60 against a sample at 48 gives 2^(12/12) = 2, and note
// 57 against 60 gives 2^(-3/12), about 0.84.
float PianoSoundController::PitchFor(int midi, int sampleNote) {
  return static_cast<float>(std::exp2(static_cast<double>(midi - sampleNote) / 12.0));
}

int PianoSoundController::LaneOffset(int lane) {
  // InstOffsets is public and may hold fewer than four entries, so its size is tested too; a lane
  // without an entry gets kFallbackOffset.
  if (lane >= 0 && lane < kLanes && static_cast<std::size_t>(lane) < InstOffsets.size()) return InstOffsets[lane];
  if (FirstTime(badLanesReported_, lane))
    engine::Log().warn("PianoSoundController: lane {} is not one of the {} lanes; playing Instrument1 against {}",
                       lane, kLanes, kFallbackOffset);
  return kFallbackOffset;
}

engine::AudioSourceComponent* PianoSoundController::PlaySound(int midi, float length, float volume,
                                                              engine::AudioClipPtr sample, int lane) {
  const bool laneKnown = lane >= 0 && lane < kLanes;
  const int offset = LaneOffset(lane);
  if (!laneKnown) {
    // The caller's sample is replaced even when it is set, since an unknown lane has no sample
    // note to shift it from.
    sample = Instrument1;
  } else if (!sample) {
    if (!missingSampleReported_[static_cast<std::size_t>(lane)]) {
      missingSampleReported_.set(static_cast<std::size_t>(lane));
      engine::Log().warn("PianoSoundController: lane {} has no sample; playing Instrument1", lane);
    }
    sample = Instrument1;
  }
  // This test comes before TakeSource, so a dropped tone takes no object out of the pool.
  if (!sample) {
    if (!missingInstrumentReported_) {
      missingInstrumentReported_ = true;
      engine::Log().error("PianoSoundController: Instrument1 is missing; tones without their own sample are dropped");
    }
    return nullptr;
  }
  engine::AudioSourceComponent* source = TakeSource();
  if (!source) return nullptr;
  source->source.SetClip(std::move(sample));
  if (source->source.isPlaying()) source->source.Stop();
  source->source.SetVolume(volume);
  PlayOn(*source, midi, PitchFor(midi, offset), length);
  return source;
}

void PianoSoundController::SetInstOffsets(const std::vector<int>& offsets) {
  // LaneOffset reads the list for each tone, so new offsets apply from the next PlaySound and
  // leave sounding tones alone.
  InstOffsets = offsets.size() == static_cast<std::size_t>(kLanes) ? offsets : fallbackInstOffsets;
}

engine::AudioSourceComponent* PianoSoundController::playSound(int key, float length, bool /*flag*/, float volume) {
  // The volume stays in noteVolume, so later direct calls of PlayPianoNote use it as well.
  noteVolume = volume;
  return PlayPianoNote(key, length, false);
}

engine::AudioClipPtr PianoSoundController::KeyClip(int key) {
  // The key must already lie in 21..108, as PlayPianoNote checks: key 21 gives index 0 and key 108
  // gives 87, the last one.
  const auto index = static_cast<std::size_t>(key - START_INDEX_NOTE);
  if (!listPianoNotes[index] && !keyLoadTried_[index] && engine::AudioSystem::Exists()) {
    // Marked before the load, so a missing recording is looked for and reported once. Without an
    // audio system the mark stays unset and a later call can still load the key.
    keyLoadTried_.set(index);
    listPianoNotes[index] = engine::Audio().LoadClip("PianoSound/Piano" + std::to_string(key));
    if (!listPianoNotes[index]) engine::Log().warn("PianoSoundController: key {} has no recording; playing Instrument1", key);
  }
  return listPianoNotes[index];
}

engine::AudioSourceComponent* PianoSoundController::PlayPianoNote(int key, float length, bool flag) {
  engine::AudioClipPtr clip;
  float pitch = 1;
  if (key >= START_INDEX_NOTE && key <= END_INDEX_NOTE) {
    clip = KeyClip(key);
  } else {
    engine::Log().warn("PLAY UNWANT NOTE ID {}", key);
  }
  if (!clip) {
    clip = Instrument1;
    // With instOffset 60, key 105 plays Instrument1 unshifted, and key 109 gives 109 - 45 - 60 = 4
    // semitones, a pitch of about 1.26.
    pitch = PitchFor(key - 45, instOffset);
  }
  if (!clip) return nullptr;
  engine::AudioSourceComponent* source = TakeSource();
  if (!source) return nullptr;
  if (source->source.isPlaying()) source->source.Stop();
  source->source.SetClip(std::move(clip));
  source->source.SetVolume(flag ? noteVolume - kFlagVolumeDrop : noteVolume);
  PlayOn(*source, key, pitch, length);
  return source;
}

void PianoSoundController::UpdateOffsetInst() {
  // The slider and the label are tested separately: without a slider the label still shows the
  // current offset. The cast cuts the fraction, so 59.9 becomes 59.
  if (const engine::ui::Slider* slider = offsetInstSlider.get()) instOffset = static_cast<int>(slider->value());
  if (engine::ui::Text* label = offsetInstText.get()) label->SetText("Offset: " + std::to_string(instOffset));
}

engine::AudioSourceComponent* PianoSoundController::TakeSource() {
  if (engine::GameObject* free = soundPool.Take()) {
    auto* source = free->GetComponent<engine::AudioSourceComponent>();
    // Only released objects come back, and those have finished their fade; a tween still on
    // one would fade the next tone.
    engine::tween::Kill(*source);
    return source;
  }
  return CreateSoundObject();
}

engine::AudioSourceComponent* PianoSoundController::CreateSoundObject() {
  engine::GameObject& object = gameObject().scene().Create("PianoTone" + std::to_string(sourcesMade_), &gameObject());
  auto& source = object.AddComponent<engine::AudioSourceComponent>(Instrument1);
  if (!source.source.valid()) {
    engine::Log().warn("PianoSoundController: every audio voice is taken; a tone is dropped");
    engine::Destroy(&object);
    return nullptr;
  }
  // Counted only once the source has a voice, so a failed attempt leaves its number to the next
  // object.
  ++sourcesMade_;
  source.source.SetOutput(mixer);
  // Added as in use because the caller plays it at once; ReleaseSource frees it after the fade.
  soundPool.AddInUse(object);
  return &source;
}

void PianoSoundController::PlayOn(engine::AudioSourceComponent& source, int note, float pitch, float length) {
  // The limit of 8 is 36 semitones: note 85 against 48 needs 2^(37/12), about 8.48, and is
  // reported.
  if (pitch > kMaxPitch && FirstTime(clampReported_, note))
    engine::Log().warn("PianoSoundController: note {} needs pitch {:.2f}; the source plays it at {:.0f}", note, pitch,
                       kMaxPitch);
  source.source.SetPitch(pitch);
  source.source.Play();
  // A negative, infinite or NaN length becomes 0, so the fade starts at once; an endless wait
  // would never give the source back.
  StartRoutine(BackSoundToCache(&source, std::isfinite(length) ? std::max(length, 0.0f) : 0.0f));
}

engine::Routine PianoSoundController::BackSoundToCache(engine::Handle<engine::AudioSourceComponent> source,
                                                        float length) {
  co_await engine::Seconds(length);
  // The source can be destroyed during either wait, so the handle is tested again after each one.
  if (!source) co_return;
  engine::TweenHandle fade = engine::tween::OnTarget<float>(
      *source, [](engine::AudioSourceComponent& s) { return s.source.volume(); },
      [](engine::AudioSourceComponent& s, float v) { s.source.SetVolume(v); }, 0.0f, kFadeSeconds);
  fade.SetEase(engine::Ease::Linear).SetId(*this);
  // Routines resume before tweens move, so this sees the fade done in the frame after its
  // last step: the mixer has ramped down to silence by the time the source stops.
  co_await fade;
  if (engine::AudioSourceComponent* s = source.get()) ReleaseSource(*s);
}

void PianoSoundController::ReleaseSource(engine::AudioSourceComponent& source) {
  // Stopped before release, so a free object is silent. Its volume is left at 0 by the fade, which
  // is why both play paths set the volume again.
  source.source.Stop();
  soundPool.Release(source.gameObject());
}

}  // namespace game
