#include "engine/core/CallbackList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
  GameObject* o = path.empty() ? &root : root.Find(path);
  return o && !o->destroyPending() ? o : nullptr;
}

/// The argument as the receiver gets it; an object path is resolved when the call runs.
std::any Prepared(const CallArgument& argument) {
  if (const auto* v = std::get_if<int>(&argument)) return *v;
  if (const auto* f = std::get_if<float>(&argument)) return *f;
  if (const auto* s = std::get_if<std::string>(&argument)) return *s;
  if (const auto* a = std::get_if<AssetName>(&argument)) return *a;
  return {};
}

}  // namespace

CallbackList::Entries& CallbackList::Writable() {
  if (!entries_) entries_ = std::make_shared<Entries>();
  else if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
  return *entries_;
}

void CallbackList::Add(PersistentCall call) {
  Entries& e = Writable();
  e.arguments.push_back(Prepared(call.argument));
  e.warned.push_back(false);
  e.calls.push_back(std::move(call));
}

void CallbackList::Add(std::function<void()> fn) { Writable().functions.push_back(std::move(fn)); }

const std::vector<PersistentCall>& CallbackList::calls() const {
  static const std::vector<PersistentCall> none;
  return entries_ ? entries_->calls : none;
}

void CallbackList::Invoke() const {
  if (!entries_) return;
  // Held for the whole call: a callback may change this list (which then copies its entries)
  // or destroy it, and nothing below reads `this` again.
  const std::shared_ptr<Entries> held = entries_;
  Entries& e = *held;
  const Handle<GameObject> from = root;
  for (std::size_t i = 0; i < e.calls.size(); ++i) {
    const PersistentCall& call = e.calls[i];
    GameObject* r = from.get();
    if (!r || r->destroyPending()) break;  // the template's object is gone: nothing to call
    GameObject* target = Resolve(*r, call.target);
    if (!target) {
      if (!e.warned[i]) {
        e.warned[i] = true;
        Log().warn("callback '{}': no object '{}' under '{}'; skipped", call.message, call.target, r->name());
      }
      continue;
    }
    if (const auto* p = std::get_if<ObjectPath>(&call.argument)) {
      const std::any object = Resolve(*r, p->path);  // a pointer: held in the any itself
      target->SendMessage(call.message, object);
    } else {
      target->SendMessage(call.message, e.arguments[i]);
    }
  }
  for (const auto& fn : e.functions)
    if (fn) fn();
}

}  // namespace engine
