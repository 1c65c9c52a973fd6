/*
 * Holds the boost flags of the current song and the buttons that turn them on. A click goes from
 * OnBtnClick to a rewarded ad, whose answer may call OnActive to set the flag that
 * HealthMultiplier and SpeedMultiplier read. The flags are static, so all items share them and
 * they stay set until Reset.
 */
#include "frame/views/Boosts.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace game {

std::string_view ToString(BoostType type) {
  switch (type) {
    case BoostType::Health: return "Health";
    case BoostType::SpeedDown: return "SpeedDown";
    case BoostType::SpeedUp: return "SpeedUp";
    case BoostType::GhostTap: return "GhostTap";
    case BoostType::LuckyStar: return "LuckyStar";
  }
  return "?";
}

float ActiveBoosts::HealthMultiplier() { return Health ? GameConfig::healthBoostFactor : 1.0f; }

// Both speed boosts may be on together; the factors then multiply, so 0.8 and 1.5 would give 1.2.
float ActiveBoosts::SpeedMultiplier() {
  float m = 1.0f;
  if (SpeedDown) m *= GameConfig::speedDownBoostFactor;
  if (SpeedUp) m *= GameConfig::speedUpBoostFactor;
  return m;
}

void ActiveBoosts::Reset() { Health = SpeedDown = SpeedUp = GhostTap = LuckyStar = false; }

// Returns a reference, so OnActive can write the flag through it. Health leaves the switch and
// shares the final return with values outside the enum.
bool& ActiveBoosts::Flag(BoostType type) {
  switch (type) {
    case BoostType::SpeedDown: return SpeedDown;
    case BoostType::SpeedUp: return SpeedUp;
    case BoostType::GhostTap: return GhostTap;
    case BoostType::LuckyStar: return LuckyStar;
    case BoostType::Health: break;
  }
  return Health;
}

bool BoostItem::IsAvailable(BoostType type) { return !availability || availability(type); }

std::string BoostItem::InfoText(BoostType type) {
  switch (type) {
    case BoostType::Health: return fmt::format("x{}", GameConfig::healthBoostFactor);
    case BoostType::SpeedDown: return fmt::format("x{}", GameConfig::speedDownBoostFactor);
    case BoostType::SpeedUp: return fmt::format("x{}", GameConfig::speedUpBoostFactor);
    default: return {};
  }
}

void BoostItem::Start() {
  // An unavailable item returns before the listener is added, so it gets no click handling even if
  // its object is shown later.
  if (!IsAvailable(boostType)) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::ui::Text* t = txtInfo.get())
    if (const std::string info = InfoText(boostType); !info.empty()) t->SetText(info);
  RefreshMark();
  if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
    const engine::Handle<BoostItem> self(this);
    button->onClick.AddListener([self] {
      if (BoostItem* b = self.get()) b->OnBtnClick();
    });
  }
}

void BoostItem::RefreshMark() {
  if (engine::GameObject* mark = gInUse.get()) mark->SetActive(ActiveBoosts::Flag(boostType));
}

void BoostItem::OnBtnClick() {
  if (asking_) return;  // one ad at a time
  asking_ = true;
  // The ad may be answered after this item is gone, so the callbacks hold a handle and do nothing
  // once it is empty.
  const engine::Handle<BoostItem> self(this);
  const auto answered = [self](bool watched) {
    BoostItem* b = self.get();
    if (!b) return;
    // Cleared on success, refusal and failure alike; otherwise the button would ignore later
    // clicks.
    b->asking_ = false;
    if (watched) b->OnActive();
    b->RefreshMark();
    if (b->onAnswered) b->onAnswered();
  };
  AdsManager::ShowRewardedAd([answered] { answered(true); }, [answered] { answered(false); },
                             [answered] { answered(false); }, true);
}

void BoostItem::OnActive() {
  if (engine::GameObject* mark = gInUse.get()) mark->SetActive(true);
  ActiveBoosts::Flag(boostType) = true;
  const LevelController* level = LevelController::ins.get();
  // The list is checked before GetCurrentSong is called; without a song the event ends in an empty
  // id, as in "BoostItem:Health:".
  const SongPtr song = level && !level->listSong.empty() ? level->GetCurrentSong() : nullptr;
  SendDesignEvent(fmt::format("BoostItem:{}:{}", ToString(boostType), song ? song->id : std::string()));
}

void BoostItemUI::Start() {
  const LevelController* level = LevelController::ins.get();
  const bool test = level && (level->gameMode == GameMode::CharacterTest || level->gameMode == GameMode::CharacterTestV2);
  gameObject().SetActive(!test);
}

}  // namespace game
