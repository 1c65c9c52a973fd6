// TwoJamberGameController: the line tests of both halves, the camera focus, and the scoring of
// hits, misses and wrong presses for the note's owner.
#include <algorithm>

#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "frame/config/GameConfig.h"
#include "modes/variants/common/UpwardNoteTests.h"
#include "modes/variants/twoplayer/TwoJamberGameController.h"
#include "modes/variants/twoplayer/TwoJamberSides.h"
#include "modes/variants/twoplayer/TwoJamberTouch.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// World height, so a note's reading does not depend on where its container stands; the line
// heights from GetPerfectArea are world heights too.
float NoteY(const BoxBase& box) { return box.transform().position().y; }

upward::NoteSpan Span(const BoxBase& box) { return {NoteY(box), box.sizeY}; }

void SetVoiceVolume(const MusicController* music, float volume) {
  // Without a music controller or a player this does nothing, so the scoring steps below can call
  // it unconditionally.
  if (MusicPlayer* player = music ? music->musicPlayer.get() : nullptr) player->SetVolume(true, volume);
}

}  // namespace

// Lines -------------------------------------------------------------------------------------------------

bool TwoJamberGameController::isTriggerPerfect(BoxBase& box) {
  // Each half tests against its own line. A bottom note falls, so it has arrived once its y is at
  // or below the line: with the line at -3, a note at -2.9 is still on its way and one at -3 has
  // arrived. Top notes rise and take the mirrored test.
  const engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
  const float p = line ? line->position().y : 0.f;
  const bool reached = box.isNoteDownToUp ? upward::AtPerfectLine(p, Span(box)) : p >= NoteY(box);
  if (!reached) return false;
  // The test acts as well as answers: a note on its line also gets its focus change and its
  // OnTriggerPerfect. A note already flagged still returns true, but the handler leaves at once.
  OnBoxTriggerPrefectLine(box);
  return true;
}

bool TwoJamberGameController::isTriggerExitBottom1(BoxBase& box) {
  if (!box.isNoteDownToUp) return GameController::isTriggerExitBottom1(box);
  const engine::GameObject* line = bottom2Transform.get();
  // The exit line is read in local space and the note in world space, so the line has to stay
  // without a shifted or scaled parent. A missing line means that no top note exits.
  return line && upward::PastExitLine(line->transform().localPosition().y, Span(box));
}

bool TwoJamberGameController::IsBoxPassTouchArea(BoxBase& box) {
  const engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
  if (!line) return false;
  const float p = line->position().y;
  // The margin is a distance, scaled by the speed ratio so that it follows how far a note travels.
  const float margin = GameConfig::touchRange * GetBoxSpeedRatio();
  if (box.isNoteDownToUp) return upward::PassedTouchArea(p, Span(box), GameConfig::defaultNoteSize, margin);
  // The far end of the body counts, not the head, so a long note has not passed while its tail is
  // near the line. With the line at -3, a body of 2 and a margin of 1, a note at -6 gives exactly
  // -3 and is still in; at -6.1 it has passed.
  return NoteY(box) + upward::Body(box.sizeY, GameConfig::defaultNoteSize) + margin < p;
}

// TwoJamberTouch asks this before it charges a wrong press, so a late press at a note that has
// just slipped by costs nothing extra.
bool TwoJamberGameController::HasMissedBoxOnSide(bool top) {
  for (ObjectPool* pool : NotePools()) {
    bool found = false;
    pool->ForEachInUse([&](engine::GameObject& o) {
      BoxBase* note = o.GetComponent<BoxBase>();
      // The visitor has no way to stop the walk, so `found` makes it skip the remaining notes of
      // the pool; the outer loop then returns before the next pool.
      if (found || !note || !o.activeInHierarchy() || note->isNoteDownToUp != top || note->isTouched) return;
      if (!IsBoxPassTouchArea(*note)) return;
      engine::Debug().debug("have box miss press {}", o.name());
      found = true;
    });
    if (found) return true;
  }
  return false;
}

void TwoJamberGameController::OnBoxTriggerPrefectLine(BoxBase& box) {
  // The focus rule runs once for a note, however often the line test succeeds afterwards.
  if (box.isTriggerPerfect) return;
  const float now = static_cast<float>(engine::GameTime().timeSinceLevelLoad);
  const MapData* map = mapData.get();
  auto focusPart = [&](bool opponent, std::string_view tag) {
    if (!map) return;
    const std::vector<Character*> list = opponent ? map->GetOpPlayer(tag) : map->GetMyPlayer(tag);
    // With no character for the tag, the focus call gets null.
    FocusCharacter(list.empty() ? nullptr : list.front());
  };
  const BoxBase* next = box.nextBox.get();
  // Both kinds of later focus change need this pause since the last one, which keeps the camera
  // from swinging on quick exchanges between the parts.
  const bool waited = now - lastFocusTime_ > GameConfig::twoPlayerMinFocusChangeTime;
  // The gap between the two notes in world units, the same in either half.
  const float gap = next ? (next->noteStartTime - box.noteStartTime) * boxSpeed : 0.f;
  const bool nextIsOtherPart = next && next->isOpponent != box.isOpponent;
  // A note without a predecessor sets the focus at once. Later the camera moves ahead of time,
  // while the current note is on its line, but only if the next note is the other part's and far
  // enough off. For example, notes 0.5 s apart at a speed of 10 leave a gap of 5 units, which must
  // exceed the minimum.
  if (!box.previousBox || (nextIsOtherPart && waited && gap > GameConfig::twoPlayerMinFocusChangeGap)) {
    const BoxBase& target = next ? *next : box;
    focusOnOpponent_ = target.isOpponent;
    focusPart(focusOnOpponent_, box.noteTag);
    // Catches up when no early move was made: the focus is still on the other part as this note
    // arrives, so it moves to this note's own part, provided the pause is over.
    lastFocusTime_ = now;
  } else if (focusOnOpponent_ != box.isOpponent && waited) {
    focusPart(box.isOpponent, box.noteTag);
    lastFocusTime_ = now;
    focusOnOpponent_ = box.isOpponent;
  }
  // Runs whether or not the focus moved.
  box.OnTriggerPerfect();
}

