// CustomerSupportController: the support screen. When it starts it asks the support service
// once what it knows of this install (the e-mail left before); the two forms open behind the
// fade overlay (AlphaLoading) once that answer, or its failure, has come, so a form always
// opens: with the known e-mail, or with an empty field. The four link buttons open the
// game's pages (the tuning links) in the browser: only https addresses open; an empty or any
// other link opens nothing and logs one line.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "services/support/SupportRecords.h"

namespace game {

class ISupporterApiClient;
class SubmitEmailUI;
class SubmitFeedbackUI;

class CustomerSupportController : public engine::Component {
 public:
  engine::Handle<SubmitEmailUI> submitEmailUI;
  engine::Handle<SubmitFeedbackUI> submitFeedbackUI;
  std::optional<GetUserInformationResponse> userInformation;
  bool userInformationDone = false;
  /// The client asked; null: the hub's (SupporterClient()).
  ISupporterApiClient* client = nullptr;

  static constexpr float kFadeSeconds = 0.5f;

  void Start() override;

  /// Asks the service once (nothing once it answered or while it is asked).
  void GetUserInformation();
  void ShowFeedbackScreen();
  void ShowSubmitEmailScreen();
  void OnClickFacebook();
  void OnClickTiktok();
  void OnClickDiscord();
  void OnClickYoutube();
  /// Closes the support screen (its whole overlay).
  void Close();

  /// A form is waiting for the answer to open.
  bool opening() const { return opening_; }

  /// Opens `link` in the browser when it is an https address; true when the browser started.
  /// `what` names the link in the one log line of a refusal.
  static bool OpenLink(const std::string& link, const char* what);

 private:
  engine::Routine OpenForm(bool feedback);
  bool asking_ = false;
  bool opening_ = false;
};

}  // namespace game
