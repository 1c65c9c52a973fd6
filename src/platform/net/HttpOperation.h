// A request in flight, as its owner sees it. Routines wait on it (`co_await call;` resumes
// once isDone() is true); callbacks given when it was started run once, on the main thread,
// from HttpClient::Poll.
//
// Lifetime: the request lives as long as its HttpCall (a shared_ptr). Dropping the last one
// before the end stops the transfer and its callback never runs: a request started by a
// routine or a component dies with it. Requests started with HttpClient::Send are owned by
// the client until they end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/HttpTypes.h"

namespace platform {

class HttpClientCore;

class HttpOperation {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  HttpOperation(uint64_t id, std::weak_ptr<HttpClientCore> core, Callback cb);
  ~HttpOperation();
  HttpOperation(const HttpOperation&) = delete;
  HttpOperation& operator=(const HttpOperation&) = delete;

  /// True once the result is final (success, failure or cancel).
  bool isDone() const { return done_; }
  /// The outcome; meaningful once isDone().
  const HttpResult& result() const { return result_; }
  /// Stops the transfer now: isDone() turns true with HttpError::Cancelled, and the callback
  /// runs at the next Poll. Nothing happens when the request has already ended.
  void Cancel();

 private:
  friend class HttpClientCore;
  uint64_t id_;
  std::weak_ptr<HttpClientCore> core_;
  Callback callback_;
  HttpResult result_;
  bool done_ = false;
};

using HttpCall = std::shared_ptr<HttpOperation>;

}  // namespace platform
