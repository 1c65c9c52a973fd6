#include "menus/tutorial/TutorialTemplates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "frame/screens/ScreenArt.h"
#include "menus/story/dialog/Dialog.h"
#include "menus/story/dialog/DialogueBoxTemplate.h"

namespace game {
namespace {

// Over the notes, and over an explained note raised while its box is open.
constexpr int kHintOrder = 300;
// World heights of the pictures.
constexpr float kHandHeight = 1.5f;
constexpr float kWarningHeight = 1.1f;
// The explanation box's centre above the screen's bottom (canvas units): over the tap area,
// under the HUD's buttons.
constexpr float kLiftedBoxY = 520;

/// The interface icons, read the first time a hint is made (there is no renderer in tests).
class HintArt {
 public:
  engine::SpritePtr Icon(const char* name) {
    if (!engine::RenderSystem::Exists()) return nullptr;
    if (!art_) art_ = screens::ScreenArt::Load();
    return art_->Icon(name);
  }

 private:
  std::optional<screens::ScreenArt> art_;
};

/// A picture of `height` world units under `root`, lifted by `lift` heights (so a hand's
/// fingertip, at its top, meets the spot), pulsing.
void BuildHint(engine::GameObject& root, HintArt& art, const char* icon, float height, float lift) {
  engine::GameObject& picture = root.scene().Create("Picture", &root);
  auto& renderer = picture.AddComponent<engine::SpriteRenderer>(art.Icon(icon));
  renderer.sortingOrder = kHintOrder;
  float scale = 1;
  if (renderer.sprite && renderer.sprite->size().y > 0) scale = height / renderer.sprite->size().y;
  else if (engine::RenderSystem::Exists()) engine::Log().warn("tutorial: no '{}' icon; the hint shows nothing", icon);
  picture.transform().SetLocalPosition({0, lift * height, 0});
  picture.transform().SetLocalScale({scale, scale, 1});
  root.AddComponent<HintPulse>();
}

/// A story dialogue box whose script is "maps/" + `script`; a plain object (no box) when the
/// dialogue box template is missing. `lifted`: the box stands higher than a story box, clear of
/// the tap area, so the note and the hint it explains stay in sight.
void BuildScriptedBox(engine::GameObject& root, const char* script, bool lifted = false) {
  const engine::Templates::Builder* box = engine::Engine::Get().templates().Find(kDialogueBoxTemplate);
  if (!box) {
    engine::Log().error("tutorial: no '{}' to build the box of {} from", kDialogueBoxTemplate, script);
    return;
  }
  (*box)(root);
  if (auto* dialog = root.GetComponent<Dialog>()) dialog->dialogTextId = script;
  if (!lifted) return;
  if (engine::GameObject* panel = root.Find("Box"))
    if (auto* rect = panel->GetComponent<engine::ui::RectTransform>())
      rect->Place({0.5f, 0}, rect->sizeDelta(), {0, kLiftedBoxY});
}

}  // namespace

void HintPulse::Start() { base_ = transform().localScale(); }

void HintPulse::Update() {
  time_ += engine::GameTime().unscaledDeltaTime;
  const float wave = std::sin(time_ * 2 * std::numbers::pi_v<float> / kPeriod);
  const float k = 1 + kAmount * wave;
  transform().SetLocalScale({base_.x * k, base_.y * k, base_.z});
}

void RegisterTutorialTemplates(engine::Templates& templates) {
  auto art = std::make_shared<HintArt>();
  // The hand's fingertip at the top of its picture: lifted by a little less than half.
  templates.Register("tutorial-hand", [art](engine::GameObject& o) { BuildHint(o, *art, "hand", kHandHeight, -0.42f); });
  templates.Register("tutorial-warning",
                     [art](engine::GameObject& o) { BuildHint(o, *art, "warning", kWarningHeight, 0); });
  templates.Register("tutorial-opponent-note",
                     [](engine::GameObject& o) { BuildScriptedBox(o, kTutorialOpponentNoteScript, true); });
  templates.Register(GameController::kTutorialWinDialog,
                     [](engine::GameObject& o) { BuildScriptedBox(o, kTutorialWinScript); });
  templates.Register(GameController::kTutorialLoseDialog,
                     [](engine::GameObject& o) { BuildScriptedBox(o, kTutorialLoseScript); });
}

}  // namespace game
