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

 private:
  struct Ready {
    std::weak_ptr<HttpOperation> op;
    std::shared_ptr<HttpOperation> keep;
  };
  void HopEnded(HttpTransfer& t, CURLcode code);
  void Complete(uint64_t id, HttpResult result);
  void RunCallbacks();

  HttpClientConfig config_;
  CURLM* multi_ = nullptr;
  std::map<uint64_t, std::unique_ptr<HttpTransfer>> transfers_;
  std::vector<Ready> ready_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