// Scoring -----------------------------------------------------------------------------------------------

void TwoJamberGameController::HandleTouchSuccessNote(BoxBase& box) {
  if (!match) return;  // presses before the match exists count nothing
  const bool top = box.isNoteDownToUp;
  // Rated from where the note is now against its half's line, so this comes before anything else
  // that could move or release it.
  const BonusState rating = BattleTouch::For(*this).RateTouchedBox(box);
  box.boxState = rating;  // a perfect hold splashes as it is held
  // With player 1 on the player part, a bottom note gives false != true and goes to the first
  // counter; with player 2 on it, the same note gives false != false and goes to the second.
  const bool first = twoplayer::IsFirstCounterNote(top, IsSelectPlayer1());
  if (first) match->AddJudgementFirst(box.TotalTouchedNotes(), rating);
  else match->AddJudgementSecond(box.TotalTouchedNotes(), rating);
  // Read after the judgement is added, so the text shows the combo as this hit left it.
  const int combo = first ? match->First().Combo() : match->Second().Combo();
  PlayBoxTouchedEffectTextByState(rating, top, combo);
  const engine::Transform* line = GetPerfectArea(top);
  // The splash takes the note's x but the line's y, so it sits on the line even for an early or
  // late hit.
  addTouchEffect(box, {box.transform().position().x, line ? line->position().y : 0.f, 0}, box.lane, box.touchEffPrefab);
  RefreshHealthBar();
}

void TwoJamberGameController::HandleMissNote(BoxBase& box) {
  if (!match) return;
  // The voice stays silent until TruePressButton turns it up again.
  SetVoiceVolume(musicController.get(), 0);
  const bool first = twoplayer::IsFirstCounterNote(box.isNoteDownToUp, IsSelectPlayer1());
  if (Character* owner = OwnerCharacter(first)) owner->MissNote(box.lane);
  if (first) match->AddMissFirst();
  else match->AddMissSecond();
  RefreshHealthBar();
}

// A wrong press counts as a miss for the half that was pressed. Unlike HandleMissNote it leaves
// the voice playing, and it dips the lane effect to show that the press was seen.
void TwoJamberGameController::MissPressButton(int lane, bool top) {
  if (!match) return;
  PlayTouchAnim(lane, top);
  const bool first = twoplayer::IsFirstCounterNote(top, IsSelectPlayer1());
  if (Character* owner = OwnerCharacter(first)) owner->MissNote(lane);
  if (first) match->AddMissFirst();
  else match->AddMissSecond();
  RefreshHealthBar();
}

void TwoJamberGameController::TruePressButton(bool /*isOpponent*/) {
  // There is one voice volume for both parts, so a hit by either person brings it back, whoever
  // missed before.
  SetVoiceVolume(musicController.get(), 1);
  HapticMedium();  // both people feel their hits
  focusTimer = 0;
}

void TwoJamberGameController::PlayBoxTouchedEffectTextByState(BonusState rating, bool top, int combo) {
  TextScoreBonusEffect* text = TakeRatingTextEffect();
  // With no text to take, only the display is dropped; the hit has been scored already.
  if (!text) return;
  engine::Transform& t = text->transform();
  t.SetPosition({0, top ? 4.f : -4.f, 0});
  // Mirroring both axes equals half a turn, which makes the text upright for the person at the
  // top. The scale is set for the bottom as well, so nothing depends on how the text was left.
  t.SetLocalScale(top ? engine::Vec3{-1, -1, 1} : engine::Vec3{1, 1, 1});
  // Each text gets a higher order than the one before, so the latest rating draws over those still
  // fading.
  ++effectSortingOrder;
  text->PlayEffectByState(rating, std::to_string(combo), {}, effectSortingOrder);
}

// Lane effects: only the pressed half's ----------------------------------------------------------------

void TwoJamberGameController::PlayTouchAnim(int lane, bool top) { DipLaneEffect(top, lane, false, true); }
// A miss shows the same dip as a normal press.
void TwoJamberGameController::PlayTouchAnimMiss(int lane, bool top) { DipLaneEffect(top, lane, false, true); }
void TwoJamberGameController::StartLoopTouchAnim(int lane, bool top) { DipLaneEffect(top, lane, true, false); }
void TwoJamberGameController::StopLoopTouchAnime(int lane, bool top) {
  RiseLaneEffect(top, lane);
  StopContinuousHaptics();
}

void TwoJamberGameController::NoteEntersPlay(BoxBase& note) {
  GameController::NoteEntersPlay(note);
  // Both flips together are half a turn. They are assigned for bottom notes too, because notes
  // come from pools and one that last served the top half would otherwise stay turned.
  if (engine::SpriteRenderer* head = note.icon.get()) head->flipX = head->flipY = note.isNoteDownToUp;
}

void TwoJamberGameController::AutoPlayLines(std::vector<AutoPlayLine>& out) {
  // The list is rebuilt from empty on each call, bottom half first, so a reused vector does not
  // collect duplicates.
  out.clear();
  for (const bool top : {false, true}) out.push_back({GetBoxsContainer(top), GetPerfectArea(top), top, true});
}

}  // namespace game
