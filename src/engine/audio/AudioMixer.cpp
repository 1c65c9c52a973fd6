/*
 * Keeps a tree of named volume groups and sends their combined linear gains to the Mixer. A
 * group's place in groups_ is both its MixerGroup index and its slot in the Mixer; groups are not
 * removed, so handles stay valid. Changes to the tree or to a volume end in Publish, and exposed
 * parameters are names that lead to SetVolumeDb and volumeDb.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibel.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(Mixer& mixer) : mixer_(mixer) {
  // Master must be the first entry: index 0 is the default handle and the fallback parent, and its
  // parent of -1 ends the walk in EffectiveGain.
  groups_.push_back({"Master", -1, 0});
  Publish();
}

MixerGroup AudioMixer::Group(const std::string& name, MixerGroup parent) {
  // An existing group is returned as it is, and `parent` is then ignored.
  if (auto g = Find(name)) return *g;
  if (static_cast<int>(groups_.size()) >= Mixer::kMaxGroups) {
    if (!overflowReported_) Log().error("audio: no room for mixer group '{}' (at most {}), using Master", name, Mixer::kMaxGroups);
    overflowReported_ = true;
    return master();
  }
  // The parent is always an entry that already exists, so the tree cannot contain a cycle and
  // EffectiveGain terminates.
  const int p = (parent.index >= 0 && parent.index < static_cast<int>(groups_.size())) ? parent.index : 0;
  groups_.push_back({name, p, 0});
  Publish();
  return {static_cast<int>(groups_.size()) - 1};
}

std::optional<MixerGroup> AudioMixer::Find(const std::string& name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return MixerGroup{static_cast<int>(i)};
  return std::nullopt;
}

const std::string& AudioMixer::name(MixerGroup g) const {
  // An out-of-range index is clamped to the nearest group. The reference points into groups_, so
  // adding a group can invalidate it.
  return groups_[static_cast<std::size_t>(std::clamp(g.index, 0, static_cast<int>(groups_.size()) - 1))].name;
}

void AudioMixer::SetVolumeDb(MixerGroup g, float db) {
  // NaN is refused up front because std::clamp would let it through.
  if (g.index < 0 || g.index >= static_cast<int>(groups_.size()) || std::isnan(db)) return;
  groups_[static_cast<std::size_t>(g.index)].db = std::clamp(db, kSilentDb, kMaxDb);
  Publish();
}

float AudioMixer::volumeDb(MixerGroup g) const {
  if (g.index < 0 || g.index >= static_cast<int>(groups_.size())) return 0;
  return groups_[static_cast<std::size_t>(g.index)].db;
}

// Exposing a name again points it at the new group.
void AudioMixer::ExposeVolume(const std::string& parameter, MixerGroup group) { exposed_[parameter] = group.index; }

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  const auto it = exposed_.find(parameter);
  if (it == exposed_.end() || std::isnan(value)) {
    // insert() succeeds only the first time, so a name is logged once even if it later fails for
    // the other reason.
    if (reported_.insert(parameter).second)
      Log().warn("audio: mixer parameter '{}' {}", parameter, it == exposed_.end() ? "does not exist" : "set to NaN");
    return false;
  }
  SetVolumeDb({it->second}, value);
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
  const auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  value = volumeDb({it->second});
  return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
  const auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  SetVolumeDb({it->second}, 0.0f);
  return true;
}

float AudioMixer::EffectiveGain(MixerGroup g) const {
  float gain = 1.0f;
  // Multiplies up to the root: a group at gain 0.5 under Master at 0.5 gives 0.25. An invalid
  // index skips the loop and gives 1.
  for (int i = g.index; i >= 0 && i < static_cast<int>(groups_.size()); i = groups_[static_cast<std::size_t>(i)].parent)
    gain *= DbToLinear(groups_[static_cast<std::size_t>(i)].db);
  return gain;
}

void AudioMixer::Publish() {
  // All groups are sent, since changing one also changes the groups below it.
  for (std::size_t i = 0; i < groups_.size(); ++i) mixer_.SetGroupGain(static_cast<int>(i), EffectiveGain({static_cast<int>(i)}));
}

}  // namespace engine
