// The desktop analytics service: every event becomes one JSON line appended to a file in the
// data folder, with its time (UTC), the session id (a random UUID per run) and a sequence
// number. When a collector URL is configured, events are also POSTed there in batches
// ({"session": ..., "events": [...]}) with the access key in header "X-Access-Key"; a batch
// that fails stays queued and is tried again at the next interval (at most maxPending events
// are kept; the oldest go first). A 4xx answer other than 408/429 drops the batch, since
// sending it again would fail the same way. At quit (AttachTo) what is still queued is sent,
// waiting for the collector at most quitFlushSeconds of real time; events it does not take
// stay in the file only. Main thread only.
//
// Each line reaches the file in one write of the whole line (a write cut short by a full disk
// is cut back off), so a kill leaves whole lines; a line torn anyway (a power cut) is ended at
// the next start, so it never glues onto the next event, and ReadEventLines skips it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/analytics/Analytics.h"
#include "platform/net/HttpClient.h"

namespace engine { class Engine; }

namespace platform {

struct AnalyticsConfig {
  /// Usually <data>/analytics/events.jsonl; empty: no file.
  std::filesystem::path file{};
  /// Empty: no collector.
  std::string collectorUrl{};
  std::string accessKey{};
  std::size_t batchSize = 20;
  double flushIntervalSeconds = 30;
  std::size_t maxPending = 1000;
  /// Longest wait for the collector at quit, in real seconds.
  double quitFlushSeconds = 2;
  HttpLimits limits = HttpLimits::Api();
};

class FileAnalytics final : public IAnalytics {
 public:
  /// `http` may be null (no collector then); it must outlive this service.
  explicit FileAnalytics(AnalyticsConfig config, HttpClient* http = nullptr);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void DesignEvent(std::string_view id, std::optional<float> value = std::nullopt) override;
  void ProgressionEvent(ProgressionStatus status, std::string_view key, std::optional<int> score = std::nullopt) override;
  void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view unitId) override;
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override;

  const std::string& sessionId() const { return session_; }
  /// Sends a batch when one is full or the interval has passed; `now` is real seconds.
  void Update(double now);
  /// Calls Update once a frame with the engine's real time, and FlushAtQuit when the
  /// application quits.
  void AttachTo(engine::Engine& engine);
  /// Sends what is queued now (when no batch is in flight).
  void Flush();
  /// Sends every queued event, batch after batch, polling the HTTP client until they are
  /// all taken, a batch fails, or quitFlushSeconds of real time have passed.
  void FlushAtQuit();

  std::size_t pendingCount() const { return pending_.size(); }
  bool sending() const { return inFlight_ != nullptr; }

 private:
  void Record(nlohmann::json record);
  void SendBatch();
  void BatchEnded(const HttpResult& result, std::size_t count, uint64_t lastSeq);

  AnalyticsConfig config_;
  HttpClient* http_;
  std::string session_;
  int fd_ = -1;  // the events file, opened for appending; -1: none
  bool fileWarned_ = false;
  uint64_t seq_ = 0;
  std::deque<nlohmann::json> pending_;
  HttpCall inFlight_;
  double lastSend_ = 0;
  double now_ = 0;
  engine::Connection hook_;
  engine::Connection quit_;
};

/// The events of an events file, in order. A line that is not a JSON object (one torn by a
/// power cut, usually the last) is skipped with a warning naming the file and the line; the
/// others are kept. A file that cannot be read gives none, with a warning.
std::vector<nlohmann::json> ReadEventLines(const std::filesystem::path& file);

}  // namespace platform
