// A battle field for the note feed: the game controller with four lane anchors, a note
// container, the perfect line at "LINEPOSY", bottom and top lines, the real note templates,
// and a music controller whose clock the test sets (ScriptedPlayer). The controller's own
// loop is left out: tests drive the feed's clocks the way the battle loop does.
//
// Tuning values, settings and the level state the tests change are put back afterwards.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/chart/LevelData.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"

namespace feedtest {

/// A music clock the test sets.
class ScriptedPlayer : public game::MusicPlayer {
 public:
  double GetTime() const override { return time; }
  double GetLength() const override { return 600; }
  void SetVolume(bool isVoice, float volume) override { (isVoice ? voiceVolume : instVolume) = volume; }
  double time = 0;
  float voiceVolume = 1, instVolume = 1;
};

/// The controller without its scene start and per-frame loop.
class FeedController : public game::GameController {
 public:
  void Start() override {}
  void Update() override {}
  using GameController::NotePools;
};

/// A level state with nothing behind it but its fields.
class BareLevel : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

inline game::BoxBaseData Note(float start, int id, bool player = true, float length = 0, std::string tag = "") {
  game::BoxBaseData n;
  n.start_time = start;
  n.note_id = id;
  n.mustHitSection = player;
  n.length = length;
  n.note_tag = std::move(tag);
  return n;
}

inline constexpr float kAnchorY = 10.f;
inline constexpr float kAnchorZ = 0.25f;

class FeedTest : public testsupport::EngineTest {
 protected:
  FeedTest() {
    game::RegisterNoteTemplates(eng().templates(), "default", "default");
    auto& field = scene().Create("Field");
    container = &scene().Create("boxsContainer", &field);
    auto& music = scene().Create("Music");
    player = &music.AddComponent<ScriptedPlayer>();
    mc = &music.AddComponent<game::MusicController>();
    chart = &music.AddComponent<game::LevelData>();
    mc->musicPlayer = player;
    mc->levelData = chart;
    gc = &scene().Create("GameController").AddComponent<FeedController>();
    gc->boxsContainer = container;
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    for (int lane = 0; lane < 4; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane), &field);
      a.transform().SetLocalPosition({-1.5f + lane, kAnchorY, kAnchorZ});
      gc->defaulBoxPos.emplace_back(&a);
    }
    line = &scene().Create("tTapArea", &field);
    line->transform().SetLocalPosition({0, game::GameConfig::bottomLineY, 0});
    gc->tTapArea = line;
    auto& bottom = scene().Create("bottom1", &field);
    bottom.transform().SetLocalPosition({0, -6, 0});
    gc->bottom1Transform = &bottom;
    auto& top = scene().Create("top", &field);
    top.transform().SetLocalPosition({0, 12, 0});
    gc->topTransform = &top;
    gc->musicController = mc;
    mc->gameController = gc;
    gc->minTimeBetweenTwoNote = -1;
    Step();
    gc->ApplySpeedSettings();
    gc->CalculateDistanceMoving();
    gc->resetSpeed();
  }
  ~FeedTest() override {
    game::GameConfig::musicDelay = 0;
    game::GameConfig::touchTimingOffset = 0;
    game::GameConfig::showOpponentNotesInTutorial = 1;
    game::LevelController::ins = nullptr;
  }

  void SetChart(std::vector<game::BoxBaseData> notes) {
    chart->boxes = std::move(notes);
    chart->numNote = static_cast<int>(chart->boxes.size());
    mc->resetData();
    mc->canGenerateNextNote = true;
  }
  /// Feeds the whole chart at once (placement, not timing).
  void FeedAll() {
    gc->timeGenerateNote = 1e6;
    gc->GenerateNote();
  }
  /// The notes in use, in the order they were made (the chain).
  std::vector<game::BoxBase*> Placed() const {
    std::vector<game::BoxBase*> out;
    for (game::BoxBase* n = gc->lastGeneratedBox.get(); n; n = n->previousBox.get()) out.insert(out.begin(), n);
    return out;
  }
  BareLevel& Level() {
    if (!level_) level_ = &scene().Create("Level").AddComponent<BareLevel>();
    game::LevelController::ins = level_;
    return *level_;
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  engine::GameObject* container;
  engine::GameObject* line;
  ScriptedPlayer* player;
  game::MusicController* mc;
  game::LevelData* chart;
  FeedController* gc;

 private:
  BareLevel* level_ = nullptr;
};

}  // namespace feedtest
