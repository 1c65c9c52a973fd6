// The tutorial on a real battle loop: the loop fixture's controller on the song "tutorial", with
// four lanes, the real note templates and the level state at the story's first song, plus the
// tutorial's real hint templates and an explanation box whose scripts the test hands in (the
// ids it was asked for are kept). Taps go through the notes' own press (BoxBase::touchedBox),
// wrong presses through the controller's.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../battle/controller/LoopFixture.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "frame/config/GameConfig.h"
#include "frame/views/GameModes.h"
#include "frame/views/LevelController.h"
#include "menus/story/dialog/Dialog.h"
#include "menus/tutorial/TutorialController.h"
#include "menus/tutorial/TutorialTemplates.h"

namespace tutorialtest {

using game::BoxBase;
using State = game::GameController::GameState;
using Kind = game::TutorialController::PauseKind;

inline game::BoxBaseData Note(float start, int id, bool player = true, float length = 0) {
  game::BoxBaseData n;
  n.start_time = start;
  n.note_id = id;
  n.mustHitSection = player;
  n.length = length;
  return n;
}

class TutorialTest : public looptest::LoopTest {
 protected:
  TutorialTest() {
    game::GameConfig::showOpponentNotesInTutorial = 1;
    game::RegisterNoteTemplates(eng().templates(), "default", "default");
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->minTimeBetweenTwoNote = -1;
    gc->songID = "tutorial";
    gc->defaulBoxPos.clear();
    for (int lane = 0; lane < 4; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane));
      a.transform().SetLocalPosition({-1.5f + lane, game::GameConfig::bottomLineY + 6.25f, 0});
      gc->defaulBoxPos.emplace_back(&a);
    }
    auto& bottom = scene().Create("bottom1");
    bottom.transform().SetLocalPosition({0, -8, 0});
    gc->bottom1Transform = &bottom;
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    level->gameMode = game::GameMode::StoryMode;
    level->currentSongId = 0;
    Step();
  }
  ~TutorialTest() override {
    game::GameConfig::showOpponentNotesInTutorial = 1;
    game::LevelController::ins = nullptr;
  }

  /// The tutorial's hint templates but those in `left`, and the test's box unless it is left.
  void RegisterTemplates(std::vector<std::string> left = {}) {
    engine::Templates real(world());
    game::RegisterTutorialTemplates(real);
    auto wanted = [&](const std::string& name) { return std::find(left.begin(), left.end(), name) == left.end(); };
    for (const char* name : {game::TutorialController::kHandTemplate, game::TutorialController::kWarningTemplate})
      if (wanted(name)) eng().templates().Register(name, *real.Find(name));
    if (wanted(game::TutorialController::kDialogueTemplate)) RegisterBox();
  }

  /// "tutorial-opponent-note": a bare dialogue box reading `scripts` ("maps/<id>" names).
  void RegisterBox() {
    eng().templates().Register(game::TutorialController::kDialogueTemplate, [this](engine::GameObject& o) {
      auto& dialog = o.AddComponent<game::Dialog>();
      dialog.dialogTextId = game::kTutorialOpponentNoteScript;
      dialog.loadText = [this](const std::string& id) -> std::optional<std::string> {
        asked.push_back(id);
        auto it = scripts.find(id);
        if (it == scripts.end()) return std::nullopt;
        return it->second;
      };
    });
  }

  /// The chart, and the tutorial put on the controller; the song starts. The templates are
  /// registered first unless the test did.
  void Play(std::vector<game::BoxBaseData> notes) {
    if (!eng().templates().Has(game::TutorialController::kHandTemplate) &&
        !eng().templates().Has(game::TutorialController::kWarningTemplate))
      RegisterTemplates();
    chart->boxes = std::move(notes);
    chart->numNote = static_cast<int>(chart->boxes.size());
    mc->resetData();
    mc->canGenerateNextNote = true;
    tutorial = &gc->gameObject().AddComponent<game::TutorialController>();
    gc->startGame(1);
    Step();
  }

  /// Steps until `done`, tapping every player note that reaches the line when `tapInTime`.
  template <typename Pred>
  int Until(Pred done, bool tapInTime = false, int max = 3000) {
    for (int i = 0; i < max; ++i) {
      if (done()) return i;
      Step();
      if (tapInTime) TapNotesOnTheLine();
    }
    return done() ? max : -1;
  }
  bool Paused() const { return gc->gameState == State::PAUSE_TUTORIAL; }

  std::vector<BoxBase*> Notes(bool isLong) const {
    std::vector<BoxBase*> out;
    (isLong ? gc->boxSquareLongPool : gc->boxSquarePool).ForEachInUse([&](engine::GameObject& o) {
      if (auto* n = o.GetComponent<BoxBase>()) out.push_back(n);
    });
    return out;
  }
  /// The untouched player note furthest down, if any.
  BoxBase* LowestPlayerNote(bool isLong = false) const {
    BoxBase* lowest = nullptr;
    for (BoxBase* n : Notes(isLong))
      if (!n->isOpponent && !n->isTouched && (!lowest || n->transform().position().y < lowest->transform().position().y))
        lowest = n;
    return lowest;
  }
  void TapNotesOnTheLine() {
    for (BoxBase* n : Notes(false))
      if (!n->isOpponent && !n->isTouched && gc->IsBoxOverLine(*n, -0.3f)) Tap(*n);
  }
  void Tap(BoxBase& note) { taps += note.touchedBox(0, 0) ? 1 : 0; }

  /// The hints on screen (hands and markers).
  std::vector<engine::GameObject*> Hints() {
    std::vector<engine::GameObject*> out;
    for (game::HintPulse* p : eng().world().FindObjectsOfType<game::HintPulse>()) out.push_back(&p->gameObject());
    return out;
  }
  float LineY() const { return gc->tTapArea->transform().position().y; }

  game::InTreeLevelController* level = nullptr;
  game::TutorialController* tutorial = nullptr;
  std::map<std::string, std::string> scripts{
      {"maps/tutorial-opponent-note", ":coach:normal:That arrow is mine."},
      {"maps/tutorial-long-note", ":coach:normal:Hold the long ones."},
      {"maps/tutorial-wrong-tap", ":coach:sad:Only tap on the line."},
  };
  std::vector<std::string> asked;
  int taps = 0;  // presses a note took
};

}  // namespace tutorialtest
