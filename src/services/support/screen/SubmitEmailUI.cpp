/*
 * Fills, checks and sends the e-mail form. Show keeps a copy of what the service knows, and
 * OnSubmitEmail compares the typed address with it before calling FollowUs. sending_ goes up just
 * before the request and down in either callback, so the button works again whatever the outcome.
 */
#include "services/support/screen/SubmitEmailUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "frame/util/TextUtils.h"
#include "services/support/SupporterApiClient.h"
#include "services/support/screen/SupportToasts.h"

namespace game {

void SubmitEmailUI::Show(const std::optional<GetUserInformationResponse>& information) {
  userInformation = information;
  gameObject().SetActive(true);
  // A known address replaces the text in the field; without one the field is left as it is.
  if (information && !information->email.empty())
    if (auto* email = emailInput.get()) email->SetText(information->email);
}

void SubmitEmailUI::Hide() { gameObject().SetActive(false); }

void SubmitEmailUI::OnSubmitEmail() {
  if (sending_) return;
  const std::string email = emailInput.get() ? emailInput.get()->text() : std::string();
  if (!TextUtils::IsValidEmail(email)) {
    support::ShowToast(support::kBadEmail);
    return;
  }
  if (userInformation && email == userInformation->email) {
    support::ShowToast(support::kEmailKnown);
    return;
  }
  ISupporterApiClient* to = client ? client : SupporterClient();
  if (!to) {  // the game is quitting
    support::ShowToast(support::kSubmitFailed);
    return;
  }
  // Raised only after the checks above, since their early returns have no callback to lower it.
  sending_ = true;
  engine::Handle<SubmitEmailUI> self(this);
  to->FollowUs(
      FollowUsRequest(email),
      [self](FollowUsResponse reply) {
        // The form is looked up again here because it may have been destroyed meanwhile; the toast
        // is shown either way.
        if (auto* form = self.get()) form->sending_ = false;
        if (!reply.success) {
          support::ShowToast(support::kSubmitFailed);
          return;
        }
        support::ShowToast(support::kSuccess);
        if (auto* form = self.get()) form->Hide();
      },
      [self] {
        if (auto* form = self.get()) form->sending_ = false;
        support::ShowToast(support::kSubmitFailed);
      });
}

}  // namespace game
