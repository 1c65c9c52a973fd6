/*
 * Builds and runs a developer scene in which the ball plays a song's road without the battle
 * around it. BuildBallBench picks a song with enough player notes, creates the world and the
 * labels, and fills in the director's handles. The director's Start makes its host the player's
 * game controller and calls Replay, which sets up a run from the beginning. Update then adds frame
 * time to host.musicTime, and that clock decides when the ball sets off and when the song is over.
 * The audio runs beside it and may be absent.
 */
#include "modes/action/ball/devtools/BallBench.h"

#include <fmt/format.h>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/ball/world/SteeringRow.h"

namespace game {

namespace {

using GameState = BallHost::GameState;

constexpr float kLeadIn = 2;  // seconds of music before the first player note

// Counts notes after cutting, so each piece of a long player note counts as one. Without a loaded
// chart the result is 0.
int PlayerNotes(const Glimber::GlimberMusicController& music) {
  int n = 0;
  if (auto* notes = music.notes())
    for (const GlimberNoteData& note : *notes) n += note.mustHit ? 1 : 0;
  return n;
}

engine::ui::Text& Label(engine::GameObject& canvas, const char* name, const std::string& text, int size,
                        engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 box) {
  engine::ui::Text& t = engine::ui::CreateText(canvas, name, text, size, engine::ui::TextAnchor::MiddleCenter);
  t.outlineWidth = 2;
  // Place takes the size before the position, the reverse of this function's own parameter order.
  t.rectTransform().Place(anchor, box, at);
  return t;
}

}  // namespace

void BallBenchDirector::Start() {
  // The host reports as text lines, and the part after the prefix is the value: "score 0.12" gives
  // 0.12. A distance below the perfect limit raises the counter that Replay sets back to 0.
  host.onCall = [this](const std::string& line) {
    if (line.starts_with("score ")) {
      engine::Log().info("BallBench: hit, distance {}", line.substr(6));
      if (std::stof(line.substr(6)) < DnbGameConfig::perfectDistance) ++perfects;
    } else if (line.starts_with("miss ")) {
      engine::Log().info("BallBench: miss, lane {}", line.substr(5));
    }
  };
  LevelGenerator* r = road.get();
  Player* p = player.get();
  if (!r || !p) return;
  // The player now holds a pointer into this director, which OnDestroy has to take back.
  p->gameController = &host;
  r->movingPlatforms = false;
  Replay();
  if (engine::Camera* camera = p->mainCamera.get()) {
    // Two samples describe the mapping as a line. If offset 0 lies at screen x 360 and offset 1 at
    // 420, the log shows 360.0 + x * 60.00.
    engine::Log().info("BallBench: steering row y {:.0f}: press at x {:.0f}, aim at world x by screen x = {:.1f} + x * {:.2f}",
                       SteeringRow(), camera->outputWidth() / 2.f, ScreenXForOffset(0),
                       ScreenXForOffset(1) - ScreenXForOffset(0));
  }
}

void BallBenchDirector::OnDestroy() {
  // The player can outlive the director, and its pointer to the host would then dangle. If the
  // player went first, the handle gives null and nothing is left to do.
  if (Player* p = player.get()) p->gameController = nullptr;
}

float BallBenchDirector::ScreenXForOffset(float x) const {
  const Player* p = player.get();
  return p ? SteeringScreenX(*p, x, SteeringRow()) : 0;
}

float BallBenchDirector::SteeringRow() const {
  const Player* p = player.get();
  const engine::Camera* camera = p ? p->mainCamera.get() : nullptr;
  return camera ? static_cast<float>(camera->outputHeight()) * steeringRowFraction : 0;
}

// The order matters: the notes are untaken and the cursors reset, then the host's clock and state
// are set, and only then is the road laid out and the ball reset. The audio starts last, from the
// same time as the clock.
void BallBenchDirector::Replay() {
  LevelGenerator* r = road.get();
  Player* p = player.get();
  Glimber::GlimberMusicController* m = music.get();
  if (!r || !p) return;
  if (m) m->resetData();
  host.Clear();
  host.musicTime = startTime;
  host.state = GameState::PLAYING;
  perfects = 0;
  ended = false;
  // The road is laid out from where the ball stands now.
  engine::Vec3 root = p->transform().position();
  root.z = 0;
  p->transform().SetPosition(root);
  r->startTime = startTime;
  r->Init();
  p->Reset();
  // Forgetting the last target lets the first one of the new run be logged even if it is the same
  // object.
  lastTarget_ = nullptr;
  targetsSeen_ = 0;
  if (engine::AudioSourceComponent* a = audio.get()) {
    a->source.SetTime(startTime);
    a->source.Play();
  }
  ShowCounters();
}

// Leaving the PLAYING state is what stops the clock, since Update returns before advancing it.
// After the song's end the key does nothing, and only a replay starts again.
void BallBenchDirector::TogglePause() {
  Player* p = player.get();
  if (!p || ended) return;
  if (host.state == GameState::PAUSE) {
    host.state = GameState::PLAYING;
    if (engine::AudioSourceComponent* a = audio.get()) {
      // The bench's clock is a sum of frame times and can drift from the audio, so the audio is
      // put back on the clock when play resumes.
      a->source.SetTime(host.musicTime);
      a->source.UnPause();
    }
    return;
  }
  host.state = GameState::PAUSE;
  p->Revive();
  if (engine::AudioSourceComponent* a = audio.get()) a->source.Pause();
}

// Called each playing frame but logs only when the target changes. lastTarget_ is compared and not
// followed, so it may point to a platform that is already gone.
void BallBenchDirector::WatchTarget() {
  const Player* p = player.get();
  engine::GameObject* target = p ? p->targetPlatform.get() : nullptr;
  if (!target || target == lastTarget_) return;
  lastTarget_ = target;
  ++targetsSeen_;
  if (const Platform* platform = target->GetComponent<Platform>())
    engine::Log().info("BallBench: target {} at frame {} lane {} x {:.2f} time {:.3f}{}", targetsSeen_,
                       engine::GameTime().frameCount, platform->currentLane, target->transform().position().x,
                       platform->timePlay, platform->noteData ? "" : " no note");
}

void BallBenchDirector::ShowCounters() {
  if (engine::ui::Text* t = counters.get())
    t->SetText(fmt::format("{}hits {}   perfect {}   misses {}", ended ? "Song over: " : "", host.hits, perfects,
                           host.misses));
}

void BallBenchDirector::Update() {
  Player* p = player.get();
  if (!p) return;
  // Keys are read before the state test below, so replay and the moving-platform switch also work
  // while paused or after the end.
  if (const engine::InputSystem* input = engine::InputSystem::Current()) {
    if (input->GetKeyDown(SDLK_p)) TogglePause();
    if (input->GetKeyDown(SDLK_r)) Replay();
    if (input->GetKeyDown(SDLK_m)) {
      if (LevelGenerator* r = road.get()) r->movingPlatforms = !r->movingPlatforms;
    }
  }
  if (host.state != GameState::PLAYING || ended) return;
  host.musicTime += engine::GameTime().deltaTime;
  // The moving routine: the ball sets off once the music has passed the song's start.
  if (!p->isMoving && host.musicTime > startTime) p->StartMoving();
  WatchTarget();
  // Once ended is set, the test above keeps the clock still until Replay. The counters are drawn
  // after this block, so the "Song over" prefix appears in the same frame.
  if (host.musicTime > endTime) {
    p->StopMoving();
    ended = true;
    engine::Log().info("BallBench: song over, {} hits, {} misses", host.hits, host.misses);
  }
  ShowCounters();
}

void BuildBallBench(engine::Scene& scene) {
  const LevelController* level = LevelController::ins.get();
  SongPtr chosen;
  engine::GameObject& musicObject = scene.Create("BallMusic");
  auto& music = musicObject.AddComponent<Glimber::GlimberMusicController>();
  // Testing a song has a side effect: its chart replaces the one in the music controller. The
  // search must therefore stop at the first usable song, so that the chart left loaded is the
  // chosen one's.
  auto usable = [&music](const SongPtr& song) {
    if (!song) return false;
    music.LoadLevelData(*song);
    return PlayerNotes(music) >= LevelGenerator::kMinPlatforms;
  };
  if (level) {
    const int current = level->currentSongId;
    // The range test comes first, so an unset or outdated song id does not index outside the list.
    if (current >= 0 && current < static_cast<int>(level->listSong.size()) && usable(level->listSong[current]))
      chosen = level->listSong[current];
    // The playable list is tried before the full one. The !chosen test in the inner loop also
    // keeps the second list from being tried after a hit, which would overwrite the chosen chart.
    for (const auto* list : {&level->listSong, &level->fullListSong})
      for (auto it = list->begin(); !chosen && it != list->end(); ++it)
        if (usable(*it)) chosen = *it;
  }
  if (!chosen) engine::Log().warn("BallBench: no song with a ball chart; the road has no notes");

  ball::BallWorld world = ball::BuildBallWorld(scene);
  world.road->music = &music;

  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas", 10).gameObject();
  Label(canvas, "Title", "Ball bench: " + (chosen ? chosen->songName : std::string("no song")), 36, {0.5f, 1},
        {0, -50}, {620, 50})
      .fontStyle = engine::ui::FontStyle::Bold;
  engine::ui::Text& counters = Label(canvas, "Counters", "", 28, {0.5f, 1}, {0, -100}, {620, 40});
  Label(canvas, "Help", "Drag to steer    P pause    R replay    M moving platforms", 22, {0.5f, 0}, {0, 50},
        {620, 40});
  engine::ui::Text& fps = Label(canvas, "Fps", "FPS: --", 22, {0, 1}, {80, -140}, {150, 34});
  canvas.AddComponent<FpsCounter>()._fpsText = &fps;

  auto& director = scene.Create("BallBenchDirector").AddComponent<BallBenchDirector>();
  // Start returns early without a player and a road, so these handles have to be set before it
  // runs.
  director.player = world.player;
  director.road = world.road;
  director.music = &music;
  director.counters = &counters;
  if (chosen) {
    director.songName = chosen->songName;
    // Songs open with the opponent's part: the run starts a little before the first player
    // note, so that the road comes at once.
    float last = chosen->startTime, first = -1;
    if (auto* notes = music.notes())
      for (const GlimberNoteData& n : *notes) {
        // The maximum over all notes is needed because a long hold can end after notes that start
        // later.
        last = std::max(last, n.time + n.length);
        // The list ascends in time, so the first player note met is the earliest; -1 marks that
        // none has been found.
        if (n.mustHit && first < 0) first = n.time;
      }
    // A first player note at 12.5 s starts the run at 10.5 s. One at 1.5 s would give -0.5, so the
    // song's own start wins, as it does when there is no player note at all.
    director.startTime = std::max(chosen->startTime, first - kLeadIn);
    // A song without an end time runs until 2 s after the latest note end.
    director.endTime = chosen->endTime > 0 ? chosen->endTime : last + 2;
    world.player->ChangeSpeed(music.glimberData ? music.glimberData->offsetSpeed : 0, *chosen);
    // Without an audio system or a clip the handle stays empty. Each use of it tests for that, and
    // the run goes on by frame time alone.
    if (engine::AudioSystem::Exists()) {
      engine::AudioClipPtr clip = engine::Audio().LoadClip("MusicData/" + chosen->GetAudioBaseName() + "_Inst");
      if (clip) director.audio = &musicObject.AddComponent<engine::AudioSourceComponent>(clip, false);
      else engine::Log().warn("BallBench: no instrumental for '{}'; the road plays in silence", chosen->id);
    }
  }
}

void RegisterBallBench(engine::Engine& engine) {
  if (!engine.platform().isEditor) return;
  engine.scenes().Register(std::string(kBallBenchScene), BuildBallBench);
}

}  // namespace game
