/*
 * Fills the type list, then checks and sends what the player wrote. Start adds the names in enum
 * order, so the index chosen in the drop-down can be used as the FeedbackType value.
 * OnSubmitFeedback tests the e-mail and the text, builds the record through Feedback::Make and
 * hands it to the client; both callbacks lower sending_ and report the outcome as a toast.
 */
#include "services/support/screen/SubmitFeedbackUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "frame/util/TextUtils.h"
#include "services/support/SupporterApiClient.h"
#include "services/support/screen/SupportToasts.h"

namespace game {

void SubmitFeedbackUI::Start() {
  auto* dropdown = feedbackType.get();
  // A list that already has entries is kept, so Start neither doubles them nor changes the
  // selection.
  if (!dropdown || !dropdown->options().empty()) return;
  std::vector<std::string> names(kFeedbackTypeNames.begin(), kFeedbackTypeNames.end());
  dropdown->AddOptions(names);
  dropdown->SetValueWithoutNotify(static_cast<int>(FeedbackType::Others));
}

void SubmitFeedbackUI::Show(const std::optional<GetUserInformationResponse>& userInformation) {
  gameObject().SetActive(true);
  if (userInformation && !userInformation->email.empty())
    if (auto* email = emailInput.get()) email->SetText(userInformation->email);
}

void SubmitFeedbackUI::Hide() { gameObject().SetActive(false); }

void SubmitFeedbackUI::OnSubmitFeedback() {
  if (sending_) return;
  const std::string email = emailInput.get() ? emailInput.get()->text() : std::string();
  const std::string content = feedbackInput.get() ? feedbackInput.get()->text() : std::string();
  if (!TextUtils::IsValidEmail(email)) {
    support::ShowToast(support::kBadEmail);
    return;
  }
  // A text of nothing but spaces, tabs and line breaks counts as empty; one that passes is sent as
  // typed, outer blanks included.
  if (content.find_first_not_of(" \t\r\n") == std::string::npos) {
    support::ShowToast(support::kNoFeedback);
    return;
  }
  // With three names the valid values are 0 to 2; -1, 3 or a missing drop-down become 0 (Others),
  // so the cast below yields a named value.
  int type = feedbackType.get() ? feedbackType.get()->value() : 0;
  if (type < 0 || type >= static_cast<int>(kFeedbackTypeNames.size())) type = 0;
  SendFeedbackRequest request;
  request.feedback = Feedback::Make(static_cast<FeedbackType>(type), email, content);
  ISupporterApiClient* to = client ? client : SupporterClient();
  if (!to) {  // the game is quitting
    support::ShowToast(support::kFeedbackFailed);
    return;
  }
  // The returns above leave the flag alone; from here on it is a callback that lowers it.
  sending_ = true;
  engine::Handle<SubmitFeedbackUI> self(this);
  to->SendFeedback(
      request,
      [self](SendFeedbackResponse reply) {
        if (auto* form = self.get()) form->sending_ = false;
        if (!reply.success) {
          support::ShowToast(support::ToastText(reply.message, support::kFeedbackFailed));
          return;
        }
        support::ShowToast(support::kSuccess);
        if (auto* form = self.get()) form->Hide();
      },
      [self] {
        if (auto* form = self.get()) form->sending_ = false;
        support::ShowToast(support::kFeedbackFailed);
      });
}

}  // namespace game
