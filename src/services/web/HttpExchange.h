// HttpExchange: one request as a sender (IHttpSender) built it, not yet sent. A client hands
// it to ApiClientBase::SendRequest, which runs it on the client's host only when the request
// may go; building one sends nothing.
//
// Run() is the request routine: it starts the request on the installed HttpClient, waits for
// its end (always at least one frame) and leaves the response in `out`. The request is
// released when the routine ends, and dropped unsent or mid-way when the routine is destroyed
// (its host went): then nothing more happens.
#pragma once

#include "engine/core/Routine.h"
#include "platform/net/HttpRequest.h"
#include "services/web/HttpResponse.h"

namespace game {

struct HttpExchange {
  platform::HttpRequest request;

  /// `out` must outlive the routine (a local of the routine awaiting it).
  static engine::Routine Run(platform::HttpRequest request, IHttpResponse& out);
};

}  // namespace game
