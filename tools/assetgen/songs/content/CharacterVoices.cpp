/*
 * Derives four lane notes from a singer's range, renders a sung clip for each, and lists clip
 * paths and notes as JSON.
 */
#include "content/CharacterVoices.h"

#include <nlohmann/json.hpp>

#include "content/Layout.h"
#include "render/Master.h"
#include "synth/Voice.h"

namespace songs {

std::array<int, 4> LaneNotes(const SingerVoice& singer) {
  // A centre of 60 gives 57, 59, 61 and 63.
  int first = singer.Centre() - 3;
  return {first, first + 2, first + 4, first + 6};
}

Stereo RenderLaneVoice(const SingerVoice& singer, int lane) {
  static const int vowels[4] = {0, 1, 3, 2};  // a, e, o, i from left to right
  Stereo s(ToFrame(1.4));
  RenderVoice(s, {{0.0, 1.2, LaneNotes(singer)[lane], 0.9, vowels[lane & 3], true}}, singer, 500 + lane);
  double p = Peak(s);
  if (p > 0) Scale(s, 0.7 / p);
  // Averaging after the scaling cannot raise the peak, so it stays at or below 0.7.
  for (size_t i = 0; i < s.Frames(); ++i) s.r[i] = s.l[i] = 0.5f * (s.l[i] + s.r[i]);
  return s;
}

std::string CharacterVoicesJson(const Cast& cast) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [id, singer] : cast) {
    nlohmann::json clips = nlohmann::json::array();
    for (int lane = 0; lane < 4; ++lane) clips.push_back(layout::LaneVoiceFile(id, lane));
    auto notes = LaneNotes(singer);
    root[id] = {{"clips", clips}, {"instOffsets", notes}};
  }
  return root.dump(2) + "\n";
}

}  // namespace songs
