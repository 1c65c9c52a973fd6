// A headless screen for toast and dialog tests: an engine on the virtual clock with tweens, a
// software canvas and the UI system drawn every frame as in the game (so the layout runs and
// texts measure at the screen's scale), the toast template, and scenes "Screen" / "Other"
// that each hold a canvas and a toast holder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastHolder.h"
#include "support/EngineFixture.h"

namespace testsupport {

class PopupTest : public EngineTest {
 protected:
  static constexpr int kW = 360, kH = 640;

  explicit PopupTest(bool registerToast = true) : canvas_(kW, kH), rs_(canvas_.device()), tweens_(eng()) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
    render_ = eng().AddHook(engine::Phase::Render, [this] { rs_.RenderFrame(); });
    if (registerToast) game::RegisterPopupTemplates(eng().templates());
    for (const char* name : {"Screen", "Other"})
      eng().scenes().Register(name, [](engine::Scene&) {
        engine::ui::Image& bg =
            engine::ui::CreatePanel(engine::ui::CreateCanvas("Canvas").gameObject(), "Bg", {0.2f, 0.5f, 0.3f, 1}, 0);
        bg.rectTransform().Stretch();
        game::CreateToastHolder();
      });
    eng().scenes().LoadScene("Screen");
    Step(1);
  }

  /// The texts of the toasts up now.
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>()) texts.push_back(t->infoText);
    return texts;
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  engine::TweenManager tweens_;
  std::optional<engine::ui::UiSystem> ui_;
  engine::Connection render_;
};

}  // namespace testsupport
