/*
 * Offers one current HttpClient through a global pointer and hands its work to an HttpClientCore.
 * The request helpers fill an HttpRequest and pass it to Start, which forwards it to the core;
 * Poll drives the core, from an Input hook once AttachTo was called. Operations hold the core
 * weakly, so a handle may outlive the client.
 */
#include "platform/net/HttpClient.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "platform/net/HttpClientCore.h"

namespace platform {
namespace {

HttpClient* g_current = nullptr;

HttpRequest JsonBodyRequest(HttpMethod method, std::string url, const nlohmann::json& body, HttpHeaders headers) {
  HttpRequest r;
  r.method = method;
  r.url = std::move(url);
  r.headers = std::move(headers);
  // The replace handler matters here: by default dump throws on invalid UTF-8 in a string.
  r.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return r;
}

}  // namespace

HttpOperation::HttpOperation(uint64_t id, std::weak_ptr<HttpClientCore> core, Callback cb)
    : id_(id), core_(std::move(core)), callback_(std::move(cb)) {}

HttpOperation::~HttpOperation() {
  if (done_) return;
  // Destroying an unfinished operation tells the core to drop its id; if the core is already gone
  // there is nothing to tell.
  if (auto core = core_.lock()) core->Drop(id_);
}

void HttpOperation::Cancel() {
  if (done_) return;
  if (auto core = core_.lock()) {
    core->Cancel(id_);
  } else {
    // With the core gone nobody else can finish the operation, so it marks itself cancelled. The
    // callback is not run on this path.
    result_.error = HttpError::Cancelled;
    done_ = true;
  }
}

HttpClient::HttpClient(HttpClientConfig config) : core_(std::make_shared<HttpClientCore>(std::move(config))) {
  assert(!g_current && "one HttpClient at a time");
  g_current = this;
}

HttpClient::~HttpClient() {
  // The hook calls Poll, which dereferences core_, so it must be disconnected before the core is
  // released.
  hook_.disconnect();
  core_.reset();
  // The check keeps a client that is not the current one from clearing another's pointer.
  if (g_current == this) g_current = nullptr;
}

HttpClient& HttpClient::Get() {
  // The assert vanishes in NDEBUG builds, so code that may run without a client should ask Exists
  // first.
  assert(g_current && "no HttpClient alive");
  return *g_current;
}

bool HttpClient::Exists() { return g_current != nullptr; }

void HttpClient::AttachTo(engine::Engine& engine) {
  hook_ = engine.AddHook(engine::Phase::Input, [this] { Poll(); });
}

void HttpClient::Poll() { core_->Poll(); }

HttpCall HttpClient::Start(HttpRequest request, Callback done) {
  // Start passes false and leaves the call with its caller; Send passes true and discards the
  // returned call.
  return core_->Start(std::move(request), std::move(done), false);
}

void HttpClient::Send(HttpRequest request, Callback done) {
  (void)core_->Start(std::move(request), std::move(done), true);
}

HttpCall HttpClient::GetJson(std::string url, QueryParams query, HttpHeaders headers, Callback done) {
  // Method and reply kind are left at the defaults of HttpRequest, so changing those defaults
  // changes this helper too.
  HttpRequest r;
  r.url = std::move(url);
  r.query = std::move(query);
  r.headers = std::move(headers);
  return Start(std::move(r), std::move(done));
}

HttpCall HttpClient::PostJson(std::string url, const nlohmann::json& body, HttpHeaders headers, Callback done) {
  return Start(JsonBodyRequest(HttpMethod::Post, std::move(url), body, std::move(headers)), std::move(done));
}

HttpCall HttpClient::PutJson(std::string url, const nlohmann::json& body, HttpHeaders headers, Callback done) {
  return Start(JsonBodyRequest(HttpMethod::Put, std::move(url), body, std::move(headers)), std::move(done));
}

HttpCall HttpClient::GetText(std::string url, Callback done) {
  HttpRequest r;
  r.url = std::move(url);
  r.reply = ReplyKind::Text;
  r.limits = HttpLimits::Download();
  // Must follow the assignment above, which replaces the whole limits struct; the cap is
  // 16,777,216 bytes.
  r.limits.maxBodyBytes = std::size_t{16} << 20;
  return Start(std::move(r), std::move(done));
}

HttpCall HttpClient::GetBytes(std::string url, Callback done) {
  HttpRequest r;
  r.url = std::move(url);
  r.reply = ReplyKind::Bytes;
  r.limits = HttpLimits::Download();
  r.limits.maxBodyBytes = std::size_t{16} << 20;
  return Start(std::move(r), std::move(done));
}

HttpCall HttpClient::Download(std::string url, std::filesystem::path file, ReplyKind kind, Callback done) {
  HttpRequest r;
  r.url = std::move(url);
  // A kind that does not write to a file falls back to ReplyKind::File, so passing Text still
  // downloads to `file`.
  r.reply = IsFileReply(kind) ? kind : ReplyKind::File;
  r.file = std::move(file);
  r.limits = HttpLimits::Download();
  return Start(std::move(r), std::move(done));
}

void HttpClient::AddLocalRoute(std::string origin, LocalHandler handler) {
  core_->AddLocalRoute(std::move(origin), std::move(handler));
}

void HttpClient::RemoveLocalRoute(const std::string& origin) { core_->RemoveLocalRoute(origin); }

bool HttpClient::HasLocalRoute(const std::string& origin) const { return core_->FindLocalRoute(origin) != nullptr; }

std::size_t HttpClient::activeCount() const { return core_->active(); }

}  // namespace platform
