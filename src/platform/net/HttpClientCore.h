// Internal: the state shared between HttpClient and its operations (the multi handle and
// the transfers in flight). Operations hold it weakly, so one outliving the client is safe.
#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
 public:
  explicit HttpClientCore(HttpClientConfig config);
  ~HttpClientCore();
  HttpClientCore(const HttpClientCore&) = delete;
  HttpClientCore& operator=(const HttpClientCore&) = delete;

  HttpCall Start(HttpRequest request, HttpOperation::Callback done, bool clientOwned);
  void Poll();
  void Cancel(uint64_t id);
  /// The operation is gone: stop its transfer, no callback.
  void Drop(uint64_t id);
  std::size_t active() const { return transfers_.size(); }

  void AddLocalRoute(std::string origin, LocalHandler handler);
  void RemoveLocalRoute(const std::string& origin);
  /// The handler of the route whose origin `url` has, or null.
  const LocalHandler* FindLocalRoute(const std::string& url) const;

 private:
  struct Ready {
    std::weak_ptr<HttpOperation> op;
    std::shared_ptr<HttpOperation> keep;
  };
  /// The multi handle, made at the first request over the network (libcurl is open by then).
  Refusal OpenMulti();
  /// Makes the request's network handle and adds it to the transfers under way (libcurl open).
  Refusal SendOverNetwork(HttpTransfer& t);
  /// Once libcurl has opened (on its worker), sends the requests made before; when it cannot
  /// open, they fail with HttpError::Connection.
  void SendAwaiting();
  /// A request handed on: completes it with `refusal` when there is one, else logs its start.
  void Started(const HttpTransfer& t, const Refusal& refusal);
  void HopEnded(HttpTransfer& t, CURLcode code);
  void Complete(uint64_t id, HttpResult result);
  void RunCallbacks();
  /// Moves the requests of local routes on: asks their handler once, then completes them
  /// when the reply is due or the total timeout has passed.
  void ServeLocal();

  /// A request answered by a local route.
  struct LocalExchange {
    LocalHandler handler;
    bool asked = false;
    LocalReply reply;
  };

  HttpClientConfig config_;
  CURLM* multi_ = nullptr;  ///< null until a request goes over the network
  std::map<uint64_t, std::unique_ptr<HttpTransfer>> transfers_;
  std::vector<Ready> ready_;
  std::vector<std::pair<std::string, LocalHandler>> routes_;
  std::map<uint64_t, LocalExchange> locals_;
  std::vector<uint64_t> awaitingLibrary_;  ///< requests over the network made before libcurl was open
  uint64_t nextId_ = 1;
};

}  // namespace platform
