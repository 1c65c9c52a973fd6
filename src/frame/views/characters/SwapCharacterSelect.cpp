// The side choice of a song row: the two characters' pictures, the selection marks, the lock
// of character 2 and its rewarded-ad unlock.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Pickers.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

void Toast(const char* text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

/// Puts the icon named `icon` (a picture "<icon>.png") into `picture`, fitted to its aspect;
/// the picture hides when the song names none or the file is missing.
void ShowIcon(const engine::Handle<engine::Component>& picture, const std::string& icon) {
  auto* image = dynamic_cast<engine::ui::Image*>(picture.get());
  if (!image) return;
  engine::SpritePtr sprite = SongIconSprite(icon);
  const bool shown = sprite != nullptr;
  image->sprite = std::move(sprite);  // a recycled row drops the last song's picture
  image->preserveAspect = true;
  if (shown) image->SetColor(engine::Color::white());
  image->gameObject().SetActive(shown);
}

}  // namespace

engine::SpritePtr SongIconSprite(const std::string& icon) {
  return icon.empty() ? nullptr : screens::ScreenArt::Picture(icon + ".png");
}

void SwapCharacterSelect::FillDefaultUnlockSongIds(const std::vector<std::shared_ptr<Song>>& catalogue) {
  defaultUnlockSongIds = {std::string(Song::TutorialId)};
  const int firstWeek = FirstStoryWeek(catalogue);
  for (const auto& s : catalogue)
    if (firstWeek > 0 && s && IsStorySong(*s) && s->authoredWeek() == firstWeek) {
      defaultUnlockSongIds.push_back(s->id);
      return;
    }
}

void SwapCharacterSelect::Init(std::shared_ptr<const Song> s) {
  song = std::move(s);
  isSwapCharacter = false;
  if (song) {
    ShowIcon(char1Image, song->myCharacterIcon);
    ShowIcon(char2Image, song->opCharacterIcon);
  }
  SelectChar1();
  UpdateLock();
}

void SwapCharacterSelect::SelectChar1() {
  Show(gSelect1, true);
  Show(gSelect2, false);
  isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
  if (!song) return;
  if (!IsChar2Locked()) {
    isSwapCharacter = true;
    Show(gSelect1, false);
    Show(gSelect2, true);
    return;
  }
  engine::Handle<SwapCharacterSelect> self(this);
  AdsManager::ShowRewardedAd(
      [self] {
        if (SwapCharacterSelect* s = self.get()) s->OnSwapUnlockedByAd();
      },
      [] { Toast(kNoAdsToast); }, [] { Toast(kSkippedAdToast); }, true);
}

void SwapCharacterSelect::OnSwapUnlockedByAd() {
  if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->FadeOut(0.5f);
  if (!song) return;
  song->UnlockSwapCharacter();
  UpdateLock();
  SelectChar2();
  SendDesignEvent("SwapCharacter:Unlock:" + song->id);
}

void SwapCharacterSelect::SwapCharacter() {
  if (isSwapCharacter)
    SelectChar1();
  else
    SelectChar2();
}

void SwapCharacterSelect::UpdateLock() { Show(gLockChar2, IsChar2Locked()); }

bool SwapCharacterSelect::IsChar2Locked() const { return song && !song->IsSwapCharacterUnlocked(); }

}  // namespace game
