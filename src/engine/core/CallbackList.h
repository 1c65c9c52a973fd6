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
// there is logged once per entry and skipped. Main thread only.
#pragma once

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
  std::vector<PersistentCall> calls;

  void Add(PersistentCall call) { calls.push_back(std::move(call)); }
  void Add(std::function<void()> fn) { functions_.push_back(std::move(fn)); }
  /// Adds a code callback (the form lists of plain callbacks used).
  void push_back(std::function<void()> fn) { Add(std::move(fn)); }
  bool empty() const { return calls.empty() && functions_.empty(); }
  std::size_t size() const { return calls.size() + functions_.size(); }

  /// Runs the written calls in order, then the code callbacks. Safe when a callback changes
  /// or destroys the list's owner: it runs from a copy.
  void Invoke() const;

  /// Equal written calls and root (code callbacks cannot be compared).
  bool SameCalls(const CallbackList& o) const { return calls == o.calls && root == o.root; }

 private:
  std::vector<std::function<void()>> functions_;
  // Entries whose missing target was logged already (shared by copies of one list).
  std::shared_ptr<std::vector<bool>> warned_ = std::make_shared<std::vector<bool>>();
};

}  // namespace engine
