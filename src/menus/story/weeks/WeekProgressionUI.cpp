/*
 * Builds one item per week from the level state's list and keeps the marks, the scroll position
 * and the slider in step with the unlocked week. Start registers the strip and loads the items
 * once; after that UpdateState repaints the same items from the level state. The scroll and the
 * two animations run as tweens tagged with the strip itself, so one StopTweens ends them together.
 * They change only what is on screen, and the next UpdateState sets all of it again from the level
 * state.
 */
#include "menus/story/weeks/WeekProgressionUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/LevelController.h"
#include "frame/views/Story.h"
#include "menus/freeplay/FreePlayTabHeaderController.h"
#include "menus/story/weeks/WeekSelect.h"
#include "menus/story/weeks/WeekText.h"

namespace game {

namespace {

void SetAlpha(engine::ui::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

}  // namespace

void WeekProgressionItem::SetInfo(int w, engine::SpritePtr icon, const std::string& text, bool unlocked, bool cleared) {
  week = w;
  name = text;
  if (engine::ui::Image* image = weekIcon.get()) {
    // A null sprite keeps the picture that is already there.
    if (icon) image->sprite = std::move(icon);
    UiHelpers::FitHeightToSprite(image);
  }
  if (engine::ui::Text* label = weekName.get()) SetLabel(*label, name);
  // Both marks are switched by alpha alone, the same value that PlayAnimUnlockNextWeek fades.
  SetAlpha(lockIcon.get(), unlocked ? 0.0f : 1.0f);
  SetAlpha(clearIcon.get(), cleared ? 1.0f : 0.0f);
}

void WeekProgressionItem::SetScale(float s) {
  if (engine::GameObject* o = container.get()) o->transform().SetLocalScale({s, s, s});
}

void WeekProgressionUI::Start() {
  ins = engine::Handle<WeekProgressionUI>(this);
  LoadWeekProgression();
}

void WeekProgressionUI::OnEnable() {
  // Before the load there are no items to refresh, and LoadWeekProgression ends with its own
  // UpdateState.
  if (loaded) UpdateState();
}

void WeekProgressionUI::OnDestroy() {
  // Another strip may have registered since, and its handle must stay.
  if (ins.get() == this) ins = nullptr;
}

float WeekProgressionUI::Position(int week, int highest) {
  // Also rules out a division by zero. Otherwise week 3 of 6 gives 0.5, and week 8 of 6 is clamped
  // to 1.
  if (highest <= 0) return 1;
  const float p = static_cast<float>(week) / static_cast<float>(highest);
  return std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 1.0f;
}

int WeekProgressionUI::HighestWeek() const {
  const LevelController* level = LevelController::ins.get();
  // Without a level state the 0 makes Position return 1.
  return level ? level->GetMaxWeekLocal() : 0;
}

WeekProgressionItem* WeekProgressionUI::ItemOf(int week) const {
  for (const auto& h : weekItems)
    if (WeekProgressionItem* item = h.get(); item && item->week == week) return item;
  return nullptr;
}

void WeekProgressionUI::LoadWeekProgression() {
  if (loaded) return;
  // From here on a further call returns at once, so the strip never gets a second set of items.
  loaded = true;
  const LevelController* level = LevelController::ins.get();
  engine::GameObject* container = weekContainer.get();
  if (!level || !container || !itemFactory) return;
  for (const WeekInfo& info : freeplay::FreePlayTabHeaderController::BuildWeekInfos(*level, level->gameMode)) {
    WeekProgressionItem& item = itemFactory(*container);
    // Provisional marks, locked and not cleared; the closing UpdateState sets the real ones.
    item.SetInfo(info.week, info.iconOP, info.weekName, false, false);
    item.onClick = [](int week) {
      // The panel is looked up at the tap, not when the item is built. With no panel, or a view of
      // another type, the cast gives null and the tap does nothing.
      if (auto* panel = dynamic_cast<WeekSelect*>(WeekSelectView::ins.get())) panel->SelectWeek(week);
    };
    weekItems.emplace_back(&item);
  }
  UpdateState();
}

void WeekProgressionUI::UpdateState() {
  const LevelController* level = LevelController::ins.get();
  if (!level) return;
  const int unlocked = level->GetCurrentWeekUnlock();
  for (const auto& h : weekItems) {
    WeekProgressionItem* item = h.get();
    if (!item) continue;
    const engine::ui::Image* icon = item->weekIcon.get();
    // The icon goes back in unchanged, and the name is passed as a copy because SetInfo assigns
    // its text to that same field. With week 3 unlocked, weeks 0 to 3 lose the lock, weeks 0 to 2
    // get the clear mark and week 3 is enlarged.
    item->SetInfo(item->week, icon ? icon->sprite : nullptr, std::string(item->name),
                  unlocked >= item->week, item->week < unlocked);
    item->SetScale(item->week == unlocked ? kUnlockedScale : 1.0f);
  }
  const float p = Position(unlocked, HighestWeek());
  if (engine::ui::ScrollRect* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(p);
  if (engine::ui::Slider* slider = progressSlider.get()) slider->SetValue(p);
}

void WeekProgressionUI::StopTweens() { engine::tween::Kill(*this); }

void WeekProgressionUI::ScrollToWeek(int week, float seconds) {
  engine::ui::ScrollRect* scroll = scrollRect.get();
  if (!scroll) return;
  // The id is what lets StopTweens find this scroll.
  engine::tween::HorizontalNormalizedPos(*scroll, Position(week, HighestWeek()), seconds).SetId(*this);
}

void WeekProgressionUI::ScrollToCurrent(float seconds) {
  if (const LevelController* level = LevelController::ins.get()) ScrollToWeek(level->GetCurrentWeekUnlock(), seconds);
}

void WeekProgressionUI::PlayAnimUnlockNextWeek() {
  // This ends a running scroll too, as it carries the same id.
  StopTweens();
  const LevelController* level = LevelController::ins.get();
  if (!level) return;
  // The level state must still hold the old unlock here: this week gets the clear mark and the one
  // after it opens. With 3 unlocked of 6, week 3 is marked, the slider moves to 4/6 and the lock
  // of week 4 fades.
  const int unlocked = level->GetCurrentWeekUnlock();
  auto sequence = engine::tween::NewSequence().SetId(*this);
  WeekProgressionItem* current = ItemOf(unlocked);
  WeekProgressionItem* next = ItemOf(unlocked + 1);
  if (current) {
    if (engine::ui::Image* lock = current->lockIcon.get()) sequence.Append(engine::tween::Fade(*lock, 0, 0.2f));
    if (engine::ui::Image* clear = current->clearIcon.get()) sequence.Append(engine::tween::Fade(*clear, 1, 0.2f));
  }
  if (engine::ui::Slider* slider = progressSlider.get())
    sequence.Append(engine::tween::SliderValue(*slider, Position(unlocked + 1, HighestWeek()), 0.3f));
  if (next)
    if (engine::ui::Image* lock = next->lockIcon.get()) sequence.Append(engine::tween::Fade(*lock, 0, 0.2f));
  // The items may be gone by the time the sequence completes, so it holds handles and checks them,
  // not raw pointers.
  engine::Handle<WeekProgressionItem> a(current), b(next);
  sequence.OnComplete([a, b] {
    if (WeekProgressionItem* item = a.get()) item->SetScale(1);
    if (WeekProgressionItem* item = b.get()) item->SetScale(kUnlockedScale);
  });
}

void WeekProgressionUI::PlayAnimClearWeek(int week) {
  StopTweens();
  WeekProgressionItem* item = ItemOf(week);
  engine::GameObject* o = item ? item->container.get() : nullptr;
  if (!o) return;
  engine::Transform& t = o->transform();
  // The pulse ends at scale 1, whatever scale the item had before.
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(t, 1.5f, 0.2f))
      .Append(engine::tween::Scale(t, 1.0f, 0.2f))
      .SetId(*this);
}

}  // namespace game
