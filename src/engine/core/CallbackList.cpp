#include "engine/core/CallbackList.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
  GameObject* o = path.empty() ? &root : root.Find(path);
  return o && !o->destroyPending() ? o : nullptr;
}

}  // namespace

void CallbackList::Invoke() const {
  const std::vector<PersistentCall> written = calls;  // a call may change the list
  const auto functions = functions_;
  const auto warned = warned_;
  const Handle<GameObject> from = root;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const PersistentCall& call = written[i];
    GameObject* r = from.get();
    if (!r || r->destroyPending()) break;  // the template's object is gone: nothing to call
    GameObject* target = Resolve(*r, call.target);
    if (!target) {
      if (warned->size() <= i) warned->resize(i + 1, false);
      if (!(*warned)[i]) {
        (*warned)[i] = true;
        Log().warn("callback '{}': no object '{}' under '{}'; skipped", call.message, call.target, r->name());
      }
      continue;
    }
    std::any arg;
    if (const auto* v = std::get_if<int>(&call.argument)) arg = *v;
    else if (const auto* f = std::get_if<float>(&call.argument)) arg = *f;
    else if (const auto* s = std::get_if<std::string>(&call.argument)) arg = *s;
    else if (const auto* a = std::get_if<AssetName>(&call.argument)) arg = *a;
    else if (const auto* p = std::get_if<ObjectPath>(&call.argument)) arg = Resolve(*r, p->path);
    target->SendMessage(call.message, arg);
  }
  for (const auto& fn : functions)
    if (fn) fn();
}

}  // namespace engine
