/*
 * Builds the feedback record and states which JSON key belongs to which member of the support
 * service's request bodies and replies. Each Shape() hands out one description, built on its first
 * call and kept in a function-local static, so the returned reference stays valid for later calls.
 * The user-information request has no body and lists its fields as query entries instead. The key
 * strings are the contract with the service; a member can be renamed without touching them.
 */
#include "services/support/SupportRecords.h"

namespace game {

// A default-constructed ExtendedRequest serves only as the source of the two ids; its os is left
// out, since the feedback body has no such key. For Bug the record carries type = 1, the number
// and not the name. The texts are not checked here: the form does that before it calls.
Feedback Feedback::Make(FeedbackType type, std::string email, std::string content) {
  const ExtendedRequest ids;  // the private install id and the package id
  Feedback f;
  f.userId = ids.deviceId;
  f.type = static_cast<int>(type);
  f.gamePackageId = ids.gamePackageId;
  f.email = std::move(email);
  f.content = std::move(content);
  return f;
}

const platform::JsonRecord<Feedback>& Feedback::Shape() {
  static const auto shape = platform::JsonRecord<Feedback>()
                                .Field("userId", &Feedback::userId)
                                .Field("type", &Feedback::type)
                                .Field("gamePackageId", &Feedback::gamePackageId)
                                .Field("email", &Feedback::email)
                                .Field("content", &Feedback::content);
  return shape;
}

// Feedback::Shape() runs while this static is being initialised, so the inner description is
// complete before the outer one uses it.
const platform::JsonRecord<SendFeedbackRequest>& SendFeedbackRequest::Shape() {
  static const auto shape =
      platform::JsonRecord<SendFeedbackRequest>().Nested("feedback", &SendFeedbackRequest::feedback, Feedback::Shape());
  return shape;
}

// The shared id fields come first and email is appended, which gives the key order listed in the
// header.
const platform::JsonRecord<FollowUsRequest>& FollowUsRequest::Shape() {
  static const auto shape = ExtendedFields<FollowUsRequest>().Field("email", &FollowUsRequest::email);
  return shape;
}

const platform::JsonRecord<SubscribeRequest>& SubscribeRequest::Shape() {
  static const auto shape = ExtendedFields<SubscribeRequest>();
  return shape;
}

const platform::JsonRecord<UnsubscribeRequest>& UnsubscribeRequest::Shape() {
  static const auto shape = ExtendedFields<UnsubscribeRequest>();
  return shape;
}

platform::QueryParams GetUserInformationRequest::Query() const {
  return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}};
}

const platform::JsonRecord<SendFeedbackResponse>& SendFeedbackResponse::Shape() {
  static const auto shape = platform::JsonRecord<SendFeedbackResponse>()
                                .Field("success", &SendFeedbackResponse::success)
                                .Field("id", &SendFeedbackResponse::id)
                                .Field("message", &SendFeedbackResponse::message);
  return shape;
}

const platform::JsonRecord<FollowUsResponse>& FollowUsResponse::Shape() {
  static const auto shape = platform::JsonRecord<FollowUsResponse>()
                                .Field("success", &FollowUsResponse::success)
                                .Field("subscribed", &FollowUsResponse::subscribed);
  return shape;
}

const platform::JsonRecord<GetUserInformationResponse>& GetUserInformationResponse::Shape() {
  static const auto shape = platform::JsonRecord<GetUserInformationResponse>()
                                .Field("email", &GetUserInformationResponse::email)
                                .Field("subscribed", &GetUserInformationResponse::subscribed);
  return shape;
}

}  // namespace game
