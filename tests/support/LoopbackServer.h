// A scripted HTTP server on a free port of 127.0.0.1 for tests of network code: each path
// answers with a chosen status, headers, body and misbehaviour (a delay before answering,
// a body trickled byte by byte, an endless body, a connection dropped halfway). Started by
// the constructor, stopped by Stop() or the destructor, which also cuts short any delay.
// Handlers run on the server's own threads; Route() and requests() may be called from the
// test at any time.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib { class Server; }

namespace testsupport {

struct LoopbackReply {
  enum class Mode {
    Normal,       // status, headers and body at once
    Trickle,      // the body one byte every trickleSeconds (chunked)
    Endless,      // 64 KiB chunks until the client goes away
    DropMidBody,  // announces the whole length, sends half, closes the connection
  };
  int status = 200;
  std::string body{};
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers{};
  /// Seconds of silence before anything is sent (the connection is open).
  double delaySeconds = 0;
  Mode mode = Mode::Normal;
  double trickleSeconds = 1;
};

struct LoopbackRequest {
  std::string method;
  std::string path;
  std::string target;  // path and query exactly as sent
  std::string body;
  std::map<std::string, std::string> headers;  // names as sent
  std::string header(const std::string& name) const;
};

class LoopbackServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  /// "http://127.0.0.1:<port>" + path.
  std::string url(const std::string& path) const;

  /// Every method on `path` gets `reply` (an unknown path gets 404).
  void Route(const std::string& path, LoopbackReply reply);
  void Route(const std::string& path, Handler handler);

  /// The requests received so far, in arrival order.
  std::vector<LoopbackRequest> requests() const;
  void Stop();

 private:
  void Serve(const LoopbackRequest& req, void* response);
  bool Sleep(double seconds);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Handler> routes_;
  std::vector<LoopbackRequest> seen_;
};

/// A port of 127.0.0.1 where nothing listens (connections are refused).
int ClosedLoopbackPort();

/// A listening socket on 127.0.0.1 that never accepts and whose queue is full, so new
/// connections are never completed (a connect timeout).
class BlackholeListener {
 public:
  BlackholeListener();
  ~BlackholeListener();
  BlackholeListener(const BlackholeListener&) = delete;
  BlackholeListener& operator=(const BlackholeListener&) = delete;
  int port() const { return port_; }
  std::string url(const std::string& path) const;

 private:
  int listener_ = -1;
  std::vector<int> fillers_;
  int port_ = 0;
};

}  // namespace testsupport
