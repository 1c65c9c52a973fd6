/*
 * Switches a song row between the two note directions and recolours its tabs to match. Init comes
 * first, as it supplies the song that the up direction depends on. SelectGameNoteDown takes effect
 * at once, while SelectGameNoteUp either switches at once or asks for a rewarded ad, whose success
 * callback finishes the switch through UnlockNoteUpAfterAd.
 */
#include "battle/skins/SelectGameNoteDirection.h"

#include "engine/core/Log.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "frame/widgets/TabLook.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"

namespace game {
namespace {

void ShowTab(const engine::Handle<TabHeader>& tab, bool on) {
  TabHeader* header = tab.get();
  if (!header) return;
  header->setActive(on);
  engine::GameObject* o = &header->gameObject();
  // A TabLook takes precedence; tinting the image is the fallback for a plain tab, and a tab with
  // neither only changes its header's state.
  if (auto* look = o->GetComponent<TabLook>()) {
    look->Show(on);
  } else if (auto* image = o->GetComponent<engine::ui::Image>()) {
    image->SetColor(on ? engine::ui::theme::kAccent : engine::ui::theme::kPanel);
  }
}

void Toast(const char* text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void SelectGameNoteDirection::Init(SongPtr s) {
  song = std::move(s);
  if (!song || !song->hasNoteUpMode) {
    gameObject().SetActive(false);
    return;
  }
  SetTabs(noteDirection == GameNoteDirection::DOWN_TO_UP);
  if (engine::GameObject* lock = iconNoteUpLock.get()) lock->SetActive(!song->IsNoteUpUnlocked());
}

void SelectGameNoteDirection::SetTabs(bool up) {
  ShowTab(tabNoteUp, up);
  ShowTab(tabNoteDown, !up);
}

bool SelectGameNoteDirection::isUpTabOn() const {
  const TabHeader* header = tabNoteUp.get();
  return header && header->active;
}

bool SelectGameNoteDirection::isDownTabOn() const {
  const TabHeader* header = tabNoteDown.get();
  return header && header->active;
}

void SelectGameNoteDirection::SelectGameNoteDown() {
  SetTabs(false);
  noteDirection = GameNoteDirection::UP_TO_DOWN;
}

void SelectGameNoteDirection::SelectGameNoteUp() {
  if (!song) return;
  if (song->IsNoteUpUnlocked()) {
    SetTabs(true);
    noteDirection = GameNoteDirection::DOWN_TO_UP;
    return;
  }
  // The ad's result can arrive after this row is gone, for instance once its scene has been left.
  // The callback therefore holds a handle, not the bare pointer, and does nothing when the handle
  // is empty.
  engine::Handle<SelectGameNoteDirection> self(this);
  AdsManager::ShowRewardedAd(
      [self] {
        if (SelectGameNoteDirection* s = self.get()) s->UnlockNoteUpAfterAd();
      },
      [] { Toast(kNoAdsToast); }, [] { Toast(kSkippedAdToast); }, true);
}

void SelectGameNoteDirection::UnlockNoteUpAfterAd() {
  SetTabs(true);
  if (engine::GameObject* lock = iconNoteUpLock.get()) lock->SetActive(false);
  if (!song) return;
  song->UnlockNoteUp();
  noteDirection = GameNoteDirection::DOWN_TO_UP;
  SendDesignEvent("SelectGameNoteDirection:Unlock:" + song->id);
}

void SelectGameNoteDirection::SwapGameNote() {
  // Swapping to a locked up direction opens the ad as well. Until that succeeds noteDirection
  // stays down, so the next swap tries up again.
  if (noteDirection == GameNoteDirection::DOWN_TO_UP)
    SelectGameNoteDown();
  else
    SelectGameNoteUp();
}

}  // namespace game
