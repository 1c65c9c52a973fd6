/*
 * Takes a request from Start to its callback. Start checks it, files it in transfers_ under its id
 * and hands it to libcurl, to a local route's exchange, or to a queue that waits for libcurl to
 * open. Poll moves all three on, and HopEnded restarts a transfer for a redirect. Finished,
 * refused and cancelled requests alike pass through Complete, which removes the transfer and
 * queues its operation in ready_. RunCallbacks empties that queue as the last step of Poll, so no
 * callback runs inside Start or Cancel.
 */
#include "platform/net/HttpClientCore.h"

#include <exception>

#include "engine/core/Log.h"
#include "platform/net/LibCurl.h"
#include "platform/net/UrlPolicy.h"

namespace platform {

HttpClientCore::HttpClientCore(HttpClientConfig config) : config_(std::move(config)) {}

HttpClientCore::~HttpClientCore() {
  // Easy handles leave the multi handle first, are freed by transfers_.clear(), and only then is
  // the multi handle cleaned up, the order libcurl asks for. Operations that outlive the client
  // are marked done, so code waiting on isDone() does not wait forever.
  for (auto& [id, t] : transfers_) {
    if (t->easy()) curl::Fn().curl_multi_remove_handle(multi_, t->easy());
    if (auto op = t->op.lock()) {
      op->result_.error = HttpError::Cancelled;
      op->result_.reason = "the client was shut down";
      op->done_ = true;
      op->callback_ = nullptr;
    }
  }
  transfers_.clear();
  ready_.clear();
  if (multi_) curl::Fn().curl_multi_cleanup(multi_);
}

Refusal HttpClientCore::OpenMulti() {
  if (multi_) return {};
  multi_ = curl::Fn().curl_multi_init();
  if (!multi_) return {HttpError::Connection, "cannot create the transfer set"};
  return {};
}

HttpCall HttpClientCore::Start(HttpRequest request, HttpOperation::Callback done, bool clientOwned) {
  const uint64_t id = nextId_++;
  auto op = std::make_shared<HttpOperation>(id, weak_from_this(), std::move(done));
  auto t = std::make_unique<HttpTransfer>(id, std::move(request), config_.userAgent);
  t->op = op;
  if (clientOwned) t->keepAlive = op;
  const LocalHandler* local = FindLocalRoute(t->request().url);
  Refusal refusal = local ? t->PrepareLocal() : t->PrepareTarget();
  bool awaitsLibrary = false;
  if (!local && !refusal) {
    std::string why;
    switch (curl::OpenAhead(&why)) {
      case curl::Opening::Pending: awaitsLibrary = true; break;
      case curl::Opening::Open: refusal = SendOverNetwork(*t); break;
      case curl::Opening::Missing: refusal = {HttpError::Connection, why}; break;
    }
  }
  HttpTransfer& ref = *t;
  // Filed before Started runs: Complete looks a refused request up by id and would otherwise
  // return without reporting it.
  transfers_.emplace(id, std::move(t));
  if (local && !refusal) {
    // Copied, because FindLocalRoute points into routes_ and the route may be replaced or removed
    // before this request is served.
    locals_[id].handler = *local;
    engine::Debug().debug("{} started (local)", ref.describe());
    return op;
  }
  if (awaitsLibrary) {
    awaitingLibrary_.push_back(id);
    engine::Debug().debug("{} waits for the network library", ref.describe());
    return op;
  }
  Started(ref, refusal);
  return op;
}

void HttpClientCore::Started(const HttpTransfer& t, const Refusal& refusal) {
  if (refusal) {
    HttpResult r;
    r.error = refusal.error;
    r.reason = refusal.reason;
    Complete(t.id(), std::move(r));
  } else {
    engine::Debug().debug("{} started", t.describe());
  }
}

Refusal HttpClientCore::SendOverNetwork(HttpTransfer& t) {
  if (Refusal refusal = t.OpenHandle()) return refusal;
  if (Refusal refusal = OpenMulti()) return refusal;
  curl::Fn().curl_multi_add_handle(multi_, t.easy());
  return {};
}

void HttpClientCore::SendAwaiting() {
  if (awaitingLibrary_.empty()) return;
  std::string why;
  const curl::Opening opening = curl::OpenAhead(&why);
  if (opening == curl::Opening::Pending) return;
  std::vector<uint64_t> ids;
  ids.swap(awaitingLibrary_);
  for (const uint64_t id : ids) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;  // cancelled or dropped meanwhile
    HttpTransfer& t = *it->second;
    // The wait for the library counts towards the total timeout, so a request can be refused here
    // with no time left.
    Started(t, opening == curl::Opening::Open ? SendOverNetwork(t) : Refusal{HttpError::Connection, why});
  }
}

void HttpClientCore::Poll() {
  SendAwaiting();
  if (multi_) {
    int running = 0;
    curl::Fn().curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl::Fn().curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      HttpTransfer* t = nullptr;
      curl::Fn().curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The code goes by value: HopEnded takes the handle out of the multi handle, after which msg
      // is no longer valid.
      if (t) HopEnded(*t, msg->data.result);
    }
  }
  ServeLocal();
  RunCallbacks();
}

