// The JSON records of the support service (SupporterApiClient): request bodies and replies.
// Field order is JSON key order. The ids in them are the private install id
// (IDevice::deviceId(), filled at creation): the support service answers who wrote in, so
// it never gets the public player id the leaderboard shows.
//
//   POST /feedback          {"feedback": {"userId", "type", "gamePackageId", "email", "content"}}
//   POST /follow-us         {"deviceId", "gamePackageId", "os", "email"}
//   POST /subscribe         {"deviceId", "gamePackageId", "os"}     (also /unsubscribe)
//   GET  /user-information  ?os=..&deviceId=..&gamePackageId=..
#pragma once

#include <string>

#include "platform/net/HttpTypes.h"
#include "services/support/FeedbackType.h"
#include "services/web/ExtendedRequest.h"
#include "services/web/IRequestBody.h"

namespace game {

struct Feedback {
  std::string userId;
  int type = static_cast<int>(FeedbackType::Others);
  std::string gamePackageId;
  std::string email;
  std::string content;

  /// userId = the private install id, gamePackageId = the app's package id.
  static Feedback Make(FeedbackType type, std::string email, std::string content);

  FeedbackType Type() const { return static_cast<FeedbackType>(type); }
  static const platform::JsonRecord<Feedback>& Shape();
};

struct SendFeedbackRequest {
  Feedback feedback;
  static const platform::JsonRecord<SendFeedbackRequest>& Shape();
};

struct FollowUsRequest : ExtendedRequest {
  std::string email;

  FollowUsRequest() = default;
  explicit FollowUsRequest(std::string address) : email(std::move(address)) {}
  static const platform::JsonRecord<FollowUsRequest>& Shape();
};

/// The bare ExtendedRequest fields; the three requests that carry nothing more.
struct SubscribeRequest : ExtendedRequest {
  static const platform::JsonRecord<SubscribeRequest>& Shape();
};
struct UnsubscribeRequest : ExtendedRequest {
  static const platform::JsonRecord<UnsubscribeRequest>& Shape();
};
struct GetUserInformationRequest : ExtendedRequest {
  /// Its fields as query entries: "os", "deviceId", "gamePackageId", in this order.
  platform::QueryParams Query() const;
};

struct SendFeedbackResponse {
  bool success = false;
  std::string id;
  std::string message;

  const std::string& FeedbackId() const { return id; }
  static const platform::JsonRecord<SendFeedbackResponse>& Shape();
};

struct FollowUsResponse {
  bool success = false;
  bool subscribed = false;
  static const platform::JsonRecord<FollowUsResponse>& Shape();
};

struct GetUserInformationResponse {
  std::string email;
  bool subscribed = false;
  static const platform::JsonRecord<GetUserInformationResponse>& Shape();
};

}  // namespace game
