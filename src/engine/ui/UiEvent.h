// UiEvent<Args...>: the listener list of a widget (a button's onClick, a slider's
// onValueChanged). Listeners are added with AddListener and stay until RemoveListener or
// RemoveAllListeners, as screen code expects from widget events; Subscribe gives an RAII
// Connection instead, for listeners owned by a component. Invoking is safe while listeners
// add or remove others (changes apply from the next call). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine::ui {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  UiEvent() : state_(std::make_shared<State>()) {}
  // A widget's event belongs to the widget: copies start with no listeners.
  UiEvent(const UiEvent&) : state_(std::make_shared<State>()) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  /// Adds a listener; returns the id RemoveListener takes.
  ListenerId AddListener(Listener fn) {
    const ListenerId id = ++state_->nextId;
    state_->entries.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (auto& e : state_->entries)
      if (e.id == id) e.fn = nullptr;
  }
  void RemoveAllListeners() {
    for (auto& e : state_->entries) e.fn = nullptr;
  }
  /// Adds a listener that is removed when the returned Connection is dropped.
  [[nodiscard]] Connection Subscribe(Listener fn) {
    const ListenerId id = AddListener(std::move(fn));
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock())
        for (auto& e : s->entries)
          if (e.id == id) e.fn = nullptr;
    });
  }

  void Invoke(Args... args) {
    auto keep = state_;
    const std::size_t n = keep->entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!keep->entries[i].fn) continue;
      auto fn = keep->entries[i].fn;
      fn(args...);
    }
    std::erase_if(keep->entries, [](const Entry& e) { return !e.fn; });
  }

  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (auto& e : state_->entries) n += e.fn ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  struct State {
    std::vector<Entry> entries;
    ListenerId nextId = 0;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine::ui