void HttpClientCore::HopEnded(HttpTransfer& t, CURLcode code) {
  if (code == CURLE_OK) {
    const std::string target = t.RedirectTarget();
    if (!target.empty()) {
      // libcurl runs a finished handle again only after it has been removed and added back.
      curl::Fn().curl_multi_remove_handle(multi_, t.easy());
      const Refusal refusal = t.Redirect(target, t.status());
      if (!refusal) {
        curl::Fn().curl_multi_add_handle(multi_, t.easy());
        return;
      }
      HttpResult r;
      r.error = refusal.error;
      // Still the 3xx status when the count or the target was refused, but 0 when time ran out, as
      // Redirect has begun the new hop by then.
      r.status = t.status();
      r.reason = refusal.reason;
      Complete(t.id(), std::move(r));
      return;
    }
  }
  Complete(t.id(), t.Finish(code));
}

void HttpClientCore::Complete(uint64_t id, HttpResult result) {
  auto it = transfers_.find(id);
  // An ended request is no longer in the map, so a late Cancel changes nothing.
  if (it == transfers_.end()) return;
  std::unique_ptr<HttpTransfer> t = std::move(it->second);
  transfers_.erase(it);
  locals_.erase(id);
  if (t->easy()) curl::Fn().curl_multi_remove_handle(multi_, t->easy());
  if (!result.ok() && result.error != HttpError::Cancelled)
    engine::Log().warn("{} failed: {} ({})", t->describe(), ToString(result.error), result.reason);
  else if (result.ok())
    engine::Debug().debug("{} -> {}", t->describe(), result.status);
  if (auto op = t->op.lock()) {
    op->result_ = std::move(result);
    op->done_ = true;
    // For a call its owner holds, the second member is null and only the weak pointer remains, so
    // dropping the call before RunCallbacks still silences the callback.
    ready_.push_back({op, std::move(t->keepAlive)});
  }
}

void HttpClientCore::Cancel(uint64_t id) {
  HttpResult r;
  r.error = HttpError::Cancelled;
  r.reason = "cancelled";
  Complete(id, std::move(r));
}

void HttpClientCore::Drop(uint64_t id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->easy()) curl::Fn().curl_multi_remove_handle(multi_, it->second->easy());
  engine::Debug().debug("{} dropped by its owner", it->second->describe());
  transfers_.erase(it);
  locals_.erase(id);
}

void HttpClientCore::AddLocalRoute(std::string origin, LocalHandler handler) {
  for (auto& [o, h] : routes_)
    if (SameOrigin(o, origin)) {
      h = std::move(handler);
      return;
    }
  routes_.emplace_back(std::move(origin), std::move(handler));
}

void HttpClientCore::RemoveLocalRoute(const std::string& origin) {
  std::erase_if(routes_, [&](const auto& route) { return SameOrigin(route.first, origin); });
}

const LocalHandler* HttpClientCore::FindLocalRoute(const std::string& url) const {
  for (const auto& [origin, handler] : routes_)
    if (SameOrigin(origin, url)) return &handler;
  return nullptr;
}

void HttpClientCore::ServeLocal() {
  // The ids are copied because Complete erases from locals_ and a handler may start further
  // requests while the loop runs.
  std::vector<uint64_t> ids;
  ids.reserve(locals_.size());
  for (const auto& [id, exchange] : locals_) ids.push_back(id);
  for (const uint64_t id : ids) {
    auto it = locals_.find(id);
    auto t = transfers_.find(id);
    if (it == locals_.end() || t == transfers_.end()) continue;
    HttpTransfer& transfer = *t->second;
    LocalExchange& exchange = it->second;
    if (!exchange.asked) {
      exchange.asked = true;
      try {
        exchange.reply = exchange.handler(transfer.LocalRequestSeen());
      } catch (const std::exception& e) {
        engine::Log().error("local route threw: {}", e.what());
        exchange.reply = {.status = 500, .body = {}};
      } catch (...) {
        engine::Log().error("local route threw");
        exchange.reply = {.status = 500, .body = {}};
      }
    }
    const double elapsed = transfer.elapsedSeconds();
    const double limit = transfer.request().limits.totalTimeoutSeconds;
    // Both times count from the start of the request, and the timeout is tested first. With a 15 s
    // limit, a delay of 0.2 s is answered at the first Poll from 0.2 s on; a delay of 20 s ends as
    // Timeout.
    if (elapsed >= limit) {
      Complete(id, transfer.LocalTimeout());
    } else if (elapsed >= exchange.reply.delaySeconds) {
      const LocalReply reply = std::move(exchange.reply);
      Complete(id, transfer.AnswerLocally(reply));
    }
  }
}

void HttpClientCore::RunCallbacks() {
  std::vector<Ready> ready;
  // Swapped out so that requests ended by a callback go into a fresh ready_ and wait for the next
  // Poll.
  ready.swap(ready_);
  for (auto& entry : ready) {
    HttpCall op = entry.keep ? entry.keep : entry.op.lock();
    if (!op || !op->callback_) continue;
    // Moved out so it can run only once; the local op keeps the result alive even if the callback
    // drops the last HttpCall.
    auto callback = std::move(op->callback_);
    op->callback_ = nullptr;
    try {
      callback(op->result_);
    } catch (const std::exception& e) {
      engine::Log().error("http callback threw: {}", e.what());
    } catch (...) {
      engine::Log().error("http callback threw");
    }
  }
}

}  // namespace platform
