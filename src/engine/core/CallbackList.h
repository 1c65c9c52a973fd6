// CallbackList: what a template wires to one of its events. Two kinds of entry:
//  - calls written in the template's data: a target object (a path from the template's root,
//    empty for the root itself), a message name and one argument (none, an int, a float, a
//    text, another object by its path from the root, or an asset by name). Invoke delivers
//    each through GameObject::SendMessage with the argument in the std::any (an object path
//    arrives as the GameObject*, resolved when the call runs; an asset as AssetName);
//  - plain callbacks added in code, run after the written calls.
//
// Every target is looked up when its call runs, so a callback that destroys a later target
// makes that call skip (an object being destroyed takes no message). A target that is not
// there is logged once per entry (shared by copies of one list) and skipped. Copies share
// their entries until one of them changes, so copying a list and invoking it cost no
// allocation. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;

/// An object argument: its path from the template's root (empty: the root).
struct ObjectPath {
  std::string path;
  bool operator==(const ObjectPath&) const = default;
};
/// An asset argument, handed to the receiver by name.
struct AssetName {
  std::string name;
  bool operator==(const AssetName&) const = default;
};

using CallArgument = std::variant<std::monostate, int, float, std::string, ObjectPath, AssetName>;

struct PersistentCall {
  std::string target;   // path from the root; empty: the root
  std::string message;  // sent with GameObject::SendMessage
  CallArgument argument{};
  bool operator==(const PersistentCall& o) const {
    return target == o.target && message == o.message && argument == o.argument;
  }
};

class CallbackList {
 public:
  /// The object that target paths start from; written calls do nothing while it is gone.
  Handle<GameObject> root;

  void Add(PersistentCall call);
  void Add(std::function<void()> fn);
  /// Adds a code callback (the form lists of plain callbacks used).
  void push_back(std::function<void()> fn) { Add(std::move(fn)); }
  bool empty() const { return !entries_ || (entries_->calls.empty() && entries_->functions.empty()); }
  std::size_t size() const { return entries_ ? entries_->calls.size() + entries_->functions.size() : 0; }
  /// The written calls, in order.
  const std::vector<PersistentCall>& calls() const;

  /// Runs the written calls in order, then the code callbacks, as the list was when the call
  /// began: what a callback adds runs from the next call on, what it drops still runs in this
  /// one, and a callback may change or destroy the list or its owner. Allocates nothing.
  void Invoke() const;

  /// Equal written calls and root (code callbacks cannot be compared).
  bool SameCalls(const CallbackList& o) const { return calls() == o.calls() && root == o.root; }

 private:
  // What the list holds, shared by its copies and by a running Invoke until one of them
  // changes: a change to a shared one works on a copy of its own.
  struct Entries {
    std::vector<PersistentCall> calls;
    std::vector<std::any> arguments;  // each call's argument as sent (objects resolve per call)
    std::vector<char> warned;         // the call's missing target was logged already
    std::vector<std::function<void()>> functions;
  };
  Entries& Writable();
  std::shared_ptr<Entries> entries_;
};

}  // namespace engine
