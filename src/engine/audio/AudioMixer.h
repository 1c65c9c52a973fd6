// AudioMixer: the mixer groups sources play through (a tree under "Master") and their exposed
// decibel parameters, such as "Music Volume" set to 0 (full level) or -80 (silent).
//
// The audio system makes these groups at start: "Master" (parameter "Master Volume"),
// "Music" ("Music Volume"), "SFX" ("SFX Volume") and "Voices" ("Voices Volume"). Other
// groups can be added by name. A group's gain is its own times its parents'.
//
// Threads: main thread only. Gains reach the audio thread atomically, at once.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Mixer;

/// A mixer group, by index. The default value is the master group.
struct MixerGroup {
  int index = 0;
  bool operator==(const MixerGroup&) const = default;
};

class AudioMixer {
 public:
  explicit AudioMixer(Mixer& mixer);

  static MixerGroup master() { return {}; }
  /// The group called `name`, made under `parent` when there is none yet. When every slot is
  /// taken the master group is returned and the overflow logged once.
  MixerGroup Group(const std::string& name, MixerGroup parent = {});
  /// The group called `name`, if any.
  std::optional<MixerGroup> Find(const std::string& name) const;
  const std::string& name(MixerGroup g) const;

  /// Volume of a group in decibels (0 = unchanged, -80 or below = silent, at most +20).
  void SetVolumeDb(MixerGroup g, float db);
  float volumeDb(MixerGroup g) const;

  /// Makes `parameter` set and read the volume (dB) of `group`.
  void ExposeVolume(const std::string& parameter, MixerGroup group);
  /// Sets an exposed parameter. False (and one log line per name) when there is no such
  /// parameter; a value that is not a number is refused the same way.
  bool SetFloat(const std::string& parameter, float value);
  /// Reads an exposed parameter into `value`; false (value untouched) when there is none.
  bool GetFloat(const std::string& parameter, float& value) const;
  /// Resets an exposed parameter to 0 dB; false when there is none.
  bool ClearFloat(const std::string& parameter);

  /// Effective linear gain of a group (its own times its parents').
  float EffectiveGain(MixerGroup g) const;

 private:
  struct Node {
    std::string name;
    int parent = -1;
    float db = 0;
  };
  void Publish();

  Mixer& mixer_;
  std::vector<Node> groups_;
  std::unordered_map<std::string, int> exposed_;
  mutable std::unordered_set<std::string> reported_;
  bool overflowReported_ = false;
};

}  // namespace engine
