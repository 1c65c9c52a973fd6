#include "menus/tutorial/TutorialController.h"

#include "battle/controller/GameController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "menus/story/dialog/Dialog.h"

namespace game {
namespace {

using State = GameController::GameState;

/// Calls `fn` with each note in use in `pool`, in pool order, until it returns true.
template <typename Fn>
void ForEachNote(const ObjectPool& pool, Fn&& fn) {
  bool stop = false;
  pool.ForEachInUse([&](engine::GameObject& o) {
    if (stop) return;
    if (auto* note = o.GetComponent<BoxBase>()) stop = fn(*note);
  });
}

void DestroyObject(const engine::Handle<engine::GameObject>& handle) {
  if (engine::GameObject* o = handle.get()) engine::Engine::Get().world().Destroy(o);
}

}  // namespace

void AddTutorialController(engine::GameObject& object) {
  if (!object.GetComponent<TutorialController>()) object.AddComponent<TutorialController>();
}

GameController* TutorialController::Battle() const { return battle_.get(); }

Dialog* TutorialController::openBox() const {
  engine::GameObject* o = box_.get();
  return o && pauseKind_ == PauseKind::Dialogue ? o->GetComponent<Dialog>() : nullptr;
}

// Start and end ------------------------------------------------------------------------------

void TutorialController::Start() {
  GameController* battle = gameObject().GetComponent<GameController>();
  if (!battle) battle = GameController::THIS.get();
  if (!battle) {
    engine::Log().error("tutorial: no game controller to watch");
    return;
  }
  battle_ = battle;
  engine::Handle<TutorialController> self = this;
  touchConnection_ = battle->onTouchBox.Subscribe([self](BoxBase* note) {
    if (TutorialController* t = self.get()) t->OnTouchBox(note);
  });
  missConnection_ = battle->onMissOrWrongTapBox.Subscribe([self](BoxBase* note) {
    if (TutorialController* t = self.get()) t->OnMissOrWrongTap(note);
  });
  // A load overwrites the table: what it brought is what goes back at the end, and the
  // tutorial's own value is put on top again.
  configConnection_ = RemoteConfig::onRemoteConfigLoad.Subscribe([self] {
    if (TutorialController* t = self.get()) {
      t->foundShowOpponentNotes_ = GameConfig::showOpponentNotesInTutorial;
      GameConfig::showOpponentNotesInTutorial = t->ownShowOpponentNotes_;
    }
  });
  foundShowOpponentNotes_ = GameConfig::showOpponentNotesInTutorial;
  started_ = true;
  SetShowOpponentNotes(0);
}

void TutorialController::OnDestroy() {
  touchConnection_.disconnect();
  missConnection_.disconnect();
  configConnection_.disconnect();
  if (!started_) return;
  RestoreRaisedNote();
  RemoveHint();
  // The box goes with its scene; one left in a scene that stays would resume nobody.
  if (engine::GameObject* box = box_.get())
    if (auto* dialog = box->GetComponent<Dialog>()) dialog->onClosed = nullptr;
  DestroyObject(box_);
  GameConfig::showOpponentNotesInTutorial = foundShowOpponentNotes_;
}

void TutorialController::SetShowOpponentNotes(int value) {
  ownShowOpponentNotes_ = value;
  GameConfig::showOpponentNotesInTutorial = value;
}

// The per-frame check ------------------------------------------------------------------------

void TutorialController::Update() {
  GameController* battle = Battle();
  // Only while the song plays: after its end (PRE_GAME_OVER) a note left behind would make a
  // hand every frame that no pause could hold.
  if (!battle || battle->gameState != State::PLAYING) return;
  if (CheckSingleNotes(*battle)) return;
  CheckLongNotes(*battle);
}

bool TutorialController::CheckSingleNotes(GameController& battle) {
  const float handMargin = GameConfig::touchRange * kHandMarginOfTouchRange;
  bool paused = false;
  // The first qualifying note is handled and the scan stops: one hint at a time.
  ForEachNote(battle.boxSquarePool, [&](BoxBase& note) {
    // Notes the player must leave alone are not waited for.
    const bool toTap = !note.isOpponent && note.isMustTouch && !note.ignoreTouch;
    if (toTap && !note.isTouched && battle.IsBoxOverLine(note, handMargin)) {
      ShowHand(battle, note);
    } else if (!opponentNoteShown && GameConfig::showOpponentNotesInTutorial >= 1 && note.isOpponent &&
               note.isShowNote && battle.IsBoxTouchLine(note)) {
      ExplainOpponentNote(battle, note);
    }
    paused = battle.gameState != State::PLAYING;
    return paused;
  });
  return paused;
}

void TutorialController::CheckLongNotes(GameController& battle) {
  if (longNoteShown) return;
  ForEachNote(battle.boxSquareLongPool, [&](BoxBase& note) {
    if (note.isOpponent || !note.isMustTouch || note.ignoreTouch || note.isTouched || !battle.IsBoxTouchLine(note))
      return false;
    longNoteShown = true;
    OpenExplanation(battle, kLongNoteScript, kHandTemplate, note.transform().position().x);
    return true;
  });
}

void TutorialController::ShowHand(GameController& battle, const BoxBase& note) {
  battle.PauseTutorial();
  if (battle.gameState != State::PAUSE_TUTORIAL) return;
  pauseKind_ = PauseKind::Hand;
  engine::Log().info("tutorial: a hand waits for a tap (frame {}, music {:.2f} s)", engine::GameTime().frameCount,
                     battle.MusicTime());
  RemoveHint();
  currentHint = MakeHint(battle, kHandTemplate, note.transform().position().x);
}

void TutorialController::ExplainOpponentNote(GameController& battle, BoxBase& note) {
  opponentNoteShown = true;
  OpenExplanation(battle, {}, kWarningTemplate, note.transform().position().x, &note);
}

// Events -------------------------------------------------------------------------------------

void TutorialController::OnTouchBox(BoxBase* /*note*/) {
  GameController* battle = Battle();
  // A tap during an explanation leaves it open: only its closing goes on.
  if (!battle || battle->gameState != State::PAUSE_TUTORIAL || pauseKind_ != PauseKind::Hand) return;
  pauseKind_ = PauseKind::None;
  engine::Log().info("tutorial: tapped, play goes on (frame {})", engine::GameTime().frameCount);
  battle->ResumeTutorial();
  RemoveHint();
  SetShowOpponentNotes(1);
}

void TutorialController::OnMissOrWrongTap(BoxBase* /*note*/) {
  GameController* battle = Battle();
  if (!battle || battle->gameState != State::PLAYING || wrongTapShown) return;
  wrongTapShown = true;
  OpenExplanation(*battle, kWrongTapScript, kWarningTemplate, 0);
}

// Explanations -------------------------------------------------------------------------------

bool TutorialController::OpenExplanation(GameController& battle, const std::string& script, const char* hint,
                                         float x, BoxBase* raise) {
  engine::Templates& templates = engine::Engine::Get().templates();
  engine::GameObject* box = templates.Has(kDialogueTemplate) ? templates.Instantiate(kDialogueTemplate) : nullptr;
  Dialog* dialog = box ? box->GetComponent<Dialog>() : nullptr;
  if (!dialog) {
    // Play never waits on a box that is not there: the explanation is left out.
    if (!loggedMissingBox_) engine::Log().error("tutorial: no dialogue box '{}'; explanation skipped", kDialogueTemplate);
    loggedMissingBox_ = true;
    if (box) engine::Engine::Get().world().Destroy(box);
    return false;
  }
  battle.PauseTutorial();
  pauseKind_ = PauseKind::Dialogue;
  engine::Log().info("tutorial: explaining '{}' (frame {}, music {:.2f} s)",
                     script.empty() ? dialog->dialogTextId : script, engine::GameTime().frameCount, battle.MusicTime());
  RemoveHint();
  currentHint = MakeHint(battle, hint, x);
  DestroyObject(box_);
  box_ = box;
  if (!script.empty()) dialog->dialogTextId = script;
  // The explained note draws over the box while it is open.
  if (engine::SpriteRenderer* icon = raise ? raise->icon.get() : nullptr) {
    raisedNote_ = NoteRef::To(raise);
    raisedIcon_ = icon;
    raisedOrder_ = icon->sortingOrder;
    icon->sortingOrder = kRaisedNoteOrder;
  }
  engine::Handle<TutorialController> self = this;
  // A missing script closes the box at once, and so resumes here and now.
  dialog->Load(dialog->dialogTextId, [self] {
    if (TutorialController* t = self.get()) t->OnExplanationClosed();
  });
  return true;
}

void TutorialController::OnExplanationClosed() {
  if (pauseKind_ != PauseKind::Dialogue) return;
  pauseKind_ = PauseKind::None;
  if (GameController* battle = Battle()) battle->ResumeTutorial();
  RestoreRaisedNote();
  RemoveHint();
  DestroyObject(box_);
  box_.reset();
}

// Hints --------------------------------------------------------------------------------------

engine::GameObject* TutorialController::MakeHint(GameController& battle, const char* name, float x) {
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(name)) {
    bool& logged = std::string_view(name) == kHandTemplate ? loggedMissingHand_ : loggedMissingWarning_;
    if (!logged) engine::Log().error("tutorial: no hint template '{}'", name);
    logged = true;
    return nullptr;
  }
  const engine::GameObject* line = battle.tTapArea.get();
  const float y = line ? line->transform().position().y : battle.tapAreaPosY;
  return templates.Instantiate(name, engine::Vec3{x, y, 0}, 0);
}

void TutorialController::RemoveHint() {
  DestroyObject(currentHint);
  currentHint.reset();
}

void TutorialController::RestoreRaisedNote() {
  // A note already recycled stands for another chart note now: its order is its own.
  if (raisedNote_)
    if (engine::SpriteRenderer* icon = raisedIcon_.get()) icon->sortingOrder = raisedOrder_;
  raisedNote_.reset();
  raisedIcon_.reset();
}

}  // namespace game
