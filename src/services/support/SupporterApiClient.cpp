/*
 * Sends the support requests and gives access to the hub's client. Each method has the sender
 * build a POST or GET with the key headers, then passes it to SendRequest with the two callbacks;
 * the template argument there picks the reply type that onSuccess receives. The methods keep no
 * state of their own between calls.
 */
#include "services/support/SupporterApiClient.h"

#include "services/web/ApplicationClient.h"

namespace game {

void SupporterApiClient::SendFeedback(const SendFeedbackRequest& request, OnSuccess<SendFeedbackResponse> onSuccess,
                                      OnFailed onFailed) {
  SendRequest<SendFeedbackResponse>(sender->Post(Url("/feedback"), request, KeyHeaders()), std::move(onSuccess),
                                    std::move(onFailed));
}

void SupporterApiClient::FollowUs(const FollowUsRequest& request, OnSuccess<FollowUsResponse> onSuccess,
                                  OnFailed onFailed) {
  SendRequest<FollowUsResponse>(sender->Post(Url("/follow-us"), request, KeyHeaders()), std::move(onSuccess),
                                std::move(onFailed));
}

// The body is a temporary made for this call, so the caller has no ids to pass in.
void SupporterApiClient::Subscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) {
  SendRequest<GeneralResponse>(sender->Post(Url("/subscribe"), SubscribeRequest{}, KeyHeaders()),
                               std::move(onSuccess), std::move(onFailed));
}

void SupporterApiClient::Unsubscribe(OnSuccess<GeneralResponse> onSuccess, OnFailed onFailed) {
  SendRequest<GeneralResponse>(sender->Post(Url("/unsubscribe"), UnsubscribeRequest{}, KeyHeaders()),
                               std::move(onSuccess), std::move(onFailed));
}

void SupporterApiClient::GetUserInformation(OnSuccess<GetUserInformationResponse> onSuccess, OnFailed onFailed) {
  SendRequest<GetUserInformationResponse>(
      sender->Get(Url("/user-information"), KeyHeaders(), GetUserInformationRequest{}.Query()), std::move(onSuccess),
      std::move(onFailed));
}

// Null when there is no hub, so callers test the result before they send, as the support screen
// and its two forms do.
ISupporterApiClient* SupporterClient() {
  ApplicationClient* hub = ApplicationClient::Instance();
  return hub ? &hub->Client<SupporterApiClient>() : nullptr;
}

}  // namespace game
