// A small battle field for note tests: a recording controller, a perfect line at height 0, a
// note container the test moves by hand, and notes built by the real templates from sprites
// without textures (named "<part><lane>" for the player, "op<part><lane>" for the opponent).
// Tuning values and boosts the tests change are put back afterwards.
#pragma once

#include <string>

#include "FakeNoteHost.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/config/GameConfig.h"
#include "frame/pool/ObjectPool.h"
#include "frame/views/Boosts.h"
#include "frame/views/characters/Character.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// A character that writes the protocol calls it gets.
class SingingCharacter : public game::Character {
 public:
  std::vector<std::string> sung;
  void Sing(int lane) override { sung.push_back("Sing " + std::to_string(lane)); }
  void SingLongStart(int lane) override { sung.push_back("SingLongStart " + std::to_string(lane)); }
  void SingLongEnd(int lane) override { sung.push_back("SingLongEnd " + std::to_string(lane)); }
};

class NoteTest : public EngineTest {
 protected:
  NoteTest() {
    host = &scene().Create("Controller").AddComponent<FakeNoteHost>();
    perfect = &scene().Create("PerfectLine");
    container = &scene().Create("Container");
    host->perfectLine = &perfect->transform();
    host->container = &container->transform();
    player = MakeSkin("");
    opponent = MakeSkin("op");
    singer = &scene().Create("Hero").AddComponent<SingingCharacter>();
    rival = &scene().Create("Rival").AddComponent<SingingCharacter>();
    host->myPlayers = {singer};
    host->opPlayers = {rival};
  }
  ~NoteTest() override {
    game::GameConfig::defaultNoteSize = saved_.noteSize;
    game::GameConfig::maxLongNoteParts = saved_.parts;
    game::GameConfig::speedUpBoostFactor = saved_.speedUp;
    game::GameConfig::speedDownBoostFactor = saved_.speedDown;
    game::ActiveBoosts::Reset();
  }

  static game::NoteSkinSprites MakeSkin(const std::string& prefix) {
    game::NoteSkinSprites s;
    for (int lane = 0; lane < 4; ++lane) {
      const std::string n = std::to_string(lane);
      s.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}, {0.5f, 0.5f}, 100, prefix + "head" + n));
      s.bodies.push_back(engine::Sprite::Create(nullptr, {0, 0, 64, 64}, {0.5f, 0.0f}, 64, prefix + "body" + n));
      s.ends.push_back(engine::Sprite::Create(nullptr, {0, 0, 64, 56}, {0.5f, 0.0f}, 213, prefix + "end" + n));
    }
    return s;
  }

  /// A note object made by the template and registered with the pool, as the feed does.
  game::BoxBase& MakeNote(bool isLong) {
    engine::GameObject& object = scene().Create(isLong ? "LongNote" : "Note", container);
    game::BoxBase& note = isLong ? game::BuildLongNote(object, player, opponent)
                                 : game::BuildShortNote(object, player, opponent);
    note.setInfo(host, &pool);
    pool.AddInUse(object);
    return note;
  }

  /// Takes the note for a chart note at local height `y` (the container at 0: its height).
  game::BoxBase& Place(game::BoxBase& note, float y, float length, int lane = 1, bool isOpponent = false,
                       int boxID = 7) {
    note.initBox(boxID, 0, {0, y, 0}, lane, 4 + lane, isOpponent, true, "", 1.5f, 4 + lane, 60);
    note.setScaleBox(length);
    return note;
  }

  /// Runs frames until one fixed step has passed (the touch flags' reset after a placement).
  void Settle() {
    const auto steps = eng().fixedStepCount();
    for (int i = 0; i < 10 && eng().fixedStepCount() == steps; ++i) Step();
  }

  /// Moves the container so that the note's world height becomes `y`, then runs a frame.
  void ScrollTo(game::BoxBase& note, float y) {
    const float local = note.transform().localPosition().y;
    container->transform().SetPosition({0, y - local, 0});
    Step();
  }

  FakeNoteHost* host = nullptr;
  engine::GameObject* perfect = nullptr;
  engine::GameObject* container = nullptr;
  game::ObjectPool pool;
  game::NoteSkinSprites player, opponent;
  SingingCharacter* singer = nullptr;
  SingingCharacter* rival = nullptr;

 private:
  struct Saved {
    float noteSize = game::GameConfig::defaultNoteSize;
    int parts = game::GameConfig::maxLongNoteParts;
    float speedUp = game::GameConfig::speedUpBoostFactor;
    float speedDown = game::GameConfig::speedDownBoostFactor;
  } saved_;
};

}  // namespace testsupport
