/*
 * Builds a throwaway road under one root object and prints it as text. DescribeRoadOfSong finds
 * the song and hands it to DescribeRoad, which loads the chart, wires a LevelGenerator to three
 * pools and a motionless ball, calls Init and lists the platforms. Destroying the root then takes
 * the controller, road and pools with it.
 */
#include "modes/action/ball/road/RoadPreview.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "frame/pool/Pool.h"
#include "frame/ui/effects/IdleMotions.h"
#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"

namespace game {

namespace {

// Each name is both the key of a registered template and the itemPrefab of the pool that makes
// such objects.
constexpr const char* kPlatform = "BallPreviewPlatform";
constexpr const char* kMovingPlatform = "BallPreviewMovingPlatform";
constexpr const char* kBack = "BallPreviewPlatformBack";

// The ball stands at z 0 at the song's start and moves at the base speed.
struct StillBall : RoadPace {
  float BallSpeed() const override { return DnbGameConfig::ballBaseSpeed; }
  float BallRootZ() const override { return 0; }
  // The clock stays at the song's start, so with z 0 a platform timed 2 s after the start stands
  // at twice the base speed.
  double MusicTime() const override { return start; }
  double start = 0;
};

Pool& MakePool(engine::GameObject& parent, const char* prefab) {
  engine::GameObject& o = parent.scene().Create(prefab);
  o.SetParent(&parent, false);
  o.SetActive(false);  // the pool wakes once it knows its template
  auto& pool = o.AddComponent<Pool>();
  pool.itemPrefab = prefab;
  o.SetActive(true);
  return pool;
}

}  // namespace

void RegisterRoadPreviewTemplates(engine::Engine& engine) {
  auto& t = engine.templates();
  // The three templates are registered together, so finding the first means all are there and a
  // repeated preview can call this freely.
  if (t.Has(kPlatform)) return;
  t.Register(kPlatform, [](engine::GameObject& o) { o.AddComponent<Platform>(); });
  t.Register(kMovingPlatform, [](engine::GameObject& o) {
    // DescribeRoad recognises a moving platform by this tag when it prints " moving".
    o.tag = std::string(Platform::kMovingTag);
    o.AddComponent<Platform>();
    o.AddComponent<MovingLoop>();  // side to side
  });
  t.Register(kBack, [](engine::GameObject& o) { o.AddComponent<Platform>(); });
}

std::string DescribeRoad(const Song& song, int count) {
  RegisterRoadPreviewTemplates(engine::Engine::Get());
  engine::GameObject& root = engine::Engine::Get().world().activeScene().Create("BallRoadPreview");
  auto& music = root.AddComponent<Glimber::GlimberMusicController>();
  music.LoadLevelData(song);
  music.resetData();
  StillBall ball;
  ball.start = song.startTime;
  auto& road = root.AddComponent<LevelGenerator>();
  // The pools, music, pace and start time are all assigned before Init, which reads them to lay
  // the road.
  road.platformPool = &MakePool(root, kPlatform);
  road.movingPlatformPool = &MakePool(root, kMovingPlatform);
  road.platformBackPool = &MakePool(root, kBack);
  road.music = &music;
  road.pace = &ball;
  road.startTime = song.startTime;
  // The lane thresholds follow the player's experience, so the same song can list different lanes
  // for different players.
  road.InitPlatformPosXConfig();
  road.Init();
  const std::size_t notes = music.glimberData ? music.glimberData->listNotesData.size() : 0;
  std::string out = fmt::format("road of {} ({} chart notes):", song.id, notes);
  // A count larger than the road is harmless: the list stops at the last platform.
  for (int i = 0; i < count && i < static_cast<int>(road.platforms.size()); ++i) {
    const Platform* p = road.PlatformAt(i);
    if (!p) break;
    out += fmt::format("\n{}: lane {} z {:.2f} time {:.3f}{}{}", i, p->currentLane,
                       p->gameObject().transform().localPosition().z, p->timePlay,
                       p->gameObject().tag == Platform::kMovingTag ? " moving" : "",
                       p->noteData ? fmt::format(" note {}", p->noteData->noteId) : std::string(" no note"));
  }
  // The ball is a local of this function and the road holds a plain pointer to it, so the pointer
  // is cleared before the ball goes out of scope.
  road.pace = nullptr;
  engine::Destroy(&root);
  return out;
}

std::string DescribeRoadOfSong(const std::string& songId) {
  LevelController* level = LevelController::ins.get();
  if (!level) return "road: no level state";
  // The first pass searches the list as it stands; if the id is not found, the list is updated
  // once and searched again before the song is reported unknown.
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (const SongPtr& song : level->listSong)
      if (song && song->id == songId) return DescribeRoad(*song);
    if (attempt == 0) level->UpdateListSong();
  }
  return fmt::format("road: unknown song '{}'", songId);
}

}  // namespace game
