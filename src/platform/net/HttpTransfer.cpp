/*
 * Carries one request through its hops and turns what arrives into an HttpResult. PrepareTarget
 * checks the URL and opens the file sink, then OpenHandle sets up libcurl, or PrepareLocal readies
 * the request for a local route. Reply data passes through Header and Body, which fill partial_ or
 * the sink and stop an oversized reply. Redirect points the same handle at the next URL, with
 * BeginHop clearing the state of the hop before. Finish and AnswerLocally both end in Complete, so
 * network and local replies meet the same status and content checks.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/json/JsonParse.h"
#include "platform/net/ContentSniff.h"
#include "platform/net/LibCurl.h"
#include "platform/net/UrlPolicy.h"

namespace platform {
namespace {

// Most bytes of an error page kept in memory when the request writes to a file; other requests
// keep up to maxBodyBytes.
constexpr std::size_t kErrorPageCap = 64 * 1024;

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

const char* MethodName(HttpMethod m) {
  switch (m) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
  }
  return "?";
}

// Gives the seconds to wait, or -1 when there is no usable value. "120" gives 120 and "-5" gives
// 0. Text that is not wholly a number is tried as a date, and a date already past gives 0.
double ParseRetryAfter(const std::string& value) {
  if (value.empty()) return -1;
  long seconds = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (ec == std::errc() && end == value.data() + value.size()) return static_cast<double>(std::max(0L, seconds));
  // A local reply can get here while libcurl is not open, so the date parser cannot be taken for
  // granted.
  if (!curl::Available()) return -1;
  const time_t when = curl::Fn().curl_getdate(value.c_str(), nullptr);
  if (when < 0) return -1;
  return std::max(0.0, std::difftime(when, std::time(nullptr)));
}

std::string FormatSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

}  // namespace

HttpTransfer::HttpTransfer(uint64_t id, HttpRequest request, std::string userAgent)
    : id_(id), request_(std::move(request)), userAgent_(std::move(userAgent)) {}

HttpTransfer::~HttpTransfer() {
  // The handle goes before the header list it points to. The owner must already have taken it out
  // of the multi handle.
  if (easy_) curl::Fn().curl_easy_cleanup(easy_);
  if (headerList_) curl::Fn().curl_slist_free_all(headerList_);
}

std::string HttpTransfer::describe() const {
  const std::string& url = url_.empty() ? request_.url : url_;
  return std::string(MethodName(request_.method)) + " " + (request_.pathHoldsSecrets ? LoggableHost(url) : LoggableUrl(url));
}

Refusal HttpTransfer::PrepareTarget() {
  // The clock starts here, not in OpenHandle, so time spent waiting for the network library is
  // part of the total timeout.
  start_ = std::chrono::steady_clock::now();
  url_ = WithQuery(request_.url, request_.query);
  if (auto refused = CheckTarget(url_); !refused.empty()) return {HttpError::InvalidRequest, refused};
  if (!IsFileReply(request_.reply)) return {};
  if (request_.file.empty()) return {HttpError::InvalidRequest, "a download needs a destination file"};
  // Opened before anything is sent, so an unusable destination fails without network traffic. From
  // here on, a non-null sink_ is what marks a file reply for Body and Complete.
  sink_ = std::make_unique<AtomicFileSink>(request_.file);
  if (!sink_->ok()) return {HttpError::File, sink_->error()};
  return {};
}

Refusal HttpTransfer::PrepareLocal() {
  if (Refusal refused = PrepareTarget()) return refused;
  BeginHop();
  return {};
}

LocalRequest HttpTransfer::LocalRequestSeen() const {
  UrlTarget target = SplitTarget(url_);
  LocalRequest seen{request_.method, std::move(target.path), std::move(target.query), request_.headers, {}};
  if (request_.method != HttpMethod::Get) {
    seen.headers.emplace_back("Content-Type", request_.contentType);
    seen.body = request_.body;
  }
  seen.headers.emplace_back("User-Agent", userAgent_);
  return seen;
}

double HttpTransfer::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

HttpResult HttpTransfer::AnswerLocally(const LocalReply& reply) {
  // The status must be set before Body runs, because Body decides by it whether to keep, cap or
  // ignore the bytes. Its return value is not needed: the two flags tell why it stopped.
  status_ = reply.status;
  for (const auto& [name, value] : reply.headers) partial_.headers.emplace_back(Lower(name), value);
  partial_.headers.emplace_back("content-type", reply.contentType);
  Body(reply.body);
  if (tooLarge_)
    return Fail(HttpError::TooLarge, "body larger than " + std::to_string(request_.limits.maxBodyBytes) + " bytes");
  if (writeFailed_) return Fail(HttpError::File, sink_ ? sink_->error() : "write failed");
  return Complete();
}

HttpResult HttpTransfer::LocalTimeout() {
  return Fail(HttpError::Timeout, "no reply within " + FormatSeconds(request_.limits.totalTimeoutSeconds));
}

Refusal HttpTransfer::OpenHandle() {
  if (std::string why; !curl::Available(&why)) return {HttpError::Connection, why};
  easy_ = curl::Fn().curl_easy_init();
  if (!easy_) return {HttpError::Connection, "cannot create a transfer"};
  const HttpLimits& l = request_.limits;
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  // Poll gets the transfer back from the handle through this pointer, and the callbacks below
  // receive the same one, so the object must stay at one address while the handle lives.
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);  // followed here, target by target
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_USERAGENT, userAgent_.c_str());
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(l.connectTimeoutSeconds * 1000));
  if (l.lowSpeedBytesPerSecond > 0) {
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, l.lowSpeedBytesPerSecond);
    // At least 1, since 0 would turn libcurl's low-speed check off.
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, std::max(1L, l.lowSpeedSeconds));
  }
  if (request_.method != HttpMethod::Get) {
    // PUT is sent as a POST with the method word replaced, so both share the body options below.
    if (request_.method == HttpMethod::Put) curl::Fn().curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the bytes, so request_.body must not change while
    // the handle may send it. The explicit size lets a body contain zero bytes.
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  }
  SetHeaders(true);
  BeginHop();
  if (!ApplyTimeouts()) return {HttpError::Timeout, "no time left"};
  return {};
}

void HttpTransfer::SetHeaders(bool callerHeaders) {
  curl_slist* list = nullptr;
  if (callerHeaders)
    for (const auto& [name, value] : request_.headers) list = curl::Fn().curl_slist_append(list, (name + ": " + value).c_str());
  if (request_.method != HttpMethod::Get)
    list = curl::Fn().curl_slist_append(list, ("Content-Type: " + request_.contentType).c_str());
  list = curl::Fn().curl_slist_append(list, "Expect:");  // no 100-continue round trip
  // libcurl does not copy the list, so the handle gets the new one before the old one is freed.
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, list);
  if (headerList_) curl::Fn().curl_slist_free_all(headerList_);
  headerList_ = list;
}

bool HttpTransfer::ApplyTimeouts() {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // One total limit covers all hops: with 15 s allowed and 4 s used before a redirect, the next
  // hop gets 11000 ms. The floor of 1 ms below matters because libcurl takes 0 as no timeout.
  const double left = request_.limits.totalTimeoutSeconds - elapsed;
  if (left <= 0) return false;
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left * 1000)));
  return true;
}

void HttpTransfer::BeginHop() {
  // redirects_ and start_ are left alone because they count across hops. tooLarge_ and
  // writeFailed_ need no reset: setting either aborts the transfer, and an aborted hop is not
  // redirected.
  partial_ = {};
  status_ = 0;
  received_ = 0;
  errorText_[0] = '\0';
  if (sink_) sink_->Reset();
}

std::string HttpTransfer::RedirectTarget() const {
  if (status_ != 301 && status_ != 302 && status_ != 303 && status_ != 307 && status_ != 308) return {};
  char* target = nullptr;
  // libcurl gives the Location as an absolute URL, or null when the reply had none; such a reply
  // then ends as HttpError::Status. The text belongs to the handle, so it is returned as a copy.
  if (curl::Fn().curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || !target) return {};
  return target;
}

Refusal HttpTransfer::Redirect(const std::string& target, long status) {
  // Counted before the test: with maxRedirects at 5, five redirects are followed and the sixth is
  // refused.
  if (++redirects_ > request_.limits.maxRedirects)
    return {HttpError::Redirect, "more than " + std::to_string(request_.limits.maxRedirects) + " redirects"};
  if (auto refused = CheckRedirect(url_, target); !refused.empty())
    return {HttpError::Redirect, "redirect refused: " + refused};
  const bool sameOrigin = SameOrigin(url_, target);
  url_ = target;
  curl::Fn().curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
  // 303 turns any method into GET, 301 and 302 only POST. A PUT answered with 302 stays a PUT, and
  // 307 and 308 keep method and body.
  const bool toGet = status == 303 || ((status == 301 || status == 302) && request_.method == HttpMethod::Post);
  if (toGet && request_.method != HttpMethod::Get) {
    request_.method = HttpMethod::Get;
    // Without this, a PUT answered with 303 would still be sent with the word PUT.
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, nullptr);
    curl::Fn().curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  }
  // Once dropped, the caller's headers stay dropped: going from A to B and back to A changes
  // origin twice, and neither change restores them.
  if (!sameOrigin) SetHeaders(false);
  BeginHop();
  if (!ApplyTimeouts()) return {HttpError::Timeout, "no time left for the redirect"};
  return {};
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  return static_cast<HttpTransfer*>(self)->Body({data, size * count});
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  return static_cast<HttpTransfer*>(self)->Header({data, size * count});
}

size_t HttpTransfer::Header(std::string_view line) {
  if (line.substr(0, 5) == "HTTP/") {  // a new reply begins (also after 100 Continue)
    partial_.headers.clear();
    const auto space = line.find(' ');
    status_ = 0;
    // For "HTTP/1.1 200 OK" the space is at index 8 and parsing starts at 9, giving 200. An
    // unreadable code leaves 0, which does not count as success.
    if (space != std::string_view::npos) std::from_chars(line.data() + space + 1, line.data() + line.size(), status_);
    return line.size();
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return line.size();
  std::string name = Lower(Trim(line.substr(0, colon)));
  std::string value = Trim(line.substr(colon + 1));
  // Refuses an oversized reply before its body arrives. A length that is missing, unreadable or
  // too big for the type leaves declared at 0, and the running count in Body takes over.
  if (name == "content-length" && SuccessStatus()) {
    unsigned long long declared = 0;
    std::from_chars(value.data(), value.data() + value.size(), declared);
    if (declared > request_.limits.maxBodyBytes) {
      tooLarge_ = true;
      return 0;  // aborts the transfer
    }
  }
  partial_.headers.emplace_back(std::move(name), std::move(value));
  return line.size();
}

size_t HttpTransfer::Body(std::string_view bytes) {
  if (status_ >= 300 && status_ < 400) return bytes.size();  // a redirect's page is not kept
  received_ += bytes.size();
  if (!SuccessStatus()) {
    // Error pages go to memory and never into the sink. For a download, a 100 KiB page keeps its
    // first 64 KiB if maxBodyBytes allows it all; the rest is counted but not stored.
    const std::size_t cap = sink_ ? kErrorPageCap : request_.limits.maxBodyBytes;
    if (partial_.body.size() < cap) partial_.body.append(bytes.substr(0, cap - partial_.body.size()));
    if (received_ > request_.limits.maxBodyBytes) {
      tooLarge_ = true;
      return 0;
    }
    return bytes.size();
  }
  // Tested before storing: with a limit of 100 and 90 bytes received, a piece of 20 makes 110 and
  // is refused whole.
  if (received_ > request_.limits.maxBodyBytes) {
    tooLarge_ = true;
    return 0;
  }
  if (sink_) {
    if (!sink_->Write(bytes)) {
      writeFailed_ = true;
      return 0;
    }
  } else {
    partial_.body.append(bytes);
  }
  return bytes.size();
}

HttpResult HttpTransfer::Fail(HttpError error, std::string reason) {
  // Headers and any body kept in memory stay in the result, so the caller can read an error page.
  // partial_ is moved from, so this ends the transfer's use of it.
  HttpResult r = std::move(partial_);
  r.error = error;
  r.status = status_;
  r.reason = std::move(reason);
  r.json = nullptr;
  r.file.clear();
  return r;
}

HttpResult HttpTransfer::Finish(CURLcode code) {
  // The flags come first: an abort from Header or Body reaches here as a general libcurl write
  // error, which would hide the real reason.
  if (tooLarge_) return Fail(HttpError::TooLarge, "body larger than " + std::to_string(request_.limits.maxBodyBytes) + " bytes");
  if (writeFailed_) return Fail(HttpError::File, sink_ ? sink_->error() : "write failed");
  if (code != CURLE_OK) {
    const std::string text = errorText_[0] ? errorText_ : curl::Fn().curl_easy_strerror(code);
    switch (code) {
      case CURLE_OPERATION_TIMEDOUT: return Fail(HttpError::Timeout, text);
      case CURLE_UNSUPPORTED_PROTOCOL:
      case CURLE_URL_MALFORMAT: return Fail(HttpError::InvalidRequest, text);
      case CURLE_PARTIAL_FILE: return Fail(HttpError::Connection, "connection closed before the body ended");
      default: return Fail(HttpError::Connection, text);
    }
  }
  long code2 = 0;
  curl::Fn().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code2);
  if (code2 > 0) status_ = code2;
  return Complete();
}

HttpResult HttpTransfer::Complete() {
  // Read before the status check so that failures such as 429 or 503 carry the wait time too.
  partial_.retryAfterSeconds = ParseRetryAfter(partial_.header("retry-after"));
  if (!SuccessStatus()) return Fail(HttpError::Status, "status " + std::to_string(status_));
  switch (request_.reply) {
    case ReplyKind::Json:
    {
      // Bounded: a reply nested thousands deep is refused before a tree is built.
      auto parsed = ParseJson(partial_.body, {.maxBytes = request_.limits.maxBodyBytes, .maxDepth = 128});
      if (!parsed.ok()) return Fail(HttpError::BadContent, "reply is not JSON");
      partial_.json = std::move(parsed).value();
      break;
    }
    case ReplyKind::Picture:
      // Picture and Audio read the sink without a null check, so IsFileReply must hold for both
      // kinds.
      if (!LooksLikePicture(sink_->head())) return Fail(HttpError::BadContent, "reply is not a picture");
      break;
    case ReplyKind::Audio:
      if (!LooksLikeAudio(sink_->head())) return Fail(HttpError::BadContent, "reply is not audio");
      break;
    case ReplyKind::Text:
    case ReplyKind::Bytes:
    case ReplyKind::File: break;
  }
  if (sink_) {
    // Committed only after the status and content checks, so a refused reply does not replace an
    // earlier file.
    if (!sink_->Commit()) return Fail(HttpError::File, sink_->error());
    partial_.file = request_.file;
  }
  HttpResult r = std::move(partial_);
  r.status = status_;
  return r;
}

}  // namespace platform
