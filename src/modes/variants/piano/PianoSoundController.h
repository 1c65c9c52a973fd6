// PianoSoundController: turns notes into musical tones. The character-test modes ask it to
// sound each touched note with the sample of the note's lane, transposed from the sample's
// own pitch (the lane's entry of InstOffsets) to the note's pitch; a developer bench plays
// recorded piano keys by key number through the same voices.
//
// How the pieces fit:
//  - The player is a SceneSingleton: found or created on first use, kept across scenes.
//  - Every tone plays on a pooled object (a child of the player) carrying an
//    AudioSourceComponent that outputs to the "PianoMixer" group. Only free objects are taken,
//    so a tone that is still fading is never cut off: the pool grows to the largest overlap,
//    fading tones included, and then stops growing.
//  - BackSoundToCache, a routine on the player, holds each tone for its length in game
//    seconds, fades its volume to 0 over kFadeSeconds (a tween whose target is that tone's own
//    source and whose id is the player), then stops the silent source and releases its
//    object to the pool.
//  - Bad input never reaches an index: a missing sample, a lane outside 0..3 or a missing
//    piano key plays Instrument1; a pitch beyond the source's limit is clamped by the engine
//    and reported. Each of these is logged once per lane, note or key, so a fast run does not
//    flood the log. A tone played when the audio system has no voice left is dropped with a
//    line of its own; the object made for it is destroyed, never pooled.
//
// Main thread only.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/core/SceneSingleton.h"
#include "frame/pool/ObjectPool.h"

namespace engine {
class AudioSourceComponent;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PianoSoundController final : public SceneSingleton<PianoSoundController> {
 public:
  static constexpr std::string_view kTypeName = "PianoSoundController";
  static constexpr int START_INDEX_NOTE = 21;
  static constexpr int END_INDEX_NOTE = 108;
  static constexpr int kKeyCount = END_INDEX_NOTE - START_INDEX_NOTE + 1;
  static constexpr int kLanes = 4;
  /// The offset a lane outside 0..3 is played with.
  static constexpr int kFallbackOffset = 60;
  static constexpr float kFadeSeconds = 0.3f;
  /// The most the engine's sources play faster than the clip (three octaves up).
  static constexpr float kMaxPitch = 8.0f;
  /// What the flag of PlayPianoNote takes off the key volume.
  static constexpr float kFlagVolumeDrop = 0.4f;

  engine::AudioClipPtr Instrument1;
  std::vector<engine::AudioClipPtr> customInstruments = std::vector<engine::AudioClipPtr>(kLanes);
  std::vector<int> InstOffsets{48, 50, 52, 54};
  std::vector<int> fallbackInstOffsets{60, 62, 64, 66};
  /// Recorded keys in key order, each read from "PianoSound/Piano<key>" when first played.
  std::array<engine::AudioClipPtr, kKeyCount> listPianoNotes{};
  engine::MixerGroup mixer;
  ObjectPool soundPool;
  float noteVolume = 1.0f;
  int instOffset = 60;
  engine::Handle<engine::ui::Slider> offsetInstSlider;
  engine::Handle<engine::ui::Text> offsetInstText;

  void Awake() override;

  /// Sounds `sample` (Instrument1 when null) at `midi`, against the lane's sample note, for
  /// `length` game seconds and then the fade. The tone's source, or null when it was dropped.
  engine::AudioSourceComponent* PlaySound(int midi, float length, float volume, engine::AudioClipPtr sample,
                                          int lane);
  /// InstOffsets = a copy of `offsets` when it has exactly four entries, else of the fallback.
  void SetInstOffsets(const std::vector<int>& offsets);
  /// The key-based operation: noteVolume = `volume`, then PlayPianoNote without the flag.
  engine::AudioSourceComponent* playSound(int key, float length, bool flag, float volume);
  /// Keys 21..108 play their recording at pitch 1; any other key (or a key whose recording is
  /// missing) plays Instrument1 at 2^((key - instOffset - 45) / 12). The flag takes
  /// kFlagVolumeDrop off noteVolume.
  engine::AudioSourceComponent* PlayPianoNote(int key, float length, bool flag);
  bool checkInit() const { return true; }
  /// Reads the slider into instOffset (truncated) and shows it on the label.
  void UpdateOffsetInst();

  /// The pitch `midi` plays at against a sample that sounds `sampleNote` unshifted.
  static float PitchFor(int midi, int sampleNote);

 private:
  engine::AudioSourceComponent* TakeSource();
  engine::AudioSourceComponent* CreateSoundObject();
  void PlayOn(engine::AudioSourceComponent& source, int note, float pitch, float length);
  engine::Routine BackSoundToCache(engine::Handle<engine::AudioSourceComponent> source, float length);
  void ReleaseSource(engine::AudioSourceComponent& source);
  /// The lane's sample note; the fallback (logged once per lane) outside 0..3.
  int LaneOffset(int lane);
  engine::AudioClipPtr KeyClip(int key);

  int sourcesMade_ = 0;
  std::bitset<kLanes> missingSampleReported_;
  std::vector<int> badLanesReported_;
  std::vector<int> clampReported_;  // notes whose pitch was clamped
  std::bitset<kKeyCount> keyLoadTried_;
  bool missingInstrumentReported_ = false;
};

}  // namespace game
