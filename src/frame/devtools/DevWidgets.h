// Small developer widgets:
//  - FpsCounter: "FPS: " + whole frames a second of real time, refreshed at most once every
//    `_hudRefreshRate` seconds; shown when it starts while the stored frame-rate option and
//    the HUD option are both on (IsShowFPSStatus). The battle HUD carries one.
//  - ColorPicker: three sliders for red, green and blue; every slider change reports the
//    colour with alpha 1 (SetDefaultColor ignores the alpha it is given).
//  - AnimalCellView: the sample cell of the recycling list (one name).
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class FpsCounter final : public engine::Component {
 public:
  static inline engine::Handle<FpsCounter> ins{};
  engine::Handle<engine::ui::Text> _fpsText;
  float _hudRefreshRate = 1;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ShowFPS(bool show);
  /// How many times the text was written.
  int refreshes() const { return refreshes_; }

 private:
  double nextRefresh_ = 0;
  int refreshes_ = 0;
};

class ColorPicker final : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> rSlider, gSlider, bSlider;
  std::function<void(engine::Color)> OnColorChanged;

  void Start() override;
  void SetDefaultColor(engine::Color color);
  void OnColorRChanged(float) { Report(); }
  void OnColorGChanged(float) { Report(); }
  void OnColorBChanged(float) { Report(); }

 private:
  void Report();
  bool bound_ = false;
};

struct AnimalCellData {
  std::string name;
};

class AnimalCellView final : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> animalNameText;
  void SetData(const AnimalCellData& data);
};

}  // namespace game
