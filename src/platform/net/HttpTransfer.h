// One request's libcurl easy handle and everything that arrives for it. Internal to the
// client (HttpClientCore); one hop at a time, redirects restart it with a new URL.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/AtomicFileSink.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/LocalRoute.h"

namespace platform {

/// Why a request cannot go (on): the error kind and a loggable reason; empty reason: it can.
struct Refusal {
  HttpError error = HttpError::None;
  std::string reason;
  explicit operator bool() const { return error != HttpError::None; }
};

class HttpTransfer {
 public:
  HttpTransfer(uint64_t id, HttpRequest request, std::string userAgent);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// The checks of a request over the network that need no network handle (target,
  /// destination file); a refusal when the request cannot be sent.
  Refusal PrepareTarget();
  /// Sets the easy handle up for the first hop, once the network library is open (after
  /// PrepareTarget); a refusal when it cannot be made or no time is left.
  Refusal OpenHandle();
  /// The checks for a request a local route answers; no network handle is made.
  Refusal PrepareLocal();
  /// The request as the local route's handler sees it.
  LocalRequest LocalRequestSeen() const;
  /// A reply made in-process, through the same checks as one from the network.
  HttpResult AnswerLocally(const LocalReply& reply);
  /// The total timeout passed before a local reply came.
  HttpResult LocalTimeout();
  /// Seconds since the request started.
  double elapsedSeconds() const;
  /// Points the handle at the redirect target; a refusal when it may not be followed.
  Refusal Redirect(const std::string& target, long status);
  /// The result of a hop that ended with `code` (when the reply was not a redirect).
  HttpResult Finish(CURLcode code);
  /// The redirect target of the hop that ended, when its status asks for one.
  std::string RedirectTarget() const;
  long status() const { return status_; }

  CURL* easy() const { return easy_; }
  uint64_t id() const { return id_; }
  const HttpRequest& request() const { return request_; }
  int redirects() const { return redirects_; }
  std::string describe() const;

  std::weak_ptr<HttpOperation> op;
  std::shared_ptr<HttpOperation> keepAlive;  // Send(): the client owns the call

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  size_t Body(std::string_view bytes);
  size_t Header(std::string_view line);
  bool SuccessStatus() const { return status_ >= 200 && status_ < 300; }
  void BeginHop();
  /// The header lines of a hop; the caller's own headers (access keys...) go only to the
  /// origin the request was made for.
  void SetHeaders(bool callerHeaders);
  bool ApplyTimeouts();
  HttpResult Fail(HttpError error, std::string reason);
  HttpResult Complete();

  uint64_t id_;
  HttpRequest request_;
  std::string userAgent_;
  std::string url_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::unique_ptr<AtomicFileSink> sink_;
  std::chrono::steady_clock::time_point start_;
  HttpResult partial_;
  long status_ = 0;
  std::size_t received_ = 0;
  bool tooLarge_ = false;
  bool writeFailed_ = false;
  int redirects_ = 0;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
