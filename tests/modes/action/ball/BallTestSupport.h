// Test helpers of the bouncing-ball chart and road: a chart object with its music
// controller, built from a list of (time, note id, player side) notes.
#pragma once

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "modes/action/ball/chart/GlimberMusicController.h"

namespace balltest {

using NoteSpec = std::tuple<float, int, bool>;  // time, note id, player side

inline std::string TrackText(const std::vector<NoteSpec>& notes) {
  std::string group;
  for (const auto& [time, id, player] : notes)
    group += fmt::format("{}{{\"start_time\":{},\"note_id\":{},\"mustHitSection\":{}}}", group.empty() ? "" : ",", time,
                         id, player ? "true" : "false");
  return "{\"track_1\":[{\"notes\":[[" + group + "]]}]}";
}

struct ChartObject {
  game::Glimber::GlimberLevelData* data;
  game::Glimber::GlimberMusicController* music;
};

inline ChartObject MakeChart(engine::Scene& scene, const std::vector<NoteSpec>& notes, float startTime = 0) {
  engine::GameObject& o = scene.Create("music");
  auto& data = o.AddComponent<game::Glimber::GlimberLevelData>();
  auto& music = o.AddComponent<game::Glimber::GlimberMusicController>();
  data.ReadText(TrackText(notes));
  data.startTime = startTime;
  music.glimberData = &data;
  music.levelData = &data;
  music.resetData();
  return {&data, &music};
}

}  // namespace balltest
