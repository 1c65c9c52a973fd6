// Event<Args...>: a list of listeners called in subscription order. Subscribe() returns a
// move-only Connection that unsubscribes when it goes out of scope, so a component that
// keeps its Connection as a member can never be called after it is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& o) noexcept : disconnect_(std::move(o.disconnect_)) { o.disconnect_ = nullptr; }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      disconnect_ = std::move(o.disconnect_);
      o.disconnect_ = nullptr;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (disconnect_) {
      auto d = std::move(disconnect_);
      disconnect_ = nullptr;
      d();
    }
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}

  /// Adds a listener; it stays until the returned Connection is dropped or disconnected.
  [[nodiscard]] Connection Subscribe(Listener fn) {
    const uint64_t id = ++state_->nextId;
    state_->listeners.push_back({id, std::move(fn)});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) {
        for (auto& l : s->listeners)
          if (l.id == id) l.fn = nullptr;  // removed lazily; safe while the event is firing
      }
    });
  }

  /// Calls every listener. Listeners added while firing run from the next call.
  void Invoke(Args... args) {
    auto keep = state_;
    const std::size_t n = keep->listeners.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (keep->listeners[i].fn) {
        auto fn = keep->listeners[i].fn;  // copy: the listener may unsubscribe itself
        fn(args...);
      }
    }
    std::erase_if(keep->listeners, [](const Entry& e) { return !e.fn; });
  }

  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (auto& l : state_->listeners) n += l.fn ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    Listener fn;
  };
  struct State {
    std::vector<Entry> listeners;
    uint64_t nextId = 0;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
