/*
 * Runs one request through the installed HTTP client and turns its result into a success or an
 * error response.
 */
#include "services/web/HttpExchange.h"

#include "platform/net/HttpClient.h"

namespace game {

engine::Routine HttpExchange::Run(platform::HttpRequest request, IHttpResponse& out) {
  if (!platform::HttpClient::Exists()) {
    const engine::NextFrame nextFrame{};  // named: see the compiler note in Routine.h
    co_await nextFrame;
    out = HttpErrorResponse{"there is no HTTP client", platform::HttpError::InvalidRequest, 0};
    co_return;
  }
  platform::HttpCall call = platform::HttpClient::Get().Start(std::move(request));
  co_await call;
  // The result may belong to the call, so status and body are copied out before call.reset().
  const platform::HttpResult& result = call->result();
  if (result.ok())
    out = HttpSuccessResponse{result.status, result.body};
  else
    out = HttpErrorResponse::From(result);
  call.reset();
}

}  // namespace game
