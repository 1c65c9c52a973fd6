/*
 * Stamps each event with time, session and sequence number, appends it to the file at once, and
 * then, if a collector is configured, queues it for sending. SendBatch posts the front of the
 * queue and BatchEnded removes what was taken, so events stay queued while their batch is under
 * way. At most one batch runs at a time, guarded by inFlight_. Update supplies the clock for the
 * interval; the quit flush uses its own, since it polls in a loop of its own.
 */
#include "platform/analytics/FileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Engine.h"
#include "platform/files/DataFile.h"
#include "platform/json/JsonParse.h"
#include "engine/core/Log.h"
#include "platform/text/Dates.h"
#include "platform/text/Uuid.h"

namespace platform {
namespace {

/// Opens the events file for appending: non-blocking (a FIFO in its place must not hang the
/// start), a regular file only, and with a torn last line (no final newline) ended first.
int OpenForAppend(const std::filesystem::path& file) {
  // O_APPEND makes each write land at the current end, also after AppendWhole has shortened the
  // file. O_CLOEXEC keeps the descriptor out of programs started later, such as the URL launcher.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  // Checks the opened descriptor, not the path, so the answer is about the very file that will be
  // written.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  if (st.st_size > 0) {
    char last = '\n';
    // fd is write-only, so reading the last byte takes a second descriptor. If that fails, last
    // stays '\n' and the file is taken as properly ended.
    const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader >= 0) {
      // With 120 bytes in the file, this reads the byte at offset 119.
      if (::pread(reader, &last, 1, st.st_size - 1) != 1) last = '\n';
      ::close(reader);
    }
    if (last != '\n' && ::write(fd, "\n", 1) != 1) {
      ::close(fd);
      return -1;
    }
  }
  return fd;
}

/// Writes the whole line in one call; a write cut short is cut back off the file, so no torn
/// line stays. Returns why it failed, or "".
std::string AppendWhole(int fd, const std::string& line) {
  ssize_t n = -1;
  // A signal can interrupt the write before any byte is written; only then is it repeated, so
  // nothing is written twice.
  do {
    n = ::write(fd, line.data(), line.size());
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(line.size())) return {};
  if (n < 0) return std::strerror(errno);
  const int err = errno;
  const off_t end = ::lseek(fd, 0, SEEK_END);
  // Example: the file had 1000 bytes and 80 of a 200-byte line were written, so end is 1080 and
  // the file goes back to 1000. This relies on no other process appending to the same file.
  if (end >= n) (void)::ftruncate(fd, end - n);
  return n == 0 ? "no room" : std::string("cut short: ") + std::strerror(err);
}

}  // namespace

FileAnalytics::FileAnalytics(AnalyticsConfig config, HttpClient* http)
    : config_(std::move(config)), http_(http), session_(NewUuid()) {
  if (!config_.file.empty()) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the open below fails and logs the
    // warning.
    std::filesystem::create_directories(config_.file.parent_path(), ec);
    fd_ = OpenForAppend(config_.file);
    if (fd_ < 0) {
      engine::Log().warn("analytics: cannot open {}; events are not written to a file", config_.file.string());
      fileWarned_ = true;
    }
  }
  if (!config_.collectorUrl.empty() && !http_)
    engine::Log().warn("analytics: a collector is set but there is no HTTP client; events stay local");
}

FileAnalytics::~FileAnalytics() {
  if (fd_ >= 0) ::close(fd_);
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
  // Numbers start at 1 and rise by one per event, so the queue is always in ascending order;
  // BatchEnded depends on that.
  record["seq"] = ++seq_;
  // The indent of -1 keeps the record on one line, and newlines inside strings are escaped, so one
  // event is one line. The replace handler swaps invalid UTF-8 for a replacement character; the
  // default handler would throw.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (fd_ >= 0) {
    const std::string why = AppendWhole(fd_, line);
    if (!why.empty() && !fileWarned_) {
      engine::Log().warn("analytics: writing {} failed ({}); later events may be lost from the file",
                         config_.file.string(), why);
      fileWarned_ = true;
    }
  }
  // Without a collector nothing is queued, so pending_ cannot grow in a run that only writes the
  // file.
  if (config_.collectorUrl.empty() || !http_) return;
  pending_.push_back(std::move(record));
  while (pending_.size() > config_.maxPending) pending_.pop_front();
  // Has no effect while a batch is in flight; BatchEnded looks at the queue again after a batch is
  // taken.
  if (pending_.size() >= config_.batchSize) SendBatch();
}

void FileAnalytics::Update(double now) {
  now_ = now;
  // The interval counts from the start of the last batch, not from its end.
  if (!pending_.empty() && now_ - lastSend_ >= config_.flushIntervalSeconds) SendBatch();
}

void FileAnalytics::AttachTo(engine::Engine& engine) {
  hook_ = engine.AddHook(engine::Phase::Input, [this, &engine] { Update(engine.time().realtimeSinceStartup); });
  quit_ = engine.app().applicationQuit.Subscribe([this] { FlushAtQuit(); });
}

