// A recording NoteHost: answers from plain fields and writes every call it gets into `calls`
// (one line per call, e.g. "MissNote 2 1"), so a test reads what the note asked for, in order.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteHost.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace testsupport {

// Answers a note's questions from fields the test sets beforehand and turns the note's requests
// into text lines, kept in the order they arrive. A test sets the answers, drives the note by
// calls or frames, then counts lines by their beginning. The position tests are worked out from
// the note's current height, so moving the container is enough to trigger them. As a component it
// belongs to a scene object, and the pointers it holds to transforms and characters do not own
// them.
class FakeNoteHost : public engine::Component, public game::NoteHost {
 public:
  // Answers.
  bool playing = true;
  bool twoPlayer = false;
  bool food = false;
  int difficulty = 1;
  // At 0 the note works out its miss damage itself; a value above 0 replaces that, cut to a whole
  // number.
  float missDamage = 0;
  float longNoteRatio = 1;
  bool opSameAsPlayer = false;
  int minHpRemain = 0;
  // Handed to the note during a touch, so it has to be set before touchedBox.
  game::BonusState rating = game::BonusState::PERFECT;
  /// Bonus per rating: PERFECT 3, GOOD 2, COOL 1, BAD 0.
  int bonus[4] = {3, 2, 1, 0};
  /// Line tests: a downward note has passed the touch window when its top is below `passY`,
  /// left the field when its top is below `bottomY`, and reached the perfect line when its
  /// height is at or below the perfect line's.
  float passY = -1.0f;
  // Lower than passY, so a falling note leaves the touch window first and the field later.
  float bottomY = -3.0f;
  // May stay null, in which case the line counts as lying at height 0.
  engine::Transform* perfectLine = nullptr;
  engine::Transform* container = nullptr;
  std::vector<game::Character*> myPlayers, opPlayers;

  // Records.
  std::vector<std::string> calls;
  // Counts the crossings handled, not how often the question was asked.
  int perfectHandled = 0;

  // A line counts when it starts with the prefix: "AddScore" finds every score call, "AddScore 4"
  // narrows it by value, and "MissNote" does not find "HandleMissNote 7".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  bool isPlaying() const override { return playing; }
  bool isTwoJamberMode() const override { return twoPlayer; }
  bool IsFoodMode() const override { return food; }
  int gameDifficultMode() const override { return difficulty; }
  float damageReceivedWhenMissNote() const override { return missDamage; }
  float hpBonusByLongNoteRatio() const override { return longNoteRatio; }
  bool IsOpNoteSameWithPlayer() const override { return opSameAsPlayer; }

  bool IsBoxPassTouchArea(game::BoxBase& note) override { return note.getTopAnchor() < passY; }
  bool isTriggerExitBottom1(game::BoxBase& note) override { return note.getTopAnchor() < bottomY; }
  // More than a question: while the note's own flag is still false, a note at or below the line is
  // counted and told through OnTriggerPerfect. Once the flag is set, later calls only answer true.
  // The note's position is compared here, not its top, and a height equal to the line's already
  // counts.
  bool isTriggerPerfect(game::BoxBase& note) override {
    const float line = perfectLine ? perfectLine->position().y : 0.0f;
    if (note.transform().position().y > line) return false;
    if (!note.isTriggerPerfect) {
      ++perfectHandled;
      note.OnTriggerPerfect();
    }
    return true;
  }
  // The side is ignored, so both players share one line and one container.
  engine::Transform* GetPerfectArea(bool) override { return perfectLine; }
  engine::Transform* GetBoxsContainer(bool) override { return container; }

  // Flags are written as words, so expected lines read like "StartLoopTouchAnim 1 false".
  void TruePressButton(bool isOpponent) override { calls.push_back(fmt::format("TruePressButton {}", isOpponent)); }
  void HandleTouchSuccessNote(game::BoxBase& n) override { calls.push_back(fmt::format("HandleTouchSuccessNote {}", n.boxID)); }
  void MissNote(int lane, int damage) override { calls.push_back(fmt::format("MissNote {} {}", lane, damage)); }
  void HandleMissNote(game::BoxBase& n) override { calls.push_back(fmt::format("HandleMissNote {}", n.boxID)); }
  void OnTouchedBox(game::BoxBase& n) override { calls.push_back(fmt::format("OnTouchedBox {}", n.boxID)); }
  void AddScore(int score) override { calls.push_back(fmt::format("AddScore {}", score)); }
  // Uses the rating's numeric value as the index, so the array must follow the order of the enum.
  int GetScoreTouchedBonus(game::BonusState s) override { return bonus[static_cast<int>(s)]; }
  void countBoxPass(bool player) override { calls.push_back(fmt::format("countBoxPass {}", player)); }

  game::BonusState PlayBoxTouchedEffectText(game::BoxBase& n) override {
    calls.push_back(fmt::format("PlayBoxTouchedEffectText {}", n.boxID));
    return rating;
  }
  // Only the height is kept from the position, with two decimals: -0.5 is written as "-0.50". The
  // text argument is not recorded.
  void addTouchEffect(game::BoxBase& n, engine::Vec3 at, int index, const std::string&) override {
    calls.push_back(fmt::format("addTouchEffect {} {:.2f} {}", n.boxID, at.y, index));
  }
  void PlayTouchAnim(int lane, bool up) override { calls.push_back(fmt::format("PlayTouchAnim {} {}", lane, up)); }
  void StartLoopTouchAnim(int lane, bool up) override {
    calls.push_back(fmt::format("StartLoopTouchAnim {} {}", lane, up));
  }
  void StopLoopTouchAnime(int lane, bool up) override {
    calls.push_back(fmt::format("StopLoopTouchAnime {} {}", lane, up));
  }

  void HapticMedium() override { calls.push_back("HapticMedium"); }

  // The name is ignored, and the caller gets a copy of the whole list.
  std::vector<game::Character*> GetMyPlayer(std::string_view) override { return myPlayers; }
  std::vector<game::Character*> GetOpPlayer(std::string_view) override { return opPlayers; }
  int minHPRemainWhenEnemyDamage() const override { return minHpRemain; }

  // A negative amount raises health. Whole values appear without decimals, as in
  // "HealthBarDecrease -2 4".
  void HealthBarDecrease(float amount, float floor) override {
    calls.push_back(fmt::format("HealthBarDecrease {} {}", amount, floor));
  }
  void SetMissNoteTarget(game::BoxBase& n) override { calls.push_back(fmt::format("SetMissNoteTarget {}", n.boxID)); }
  void SetHurtNoteTarget(game::BoxBase& n) override { calls.push_back(fmt::format("SetHurtNoteTarget {}", n.boxID)); }
};

}  // namespace testsupport
