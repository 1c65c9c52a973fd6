// The stage's per-frame event step: DataEventHandler::TriggerEvent once a frame over a song
// of 120 s whose chart carries 2,000 section entries and whose events file 200 events, each
// answered by one of ten response items. Two cases in the same run:
//  - BM_TriggerEvent/cursor: the handler's own step (a time-sorted cursor: a frame looks only
//    at the entries that are due);
//  - BM_TriggerEvent/scan (the baseline): every entry of both lists looked at every frame, as
//    a plain loop written here.
// One iteration is one frame (the song starts again, unfired, when it ends), so the time per
// iteration is a frame's cost; both cases check that every entry fired once per song.
//
// Call RegisterTriggerEventCases() from a static initialiser in one bench program.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/views/characters/ChartEvents.h"

namespace benchsupport {

inline constexpr int kTriggerSectionEntries = 2000;
inline constexpr int kTriggerEvents = 200;
inline constexpr double kTriggerSongSeconds = 120;
inline constexpr int kTriggerTags = 10;

/// `count` entries spread over the song, out of time order (a stride walk), with ten tags.
inline std::vector<game::NoteEventData> SpreadEntries(int count, int noteId) {
  std::vector<game::NoteEventData> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    game::NoteEventData& e = list[static_cast<std::size_t>(i)];
    const int slot = (i * 7919) % count;
    e.time = static_cast<float>(kTriggerSongSeconds * (slot + 0.5) / count);
    e.noteId = noteId;
    e.noteTag = "tag" + std::to_string(i % kTriggerTags);
    e.mustHitSection = true;
  }
  return list;
}

inline void RunTriggerEvent(benchmark::State& state, bool cursor) {
  engine::SetLogLevel(spdlog::level::err);
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  engine::Engine eng(std::move(cfg));
  engine::Scene& scene = eng.world().activeScene();
  auto& dispatcher = scene.Create("EventHandler").AddComponent<game::Zorb::EventHandler>();
  long fired = 0;
  dispatcher.gameControllerHandleEvent = [&fired](const game::Zorb::NoteEventItem&) { ++fired; };
  std::vector<game::Zorb::NoteEventItem> items;
  for (int t = 0; t < kTriggerTags; ++t)
    items.emplace_back(game::Zorb::EventHandler::ID_FOR_ALL_NOTE, "tag" + std::to_string(t), "Marker", "", "", true,
                       game::NoteEventType::DATA_MUSIC_TRIGGER, 0.f);
  dispatcher.AppendNoteEventListener(items);
  auto& stage = scene.Create("Stage").AddComponent<game::DataEventHandler>();
  const auto section = SpreadEntries(kTriggerSectionEntries, 1);
  const auto events = SpreadEntries(kTriggerEvents, -1);
  std::vector<game::NoteEventData> scanSection, scanEvents;  // the baseline's own lists

  const int framesPerSong = static_cast<int>(kTriggerSongSeconds * 60) + 2;
  auto restart = [&] {
    stage.SetNoteEvents(section);
    stage.SetNoteEventsV2(events);
    scanSection = section;
    scanEvents = events;
  };
  auto scan = [&](float songTime) {
    for (auto* list : {&scanSection, &scanEvents})
      for (game::NoteEventData& e : *list) {
        if (e.isTriggered || !(e.time < songTime)) continue;
        e.isTriggered = true;
        dispatcher.HandleEvent(&stage, game::NoteEventType::DATA_MUSIC_TRIGGER, e.ToQuery());
      }
  };
  restart();
  int frame = 0;
  long songs = 0;
  for (auto _ : state) {
    if (frame == framesPerSong) {
      state.PauseTiming();
      if (fired != static_cast<long>(songs + 1) * (kTriggerSectionEntries + kTriggerEvents)) {
        state.SkipWithError("an entry did not fire exactly once");
        return;
      }
      ++songs;
      frame = 0;
      restart();
      state.ResumeTiming();
    }
    const float songTime = static_cast<float>(frame) / 60.f;
    if (cursor) stage.TriggerEvent(songTime);
    else scan(songTime);
    ++frame;
  }
  state.counters["songs"] = static_cast<double>(songs);
}

inline void RegisterTriggerEventCases() {
  benchmark::RegisterBenchmark("BM_TriggerEvent/cursor", [](benchmark::State& s) { RunTriggerEvent(s, true); });
  benchmark::RegisterBenchmark("BM_TriggerEvent/scan", [](benchmark::State& s) { RunTriggerEvent(s, false); });
}

}  // namespace benchsupport
