// TutorialController: makes the first story song a lesson. It sits on the game controller's
// object and watches the notes each frame of play; whenever the player has something to learn
// it holds the battle in the tutorial pause (GameController::PauseTutorial):
//   - a player note let pass the hit line gets a hand ("tutorial-hand") over its lane, and the
//     pause waits for a tap on a note;
//   - the first opponent note, the first player long note and the first miss or wrong tap
//     each open their own explanation in a dialogue box ("tutorial-opponent-note", a story
//     dialogue box) with a marker or a hand beside the note, and the pause ends when the box
//     closes, never by a tap.
// The opponent's notes stay hidden (GameConfig::showOpponentNotesInTutorial at 0) until the
// player has answered a hand once; the value the controller found is put back when it goes,
// and a remote-config load meanwhile cannot switch the notes on behind its back.
// Main thread only.
#pragma once

#include <string>

#include "battle/notes/NoteRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BoxBase;
class Dialog;
class GameController;

class TutorialController final : public engine::Component {
 public:
  static constexpr const char* kHandTemplate = "tutorial-hand";
  static constexpr const char* kWarningTemplate = "tutorial-warning";
  static constexpr const char* kDialogueTemplate = "tutorial-opponent-note";
  static constexpr const char* kLongNoteScript = "tutorial-long-note";
  static constexpr const char* kWrongTapScript = "tutorial-wrong-tap";
  /// How far past the perfect line an untouched note brings the hand, in touch ranges.
  static constexpr float kHandMarginOfTouchRange = 0.5f;
  /// The drawing order of the explained opponent note while its box is open.
  static constexpr int kRaisedNoteOrder = 200;

  /// What holds the battle: nothing, a hand (a tap on a note ends it) or a dialogue (only its
  /// closing ends it).
  enum class PauseKind { None, Hand, Dialogue };

  /// The hand or the warning marker on screen; empty when none is.
  engine::Handle<engine::GameObject> currentHint;
  bool opponentNoteShown = false;
  bool longNoteShown = false;
  bool wrongTapShown = false;

  PauseKind pauseKind() const { return pauseKind_; }
  /// The explanation's box while it is open.
  Dialog* openBox() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// A note was touched: ends a hand pause (removing the hand) and lets the opponent's notes show.
  void OnTouchBox(BoxBase* note);
  /// A miss or a wrong tap: the first one while playing opens its explanation.
  void OnMissOrWrongTap(BoxBase* note);

 private:
  GameController* Battle() const;
  /// The per-frame look at the notes in play (only while playing); true once it paused.
  bool CheckSingleNotes(GameController& battle);
  void CheckLongNotes(GameController& battle);
  void ShowHand(GameController& battle, const BoxBase& note);
  void ExplainOpponentNote(GameController& battle, BoxBase& note);
  /// Opens an explanation box (`script` empty: the box's own script) with a hint from `hint`
  /// at `x`, `raise` drawn over it until it closes; false (nothing paused) when no box can be
  /// made.
  bool OpenExplanation(GameController& battle, const std::string& script, const char* hint, float x,
                       BoxBase* raise = nullptr);
  void OnExplanationClosed();
  /// A hint object from `name` at `x` on the tap area's height; null (logged once) when the
  /// template is missing.
  engine::GameObject* MakeHint(GameController& battle, const char* name, float x);
  void RemoveHint();
  void RestoreRaisedNote();
  void SetShowOpponentNotes(int value);

  engine::Handle<GameController> battle_;
  engine::Connection touchConnection_, missConnection_, configConnection_;
  PauseKind pauseKind_ = PauseKind::None;
  engine::Handle<engine::GameObject> box_;
  NoteRef raisedNote_;
  engine::Handle<engine::SpriteRenderer> raisedIcon_;
  int raisedOrder_ = 0;
  // The tuning value as found (restored when the tutorial goes) and as the tutorial wants it.
  int foundShowOpponentNotes_ = 1;
  int ownShowOpponentNotes_ = 0;
  bool started_ = false;
  bool loggedMissingHand_ = false, loggedMissingWarning_ = false, loggedMissingBox_ = false;
};

/// Puts a tutorial on `object` (the game controller's object), the battle's tutorial hook.
void AddTutorialController(engine::GameObject& object);

}  // namespace game
