// SelectGameNoteDirection: the note-direction choice of one song row: notes travelling down
// (normal) or up (the note-up mode). The up direction of a song is unlocked for good by a
// rewarded ad; a song without a note-up mode shows no selector. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/Song.h"

namespace game {

enum class GameNoteDirection { UP_TO_DOWN = 0, DOWN_TO_UP = 1 };

class SelectGameNoteDirection : public engine::Component {
 public:
  static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
  static constexpr const char* kSkippedAdToast = "You skip ads! Finish ads to unlock mode!";

  GameNoteDirection noteDirection = GameNoteDirection::UP_TO_DOWN;
  /// The two headers of one tab group (their objects may carry a TabLook or a ui::Image
  /// that shows on or off) and the lock icon.
  engine::Handle<TabHeader> tabNoteUp, tabNoteDown;
  engine::Handle<engine::GameObject> iconNoteUpLock;
  SongPtr song;

  /// Shows the selector for `s` (hidden for a song without a note-up mode): the tab of the
  /// current direction on, the lock while the song's up direction is locked.
  void Init(SongPtr s);
  void SelectGameNoteDown();
  /// Up when unlocked; else a rewarded ad (success: UnlockNoteUpAfterAd; failure and skip:
  /// a toast, the direction stays down).
  void SelectGameNoteUp();
  void SwapGameNote();
  /// Up tab on, lock hidden, the song's up direction unlocked, the design event
  /// "SelectGameNoteDirection:Unlock:" + song id.
  void UnlockNoteUpAfterAd();

  bool isUpTabOn() const;
  bool isDownTabOn() const;

 private:
  void SetTabs(bool up);
};

}  // namespace game
