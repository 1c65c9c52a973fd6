// SubmitEmailUI: the support screen's form for leaving an e-mail address for the game's news
// (the support service's "follow us"). Shown and hidden by the support screen with what the
// service knows of this install; it keeps what was typed between showings.
//
// Submitting checks the address (TextUtils::IsValidEmail); the very address the service
// already has (compared exactly) is not sent again ("Your email is already submitted").
// Otherwise it goes to the service: only a reply with success shows "Success!" and hides the
// form; a refusal or a failed request shows "Submit failed, please try again!" and keeps the
// form open. While an address is on its way, further taps send nothing.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/support/SupportRecords.h"

namespace engine::ui {
class InputField;
}

namespace game {

class ISupporterApiClient;

class SubmitEmailUI : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> emailInput;
  std::optional<GetUserInformationResponse> userInformation;
  /// The client the address goes to; null: the hub's (SupporterClient()).
  ISupporterApiClient* client = nullptr;

  void Show(const std::optional<GetUserInformationResponse>& information);
  void Hide();
  void OnSubmitEmail();

  bool sending() const { return sending_; }

 private:
  bool sending_ = false;
};

}  // namespace game
