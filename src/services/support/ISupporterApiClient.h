// ISupporterApiClient: what the support screens ask of the support service. Every operation
// returns at once and ends with exactly one of its two callbacks on a later frame (the web
// layer's rule, ApiClientBase): onSuccess with the parsed reply, which may still say
// success = false; onFailed for a refusal, a connection error, a timeout, an error status or
// a reply that is not JSON, and also with the online services off.
#pragma once

#include <functional>

#include "services/support/SupportRecords.h"
#include "services/web/GeneralResponse.h"

namespace game {

class ISupporterApiClient {
 public:
  template <typename T>
  using OnSuccess = std::function<void(T)>;
  using OnFailed = std::function<void()>;

  virtual ~ISupporterApiClient() = default;

  virtual void SendFeedback(const SendFeedbackRequest& request, OnSuccess<SendFeedbackResponse> onSuccess,
                            OnFailed onFailed) = 0;
  virtual void FollowUs(const FollowUsRequest& request, OnSuccess<FollowUsResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void Subscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void Unsubscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) = 0;
  virtual void GetUserInformation(OnSuccess<GetUserInformationResponse> onSuccess, OnFailed onFailed) = 0;
};

}  // namespace game
