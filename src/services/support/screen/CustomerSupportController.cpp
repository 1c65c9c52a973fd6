/*
 * Runs the support screen: one question to the service, two forms that wait for its outcome, four
 * links and closing. Start asks at once; a form button starts OpenForm, which waits for
 * userInformationDone and then passes userInformation to the form. An answer, a failure and a
 * missing client each set that flag, so the wait ends in all three cases. Replies reach the screen
 * through a Handle, because it may be closed before they come.
 */
#include "services/support/screen/CustomerSupportController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "platform/device/DeviceAccess.h"
#include "platform/net/UrlPolicy.h"
#include "services/support/SupporterApiClient.h"
#include "services/support/screen/SubmitEmailUI.h"
#include "services/support/screen/SubmitFeedbackUI.h"

namespace game {

void CustomerSupportController::Start() { GetUserInformation(); }

void CustomerSupportController::GetUserInformation() {
  // asking_ is not reset after the request, so a failed question is not repeated during the life
  // of this screen.
  if (userInformationDone || asking_) return;
  ISupporterApiClient* to = client ? client : SupporterClient();
  if (!to) {  // the game is quitting: nothing to wait for
    userInformationDone = true;
    return;
  }
  asking_ = true;
  engine::Handle<CustomerSupportController> self(this);
  to->GetUserInformation(
      [self](GetUserInformationResponse answer) {
        if (auto* me = self.get()) {
          me->userInformation = std::move(answer);
          me->userInformationDone = true;
        }
      },
      [self] {
        if (auto* me = self.get()) me->userInformationDone = true;  // the e-mail field stays empty
      });
}

// The flag is set before the routine starts and is shared by both form buttons, so a second tap on
// either one during the wait starts nothing.
void CustomerSupportController::ShowFeedbackScreen() {
  if (opening_) return;
  opening_ = true;
  StartRoutine(OpenForm(true));
}

void CustomerSupportController::ShowSubmitEmailScreen() {
  if (opening_) return;
  opening_ = true;
  StartRoutine(OpenForm(false));
}

engine::Routine CustomerSupportController::OpenForm(bool feedback) {
  // Does nothing when Start has already asked; otherwise it makes sure that something will set the
  // flag awaited below.
  GetUserInformation();
  if (AlphaLoading* fade = AlphaLoading::Instance()) fade->StartLoading(kFadeSeconds);
  const engine::Until answered([this] { return userInformationDone; });  // named: see Routine.h
  co_await answered;
  // The overlay may have ended itself meanwhile; end only one that is still there.
  if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(kFadeSeconds);
  opening_ = false;
  if (feedback) {
    if (auto* form = submitFeedbackUI.get()) form->Show(userInformation);
  } else if (auto* form = submitEmailUI.get()) {
    form->Show(userInformation);
  }
}

bool CustomerSupportController::OpenLink(const std::string& link, const char* what) {
  // Tested ahead of the address check, so that an unset link is logged as information and not as a
  // warning.
  if (link.empty()) {
    engine::Log().info("support: no {} link is set; nothing to open", what);
    return false;
  }
  if (!platform::IsOpenableUrl(link)) {
    engine::Log().warn("support: the {} link is not an https address; not opened ({})", what,
                       platform::LoggableUrl(link));
    return false;
  }
  platform::IDevice* device = platform::Device();
  return device && device->OpenUrl(link);
}

void CustomerSupportController::OnClickFacebook() { OpenLink(GameConfig::socialPageLink, "social page"); }
void CustomerSupportController::OnClickTiktok() { OpenLink(GameConfig::shortVideoPageLink, "short video page"); }
void CustomerSupportController::OnClickDiscord() { OpenLink(GameConfig::chatServerLink, "chat server"); }
void CustomerSupportController::OnClickYoutube() { OpenLink(GameConfig::videoChannelLink, "video channel"); }

// OpenSupportPanel puts this component on the canvas root, so the forms below it go as well.
void CustomerSupportController::Close() { engine::Destroy(&gameObject()); }

}  // namespace game
