// The game's HTTP client: libcurl's multi interface, driven once a frame from the engine's
// Input phase (AttachTo) or by calling Poll(); several requests run at once and nothing
// blocks. Main thread only.
//
// Rules every request follows:
//  - https with verified certificates (peer and host); plain http only to loopback hosts.
//  - Redirects are followed by the client itself, at most HttpLimits::maxRedirects, and only
//    to targets the first rule allows; a refused or endless redirect is HttpError::Redirect.
//  - Only a 2xx status is success; any other status is HttpError::Status with the body kept.
//  - Connect, total and low-speed limits from HttpLimits; a body larger than maxBodyBytes is
//    cut off as it arrives (HttpError::TooLarge).
//  - Every request ends exactly once: its callback runs once (unless its owner dropped it,
//    see HttpOperation.h) and isDone() turns true.
//  - Requests to an origin registered with AddLocalRoute are answered in-process by its
//    handler (LocalRoute.h), through the same checks, without touching the network.
//  - Failures log one warning with the method, scheme, host, path and the reason; bodies,
//    headers and query values are never logged.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/LocalRoute.h"

namespace engine { class Engine; }

namespace platform {

struct HttpClientConfig {
  /// Sent as User-Agent.
  std::string userAgent = std::string("TempoClash/") + GAME_VERSION;
};

class HttpClient {
 public:
  using Callback = HttpOperation::Callback;

  explicit HttpClient(HttpClientConfig config = {});
  /// Requests still running are dropped: they end as Cancelled, without callbacks.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// The client alive now (one at a time, like the engine). Asserts when there is none.
  static HttpClient& Get();
  static bool Exists();

  /// Polls once a frame in the engine's Input phase, until the client or engine goes.
  void AttachTo(engine::Engine& engine);
  /// Moves every transfer on and runs the callbacks of the requests that ended.
  void Poll();

  /// Starts `request`; the returned call owns it (drop it to stop it). An invalid request
  /// (bad URL, scheme not allowed) fails at the next Poll with HttpError::InvalidRequest.
  [[nodiscard]] HttpCall Start(HttpRequest request, Callback done = {});
  /// Starts `request` owned by the client: `done` runs exactly once.
  void Send(HttpRequest request, Callback done);

  /// GET expecting a JSON reply (1 MiB, 15 s).
  [[nodiscard]] HttpCall GetJson(std::string url, QueryParams query = {}, HttpHeaders headers = {},
                                 Callback done = {});
  /// POST / PUT of a JSON body (UTF-8, "Content-Type: application/json; charset=utf-8"),
  /// expecting a JSON reply.
  [[nodiscard]] HttpCall PostJson(std::string url, const nlohmann::json& body, HttpHeaders headers = {},
                                  Callback done = {});
  [[nodiscard]] HttpCall PutJson(std::string url, const nlohmann::json& body, HttpHeaders headers = {},
                                 Callback done = {});
  /// GET of text or bytes into memory (download limits).
  [[nodiscard]] HttpCall GetText(std::string url, Callback done = {});
  [[nodiscard]] HttpCall GetBytes(std::string url, Callback done = {});
  /// GET into `file` (kind Picture, Audio or File), written atomically; a failure leaves any
  /// earlier file at that path untouched.
  [[nodiscard]] HttpCall Download(std::string url, std::filesystem::path file, ReplyKind kind = ReplyKind::File,
                                  Callback done = {});

  /// Answers requests to `origin` (scheme, host and port: "https://name.example") with
  /// `handler` from now on, replacing any handler it had; the client keeps the handler
  /// (and what it holds) until RemoveLocalRoute or the client goes.
  void AddLocalRoute(std::string origin, LocalHandler handler);
  void RemoveLocalRoute(const std::string& origin);
  bool HasLocalRoute(const std::string& origin) const;

  /// Requests not yet ended.
  std::size_t activeCount() const;

 private:
  std::shared_ptr<HttpClientCore> core_;
  engine::Connection hook_;
};

}  // namespace platform
