// A small stage for the event reactions: a controller (no scene start) with a music controller
// at 120 bpm, a map holding a hero, an opponent and a partner (each with an "idle" and a "hey"
// clip), the level state and the global state, on the virtual clock.
#pragma once

#include <memory>
#include <string>

#include "battle/controller/GameController.h"
#include "frame/views/ITickListener.h"
#include "battle/music/MusicController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"

namespace eventstest {

/// Takes the beat, as a stage character's bounce would (objects without one never join the
/// beat list).
class BeatListener : public engine::Component, public game::ITickListener {
 public:
  void Tick(int) override {}
};

class QuietController : public game::GameController {
 public:
  void Start() override {}
};

inline engine::AnimatorControllerPtr StageController() {
  auto c = std::make_shared<engine::AnimatorController>();
  auto clip = [](std::string name, int frames) {
    engine::AnimationClip a;
    a.name = std::move(name);
    for (int i = 0; i < frames; ++i) a.frames.push_back(engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0}, 100));
    a.frameRate = 12;
    return a;
  };
  c->AddState("Idle", c->AddClip(clip("idle", 12)));
  c->AddState("hey", c->AddClip(clip("hey", 6)));
  c->defaultState = 0;
  return c;
}

class EventsTest : public testsupport::EngineTest {
 protected:
  EventsTest() {
    scene().Create("GameStatic").AddComponent<game::GameStatic>();
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    music = &scene().Create("Music").AddComponent<game::MusicController>();
    music->bpm = 120;
    music->timePerBeat = 0.5f;
    gc = &scene().Create("GameController").AddComponent<QuietController>();
    gc->musicController = music;
    map = &scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = map;
    gc->baseMapScale = 1;
    map->myPlayer = &MakeCharacter("Rico");
    map->opPlayer = &MakeCharacter("Vela");
    map->partnerPlayer = &MakeCharacter("Pippa");
    Step();
  }

  game::Character& MakeCharacter(const std::string& name, bool active = true) {
    auto& o = scene().Create(name);
    o.SetParent(&map->gameObject(), false);
    auto& r = o.AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0}, 100));
    auto& a = o.AddComponent<engine::Animator>(StageController());
    a.target = &r;
    auto& c = o.AddComponent<game::Character>();
    o.SetActive(active);
    return c;
  }

  static game::Zorb::NoteEventItem Item(const char* action, std::string value1, std::string value2) {
    return game::Zorb::NoteEventItem(-1, "", action, std::move(value1), std::move(value2), true,
                                     game::NoteEventType::DATA_MUSIC_TRIGGER, 0);
  }

  /// The name of the state a character's animator is in.
  static std::string StateOf(game::Character* c) {
    return c ? c->animator->GetCurrentAnimatorStateInfo().name : std::string("(none)");
  }

  game::InTreeLevelController* level = nullptr;
  game::MusicController* music = nullptr;
  QuietController* gc = nullptr;
  game::MapData* map = nullptr;
};

}  // namespace eventstest
