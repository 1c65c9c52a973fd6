/*
 * Drives a frame-rate label, a three-slider colour input and a one-name list cell. Slider events
 * end in Report, which reads all three sliders afresh, so one change sends the whole colour. Texts
 * and sliders are held by handle and skipped when missing.
 */
#include "frame/devtools/DevWidgets.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/settings/SettingOptions.h"

namespace game {

void FpsCounter::Start() {
  ins = engine::Handle<FpsCounter>(this);
  ShowFPS(SettingOptions::IsShowFPSStatus());
}

void FpsCounter::OnDestroy() {
  // A counter started later may own the handle by now, so it is cleared only for its owner.
  if (ins.get() == this) ins = nullptr;
}

void FpsCounter::ShowFPS(bool show) {
  if (engine::ui::Text* text = _fpsText.get()) text->gameObject().SetActive(show);
}

void FpsCounter::Update() {
  const engine::Time& time = engine::GameTime();
  // A zero delta would divide by zero below. A delta of 0.016 s shows 62, as the cast drops the
  // fraction of 62.5.
  if (time.unscaledTime < nextRefresh_ || time.unscaledDeltaTime <= 0) return;
  nextRefresh_ = time.unscaledTime + _hudRefreshRate;
  ++refreshes_;
  if (engine::ui::Text* text = _fpsText.get())
    text->SetText(fmt::format("FPS: {}", static_cast<int>(1.0f / time.unscaledDeltaTime)));
}

void ColorPicker::Start() {
  // A second Start would add the listeners again and report each change twice.
  if (bound_) return;
  bound_ = true;
  engine::Handle<ColorPicker> self(this);
  auto bind = [self](engine::ui::Slider* s) {
    if (s) s->onValueChanged.AddListener([self](float) { if (auto* p = self.get()) p->Report(); });
  };
  bind(rSlider.get());
  bind(gSlider.get());
  bind(bSlider.get());
}

void ColorPicker::SetDefaultColor(engine::Color color) {
  // Set without notifying, so a preset does not come back through OnColorChanged.
  if (auto* s = rSlider.get()) s->SetValueWithoutNotify(color.r);
  if (auto* s = gSlider.get()) s->SetValueWithoutNotify(color.g);
  if (auto* s = bSlider.get()) s->SetValueWithoutNotify(color.b);
}

void ColorPicker::Report() {
  if (!OnColorChanged) return;
  auto value = [](const engine::Handle<engine::ui::Slider>& h) { return h ? h.get()->value() : 0.0f; };
  OnColorChanged(engine::Color{value(rSlider), value(gSlider), value(bSlider), 1});
}

void AnimalCellView::SetData(const AnimalCellData& data) {
  if (auto* text = animalNameText.get()) text->SetText(data.name);
}

}  // namespace game
