/*
 * Runs the rate request as a chain of steps, where SetStep writes one question and gives the two
 * buttons their texts and next steps. RandomShow stops once the player has rated; otherwise it
 * counts the visit and lets AsksAt decide whether to ask. After that the clicks drive the flow: a
 * step either sets up another question or hides the panel.
 */
#include "frame/ui/popups/RatePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/state/GameStatic.h"
#include "frame/util/UiHelpers.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// The old listeners go first, or a click would also run the action of the step before.
void SetButton(engine::ui::Button* button, const char* text, std::function<void()> action) {
  if (!button) return;
  ButtonHelpers::ClearButtonListeners(button);
  button->onClick.AddListener(std::move(action));
  if (auto* label = button->gameObject().GetComponentInChildren<engine::ui::Text>()) label->SetText(text);
}

}  // namespace

void RatePopup::Start() {
  Popup::Start();
  if (!isShow()) ShowLikeQuestion();
}

void RatePopup::SetStep(const char* question, const char* yesText, Step yes, const char* noText, Step no) {
  // The listeners hold a handle instead of a bare pointer, so a click after the popup is gone does
  // nothing.
  engine::Handle<RatePopup> self(this);
  const auto call = [self](Step step) {
    return [self, step] {
      if (RatePopup* p = self.get()) (p->*step)();
    };
  };
  SetButton(btnYes.get(), yesText, call(yes));
  SetButton(btnNo.get(), noText, call(no));
  if (engine::ui::Text* t = status.get()) t->SetText(question);
}

bool RatePopup::AsksAt(uint64_t seed, int chance) {
  // Each draw gets a generator of its own, seeded by a splitmix step of (seed, chance).
  uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<uint64_t>(chance) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  engine::Random draw(z ^ (z >> 31));
  return draw.Range(0, 3) == 0;
}

void RatePopup::RandomShow() {
  platform::IPreferences& prefs = platform::Prefs();
  const bool rated = prefs.GetInt(kRatedKey, 0) == 1;
  engine::Log().info(" Is rate {}", rated ? "True" : "False");
  if (rated) return;
  const int chance = prefs.GetInt(kChancesKey, 0);
  // Stored before the draw so that a refused visit moves on too: with 4 stored, 5 is saved and
  // draw 4 decides. Otherwise the same draw would refuse again at the next visit.
  prefs.SetInt(kChancesKey, chance + 1);
  if (!AsksAt(engine::Engine::Get().random().seed(), chance)) return;
  ShowLikeQuestion();
  showPopup();
}

void RatePopup::ShowLikeQuestion() {
  SetStep(enjoy, "Có chứ <3", &RatePopup::ShowLike, "Ghét vãi", &RatePopup::NotRate);
}

void RatePopup::ShowLike() {
  SetStep(like, "Ngay và luôn", &RatePopup::RateNow, "Biến !!!", &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::showUnlike() {
  SetStep(dont_like, "Ok, sure", &RatePopup::RateNow, "No, thanks", &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::NotRate() { hidePopup(); }

void RatePopup::RateNow() {
  hidePopup();
  GameStatic::openStore();  // https only; an empty link is logged and opens nothing
  // While this stays 1, RandomShow returns before it counts or draws.
  platform::Prefs().SetInt(kRatedKey, 1);
}

void RatePopup::RemindLater() { hidePopup(); }

}  // namespace game
