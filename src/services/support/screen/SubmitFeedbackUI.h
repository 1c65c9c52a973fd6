// SubmitFeedbackUI: the feedback form of the support screen: the player's e-mail, what the
// feedback is about (a drop-down of the FeedbackType names, filled when the form starts)
// and the text. Shown and hidden by the support screen; it keeps what was typed between
// showings, and no failure hides it or clears it.
//
// Submitting checks the e-mail (TextUtils::IsValidEmail) and that there is a text, then
// sends the feedback through the support client: a reply with success shows "Success!" and
// hides the form; a refusal shows the service's message (the failure text when it sent
// none); a failed request shows the failure text. While a feedback is on its way, further
// taps on the button send nothing.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/support/SupportRecords.h"

namespace engine::ui {
class Dropdown;
class InputField;
}  // namespace engine::ui

namespace game {

class ISupporterApiClient;

class SubmitFeedbackUI : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> emailInput;
  engine::Handle<engine::ui::InputField> feedbackInput;
  engine::Handle<engine::ui::Dropdown> feedbackType;
  /// The client the feedback goes to; null: the hub's (SupporterClient()).
  ISupporterApiClient* client = nullptr;

  /// Fills the drop-down with "Others", "Bug", "NewFeature" (when it has no entries yet).
  void Start() override;
  /// Shows the form; a known e-mail goes into the e-mail field.
  void Show(const std::optional<GetUserInformationResponse>& userInformation);
  void Hide();
  void OnSubmitFeedback();

  bool sending() const { return sending_; }

 private:
  bool sending_ = false;
};

}  // namespace game
