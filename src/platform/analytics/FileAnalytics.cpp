#include "platform/analytics/FileAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/text/Dates.h"
#include "platform/text/Uuid.h"

namespace platform {

FileAnalytics::FileAnalytics(AnalyticsConfig config, HttpClient* http)
    : config_(std::move(config)), http_(http), session_(NewUuid()) {
  if (!config_.file.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.file.parent_path(), ec);
    out_.open(config_.file, std::ios::app | std::ios::binary);
    if (!out_) {
      engine::Log().warn("analytics: cannot open {}; events are not written to a file", config_.file.string());
      fileWarned_ = true;
    }
  }
  if (!config_.collectorUrl.empty() && !http_)
    engine::Log().warn("analytics: a collector is set but there is no HTTP client; events stay local");
}

void FileAnalytics::DesignEvent(std::string_view id, std::optional<float> value) { Record(DesignRecord(id, value)); }

void FileAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view key, std::optional<int> score) {
  Record(ProgressionRecord(status, key, score));
}

void FileAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view unitId) {
  Record(AdRecord(action, type, network, unitId));
}

void FileAnalytics::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  Record(ErrorRecord(severity, message));
}

void FileAnalytics::Record(nlohmann::json record) {
  record["time"] = NowIsoUtc();
  record["session"] = session_;
  record["seq"] = ++seq_;
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (out_.is_open()) {
    out_ << line << '\n';
    out_.flush();
    if (!out_ && !fileWarned_) {
      engine::Log().warn("analytics: writing {} failed; later events may be lost from the file", config_.file.string());
      fileWarned_ = true;
    }
  }
  if (config_.collectorUrl.empty() || !http_) return;
  pending_.push_back(std::move(record));
  while (pending_.size() > config_.maxPending) pending_.pop_front();
  if (pending_.size() >= config_.batchSize) SendBatch();
}

void FileAnalytics::Update(double now) {
  now_ = now;
  if (!pending_.empty() && now_ - lastSend_ >= config_.flushIntervalSeconds) SendBatch();
}

void FileAnalytics::AttachTo(engine::Engine& engine) {
  hook_ = engine.AddHook(engine::Phase::Input, [this, &engine] { Update(engine.time().realtimeSinceStartup); });
}

void FileAnalytics::Flush() { SendBatch(); }

void FileAnalytics::SendBatch() {
  if (inFlight_ || pending_.empty() || !http_ || config_.collectorUrl.empty()) return;
  lastSend_ = now_;
  const std::size_t count = std::min(pending_.size(), std::max<std::size_t>(1, config_.batchSize));
  nlohmann::json events = nlohmann::json::array();
  for (std::size_t i = 0; i < count; ++i) events.push_back(pending_[i]);
  HttpRequest req;
  req.method = HttpMethod::Post;
  req.url = config_.collectorUrl;
  req.body = nlohmann::json{{"session", session_}, {"events", std::move(events)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!config_.accessKey.empty()) req.headers.emplace_back("X-Access-Key", config_.accessKey);
  req.reply = ReplyKind::Text;
  req.limits = config_.limits;
  const uint64_t lastSeq = pending_[count - 1].value("seq", uint64_t{0});
  inFlight_ = http_->Start(std::move(req), [this, count, lastSeq](const HttpResult& r) { BatchEnded(r, count, lastSeq); });
}

void FileAnalytics::BatchEnded(const HttpResult& result, std::size_t count, uint64_t lastSeq) {
  inFlight_.reset();
  const bool hopeless = result.error == HttpError::Status && result.status >= 400 && result.status < 500 &&
                        result.status != 408 && result.status != 429;
  if (result.ok() || hopeless) {
    if (hopeless) engine::Log().warn("analytics: the collector refused a batch of {} (status {}); dropped", count, result.status);
    // Events dropped from the queue meanwhile are not counted twice: remove by sequence.
    while (!pending_.empty() && pending_.front().value("seq", uint64_t{0}) <= lastSeq) pending_.pop_front();
    if (pending_.size() >= config_.batchSize) SendBatch();
  }
}

}  // namespace platform