void FileAnalytics::Flush() { SendBatch(); }

void FileAnalytics::FlushAtQuit() {
  if (!http_ || config_.collectorUrl.empty() || (pending_.empty() && !inFlight_)) return;
  using Clock = std::chrono::steady_clock;
  // Uses the steady clock because now_ moves only when Update is called, which does not happen
  // inside this loop. A negative setting counts as zero, and then the loop does not run.
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(std::max(0.0, config_.quitFlushSeconds)));
  const std::size_t queued = pending_.size();
  // One try for each batch: a batch the collector does not take stays queued, and sending it
  // again at once would only spend the time left.
  bool failed = false;
  while (!failed && (inFlight_ || !pending_.empty()) && Clock::now() < deadline) {
    // Example with 45 queued and a batch size of 20: the first success leaves 25, so BatchEnded
    // starts the second batch itself; that leaves 5, which the next round sends. A refused try
    // leaves the size at before, which ends the loop.
    const std::size_t before = pending_.size();
    if (!inFlight_) SendBatch();
    while (inFlight_ && Clock::now() < deadline) {
      http_->Poll();
      // The short sleep keeps the wait from using a full core; the check before it skips the sleep
      // once the batch has ended.
      if (inFlight_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    failed = !inFlight_ && pending_.size() >= before;
  }
  if (inFlight_ || !pending_.empty())
    engine::Log().warn("analytics: {} of {} queued events not sent at quit (they are in the events file)",
                       pending_.size(), queued);
  inFlight_.reset();  // a batch still running is dropped, not left to a client going away
}

void FileAnalytics::SendBatch() {
  if (inFlight_ || pending_.empty() || !http_ || config_.collectorUrl.empty()) return;
  lastSend_ = now_;
  // The lower bound of 1 keeps a batch size of 0 from posting empty batches.
  const std::size_t count = std::min(pending_.size(), std::max<std::size_t>(1, config_.batchSize));
  nlohmann::json events = nlohmann::json::array();
  // Copied, not moved: the queue must keep the events intact in case the batch fails.
  for (std::size_t i = 0; i < count; ++i) events.push_back(pending_[i]);
  HttpRequest req;
  req.method = HttpMethod::Post;
  req.url = config_.collectorUrl;
  req.body = nlohmann::json{{"session", session_}, {"events", std::move(events)}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!config_.accessKey.empty()) req.headers.emplace_back("X-Access-Key", config_.accessKey);
  req.reply = ReplyKind::Text;
  req.limits = config_.limits;
  // Remembers the newest event sent, because Record may drop events from the front while the batch
  // runs. If 1 to 20 were sent and 1 to 5 dropped meanwhile, BatchEnded removes 6 to 20 and stops
  // at 21; removing by count would lose five unsent events.
  const uint64_t lastSeq = pending_[count - 1].value("seq", uint64_t{0});
  inFlight_ = http_->Start(std::move(req), [this, count, lastSeq](const HttpResult& r) { BatchEnded(r, count, lastSeq); });
}

void FileAnalytics::BatchEnded(const HttpResult& result, std::size_t count, uint64_t lastSeq) {
  // Must come first, since SendBatch below returns at once while inFlight_ is set.
  inFlight_.reset();
  // Failures without a status answer, and answers such as 500, are not hopeless, so their events
  // stay queued.
  const bool hopeless = result.error == HttpError::Status && result.status >= 400 && result.status < 500 &&
                        result.status != 408 && result.status != 429;
  if (result.ok() || hopeless) {
    if (hopeless) engine::Log().warn("analytics: the collector refused a batch of {} (status {}); dropped", count, result.status);
    // Events dropped from the queue meanwhile are not counted twice: remove by sequence.
    while (!pending_.empty() && pending_.front().value("seq", uint64_t{0}) <= lastSeq) pending_.pop_front();
    if (pending_.size() >= config_.batchSize) SendBatch();
  }
}

std::vector<nlohmann::json> ReadEventLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> events;
  const FileRead read = ReadDataFile(file);
  if (!read.ok()) {
    if (read.problem != FileProblem::Missing) engine::Log().warn("analytics: {}; no events read", read.error);
    return events;
  }
  std::string_view rest = read.bytes;
  for (int number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // Without a final newline the line was the rest of the text, so rest is emptied to end the
    // loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty()) continue;
    auto record = ParseJson(line);
    if (!record || !record.value().is_object()) {
      // Only the final line is called torn; a torn line that later events follow is reported as
      // not an event.
      const bool last = rest.empty();
      engine::Log().warn("analytics: {} line {} is {}; skipped", file.string(), number,
                         last ? "torn (cut short)" : "not an event");
      continue;
    }
    events.push_back(std::move(record).value());
  }
  return events;
}

}  // namespace platform
