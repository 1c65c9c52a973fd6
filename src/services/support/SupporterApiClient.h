// SupporterApiClient: the client of the support service (feedback, news by e-mail,
// subscription, what the service knows of this install). Build settings "support.baseUrl"
// (https, ending in the service's path) and "support.accessKey" (header "cloudToken", the
// only header it adds); see ApiClientBase for what happens to each request. The hub owns the
// one client of the run: SupporterClient().
//
// Privacy: the service hands the e-mail of an install to anyone who names its id and holds
// the key, so the ids sent here are the private install id only, and neither e-mails nor
// feedback texts are logged.
#pragma once

#include "services/support/ISupporterApiClient.h"
#include "services/web/ApiClientBase.h"

namespace game {

class SupporterApiClient final : public ApiClientBase, public ISupporterApiClient {
 public:
  static constexpr const char* kService = "support";

  explicit SupporterApiClient(engine::Component& host) : ApiClientBase(host, kService) {}

  void SendFeedback(const SendFeedbackRequest& request, OnSuccess<SendFeedbackResponse> onSuccess,
                    OnFailed onFailed) override;
  void FollowUs(const FollowUsRequest& request, OnSuccess<FollowUsResponse> onSuccess, OnFailed onFailed) override;
  void Subscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) override;
  void Unsubscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) override;
  void GetUserInformation(OnSuccess<GetUserInformationResponse> onSuccess, OnFailed onFailed) override;
};

/// The hub's support client (made on first use); null only while the game quits.
ISupporterApiClient* SupporterClient();

}  // namespace game
