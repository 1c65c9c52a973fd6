/*
 * Answers HTTP requests on the loopback address from a table of routes, and offers ports that
 * refuse or stall a connection. A request is copied and recorded in seen_, then Serve looks up its
 * path and shapes the response by the reply's mode. mutex_ guards routes_, seen_ and stopping_,
 * and is released before a route's handler runs. Stop raises stopping_ and wakes the sleepers
 * first, because joining the thread waits for replies still in progress.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cassert>
#include <chrono>
#include <fcntl.h>

namespace testsupport {
namespace {

// Port 0 makes the kernel pick a free port, which getsockname then reads back. On failure the
// result is -1 and *port keeps its value; otherwise the caller owns the descriptor.
int BoundSocket(int* port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

std::string LoopbackRequest::header(const std::string& name) const {
  // HTTP header names ignore case, so the map's exact lookup would not do. A missing header reads
  // the same as an empty one.
  for (const auto& [k, v] : headers)
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  return {};
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    LoopbackRequest seen{req.method, req.path, req.target, req.body, {}};
    for (const auto& [k, v] : req.headers) seen.headers[k] = v;
    {
      // Recording comes before Serve, so a delayed or unrouted request shows in requests() too.
      // The lock must end here, since Serve takes the same non-recursive mutex.
      std::lock_guard lock(mutex_);
      seen_.push_back(seen);
    }
    Serve(seen, &res);
  };
  const std::string any = R"(/.*)";
  server_->Get(any, handle);
  server_->Post(any, handle);
  server_->Put(any, handle);
  server_->Delete(any, handle);
  server_->set_keep_alive_max_count(100);
  // Binding on the constructing thread makes port_ known before the listener thread starts, so
  // url() is valid once the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  assert(port_ > 0 && "cannot bind the loopback server");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
  {
    // Setting the flag under the mutex keeps a sleeper from missing the wake-up between testing
    // stopping_ and starting to wait.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Route(const std::string& path, LoopbackReply reply) {
  Route(path, Handler([reply](const LoopbackRequest&) { return reply; }));
}

void LoopbackServer::Route(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

bool LoopbackServer::Sleep(double seconds) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value, so the result is true when the whole time passed and
  // false when Stop cut it short.
  return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

void LoopbackServer::Serve(const LoopbackRequest& req, void* response) {
  auto& res = *static_cast<httplib::Response*>(response);
  // The handler is copied under the lock and called outside it, so a slow one holds up no other
  // request and may call Route() itself.
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    if (auto it = routes_.find(req.path); it != routes_.end()) handler = it->second;
  }
  if (!handler) {
    res.status = 404;
    res.set_content("{\"error\":\"no route\"}", "application/json");
    return;
  }
  const LoopbackReply reply = handler(req);
  if (reply.delaySeconds > 0 && !Sleep(reply.delaySeconds)) return;
  res.status = reply.status;
  for (const auto& [k, v] : reply.headers) res.set_header(k.c_str(), v);
  switch (reply.mode) {
    case LoopbackReply::Mode::Normal:
      res.set_content(reply.body, reply.contentType.c_str());
      break;
    case LoopbackReply::Mode::Trickle:
      // The provider runs after Serve has returned, so it owns its copy of the reply and its
      // counter. For "abc" it writes three bytes with a pause after each, and the fourth call ends
      // the body.
      res.set_chunked_content_provider(reply.contentType.c_str(),
          [this, reply, sent = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
            if (sent >= reply.body.size()) {
              sink.done();
              return true;
            }
            if (!sink.write(reply.body.data() + sent, 1)) return false;
            ++sent;
            return Sleep(reply.trickleSeconds);
          });
      break;
    case LoopbackReply::Mode::Endless:
      res.set_chunked_content_provider(reply.contentType.c_str(), [this](size_t, httplib::DataSink& sink) {
        static const std::string chunk(64 * 1024, 'x');
        {
          std::lock_guard lock(mutex_);
          if (stopping_) return false;
        }
        return sink.write(chunk.data(), chunk.size());
      });
      break;
    case LoopbackReply::Mode::DropMidBody:
      res.set_content_provider(reply.body.size(), reply.contentType.c_str(),
          [reply](size_t offset, size_t, httplib::DataSink& sink) {
            // A 10-byte body sends 5 bytes at offset 0, then fails at offset 5 with 10 announced.
            const std::size_t half = reply.body.size() / 2;
            if (offset >= half) return false;  // closes the connection
            return sink.write(reply.body.data() + offset, half - offset);
          });
      break;
  }
}

int ClosedLoopbackPort() {
  int port = 0;
  const int fd = BoundSocket(&port);
  if (fd >= 0) ::close(fd);
  return port;
}

BlackholeListener::BlackholeListener() {
  listener_ = BoundSocket(&port_);
  assert(listener_ >= 0);
  ::listen(listener_, 0);
  // Fill the accept queue so that the kernel drops further connection attempts.
  for (int i = 0; i < 3; ++i) {
    // Non-blocking, so that connect returns at once even when the queue is already full.
    const int c = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(c, F_SETFL, O_NONBLOCK);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers_.push_back(c);
  }
}

BlackholeListener::~BlackholeListener() {
  for (const int c : fillers_) ::close(c);
  if (listener_ >= 0) ::close(listener_);
}

std::string BlackholeListener::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
