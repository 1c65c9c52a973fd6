/*
 * Four independent components that fill in or show their own object when they start: a best score,
 * a quit dialog, a privacy link and a version line. HighScore can be refreshed again at any time,
 * as song rows do. The quit dialog listens for the back key from Awake and binds its buttons in
 * Start, so its handles have to be set before Start runs.
 */
#include "frame/screens/SmallWidgets.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/util/TextUtils.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/Prefs.h"

namespace game {

void HighScore::Start() { RefreshInfo(gameMode, id); }

void HighScore::RefreshInfo(GameMode mode, const std::string& songId) {
  gameMode = mode;
  id = songId;
  engine::ui::Text* text = nullptr;
  // Prefers a text on a child object and falls back to one on this object, so the component can
  // sit on a label or on a group around it.
  for (auto* t : gameObject().GetComponentsInChildren<engine::ui::Text>(true))
    if (&t->gameObject() != &gameObject()) {
      text = t;
      break;
    }
  if (!text) text = gameObject().GetComponent<engine::ui::Text>();
  const int score = ProgressPrefs::GetHighScore(mode, songId);
  if (text) text->SetText(kPrefix + TextUtils::FormatNumber(score));
  // Hides the whole object, not just the text; a later call with a score above 0 shows it again.
  gameObject().SetActive(score > 0);
}

void ExitGamePopup::Awake() {
  // The lambda keeps a plain `this`, so the subscription must not outlive the component; back_
  // holds its connection.
  back_ = engine::Engine::Get().app().backPressed.Subscribe([this] { Show(); });
}

void ExitGamePopup::Start() {
  // A second run would add the listeners twice, and one tap would then act twice.
  if (bound_) return;
  bound_ = true;
  engine::Handle<ExitGamePopup> self(this);
  if (auto* yes = btnYes.get()) yes->onClick.AddListener([self] { if (auto* p = self.get()) p->OnYes(); });
  if (auto* no = btnNo.get()) no->onClick.AddListener([self] { if (auto* p = self.get()) p->OnNo(); });
}

void ExitGamePopup::Show() {
  if (auto* panel = gShow.get()) panel->SetActive(true);
}

void ExitGamePopup::Hide() {
  if (auto* panel = gShow.get()) panel->SetActive(false);
}

bool ExitGamePopup::shown() const {
  const auto* panel = gShow.get();
  return panel && panel->activeSelf();
}

void ExitGamePopup::OnYes() {
  const auto status = platform::Prefs().Save();
  // A failed save is only logged; the game quits all the same.
  if (!status.ok()) engine::Log().error("quit: the preferences could not be saved: {}", status.error());
  engine::Engine::Get().RequestQuit();
}

void PrivacyPolicyUI::Start() { gameObject().SetActive(!GameConfig::privacyPolicyLink.empty()); }

bool PrivacyPolicyUI::OnClick() {
  // The link is checked again here because Start looked at it only once.
  if (GameConfig::privacyPolicyLink.empty()) return false;
  platform::IDevice* device = platform::Device();
  if (!device) {
    engine::Log().warn("privacy policy: no device service to open the link");
    return false;
  }
  return device->OpenUrl(GameConfig::privacyPolicyLink);
}

void GameVersionInfo::Start() {
  // A text assigned beforehand wins over the one on this object.
  if (!gameVersionText) gameVersionText = gameObject().GetComponent<engine::ui::Text>();
  if (auto* text = gameVersionText.get()) text->SetText("version " + GameConfig::gameVersion);
}

}  // namespace game
