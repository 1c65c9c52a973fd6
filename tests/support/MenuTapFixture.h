// A headless engine for tests that walk the menus with injected taps: the input and UI systems
// over a 540 x 960 screen, tweens, in-memory preferences (the review question already
// answered, so it never pops up over mode select), a scripted ad network that fills nothing,
// recorded analytics, the loading and popup templates, no interstitial before a scene, and a
// level state in the persistent scene (`level_`) that the test fills. Scenes are the test's to
// register.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace testsupport {

class MenuTapTest : public EngineTest {
 protected:
  MenuTapTest()
      : tweens_(eng()), pump_(eng()), input_(eng(), &pump_), ui_(eng(), &input_, nullptr, &pump_),
        installPrefs_(prefs_), primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_),
        installAnalytics_(analytics_) {
    ui_.SetScreenSizeOverride(engine::Vec2{540, 960});
    prefs_.SetInt("Rated", 1);
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    primary_.Initialize([](bool, const std::string&) {});
    for (auto kind : {platform::AdKind::Interstitial, platform::AdKind::AppOpen, platform::AdKind::Rewarded})
      primary_.SetDefault(kind, platform::AdScript{.fill = false});
    savedInterstitial_ = game::GameConfig::playsBeforeSceneInterstitial;
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
  }
  ~MenuTapTest() override {
    game::GameConfig::playsBeforeSceneInterstitial = savedInterstitial_;
    game::LevelController::ins = nullptr;
  }

  const std::string& Active() { return eng().scenes().activeSceneName(); }

  /// Steps at most a second (far less than the loading screen's own safety net) until the
  /// loading screen is gone; whether it went.
  bool WaitForOverlayToEnd() {
    game::SceneLoading* overlay = game::SceneLoading::Existing();
    for (int i = 0; i < 60 && overlay && overlay->showing(); ++i) Step();
    return !overlay || !overlay->showing();
  }

  /// Steps until the active scene is `scene` (at most `seconds`).
  bool Reach(std::string_view scene, double seconds = 4) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) Step();
    return Active() == scene;
  }

  /// The active button called `name` under `under` (anywhere when null), or null.
  engine::ui::Button* Find(const std::string& name, const engine::GameObject* under = nullptr) {
    for (auto* b : world().FindObjectsOfType<engine::ui::Button>()) {
      if (b->gameObject().name() != name || !b->gameObject().activeInHierarchy()) continue;
      if (!under || IsUnder(&b->gameObject(), *under)) return b;
    }
    return nullptr;
  }

  /// Whether `object` is `root` or lies under it.
  static bool IsUnder(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &root) return true;
    return false;
  }

  /// What a tap at the middle of `button` would hit.
  engine::GameObject* HitAt(engine::ui::Button& button) {
    ui_.Layout();
    return ui_.Raycast(engine::ui::RectOf(button.gameObject()).screenRect().center());
  }

  /// Taps the middle of `button` through injected input; false (with a failure) when there is
  /// no button or something else is on top of it.
  bool Tap(engine::ui::Button* button) {
    if (!button) {
      ADD_FAILURE() << "no such button on " << Active();
      return false;
    }
    engine::GameObject* hit = HitAt(*button);
    if (!IsUnder(hit, button->gameObject())) {
      ADD_FAILURE() << "'" << button->gameObject().name() << "' on " << Active() << " is covered by "
                    << (hit ? hit->name() : "nothing");
      return false;
    }
    input_.Inject(engine::InputAction::TouchDown(1, engine::ui::RectOf(button->gameObject()).screenRect().center()));
    Step();
    input_.Inject(engine::InputAction::TouchUp(1));
    Step();
    return true;
  }
  /// The same for the active button called `name`.
  bool Tap(const std::string& name) {
    engine::ui::Button* button = Find(name);
    if (!button) ADD_FAILURE() << "no button '" << name << "' on " << Active();
    return button && Tap(button);
  }

  engine::TweenManager tweens_;
  engine::EventPump pump_;
  engine::InputSystem input_;
  engine::ui::UiSystem ui_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder analytics_;
  platform::AnalyticsInstallation installAnalytics_;
  game::InTreeLevelController* level_ = nullptr;
  int savedInterstitial_ = 0;
};

}  // namespace testsupport
