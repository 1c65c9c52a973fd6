/*
 * Queues activities and hands them to registered handlers once a frame, in LateUpdate. Handlers
 * are kept as registrations that do not own them: a component by handle, another object by weak
 * pointer, and Resolve turns either back into a usable pointer or null. An activity stays pending
 * until some handler accepts its type name or it expires. Dispatch works on copies of both lists,
 * because a handler may push, register or unregister while it is being called.
 */
#include "frame/views/GameActivityCenter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/text/Uuid.h"

namespace game {

// Handlers ------------------------------------------------------------------------------------

IGameActivityHandler::IGameActivityHandler() : id_(platform::NewUuid()) {}

bool IGameActivityHandler::CanHandle(const GameActivity& activity) const {
  const auto accepted = AcceptedActivities();
  return std::find(accepted.begin(), accepted.end(), activity.TypeName()) != accepted.end();
}

void GameActivityHandlerComponent::Start() {
  if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
}

void GameActivityHandlerComponent::OnDestroy() { Dispose(); }

// Uses Existing, which only reads existing_, so teardown does nothing when there is no bus. A
// second call finds no matching id, so an explicit Dispose before OnDestroy does no harm.
void GameActivityHandlerComponent::Dispose() {
  if (GameActivityCenter* bus = GameActivityCenter::Existing()) bus->Unregister(this);
}

// Bus -----------------------------------------------------------------------------------------

GameActivityCenter* GameActivityCenter::Existing() { return existing_.get(); }

void GameActivityCenter::Awake() {
  Singleton<GameActivityCenter>::Awake();
  if (!existing_) existing_ = this;
  SetUpdateOrder(kDispatchOrder);
}

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
  if (!activity) {
    engine::Log().warn("[ActivityCenter] an empty activity was pushed; ignored");
    return;
  }
  // Duplicates are judged by id among pending activities only, so the same id can be pushed again
  // once it has been dispatched.
  const bool pending = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const auto& a) { return a->Id() == activity->Id(); });
  if (pending) return;
  engine::Debug().debug("[ActivityCenter] push {} {}", activity->TypeName(), activity->Id());
  pending_.push_back(std::move(activity));
}

std::size_t GameActivityCenter::DropPending(std::span<const std::string_view> kinds) {
  const auto dropped = std::erase_if(pending_, [&](const std::shared_ptr<GameActivity>& a) {
    return std::find(kinds.begin(), kinds.end(), a->TypeName()) != kinds.end();
  });
  if (dropped) engine::Debug().debug("[ActivityCenter] dropped {} pending activities", dropped);
  return dropped;
}

bool GameActivityCenter::IsRegistered(const std::string& id) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Registration& r) { return r.id == id; });
}

// The first registration of an id wins; repeating one neither duplicates the handler nor changes
// its place in the dispatch order.
void GameActivityCenter::Add(Registration r) {
  if (!IsRegistered(r.id)) handlers_.push_back(std::move(r));
}

void GameActivityCenter::Register(IGameActivityHandler* handler) {
  if (!handler) {
    engine::Log().warn("[ActivityCenter] an empty handler was registered; ignored");
    return;
  }
  // This overload has only a raw pointer, so it needs a component, whose handle can tell later
  // that the object has gone.
  auto* component = dynamic_cast<engine::Component*>(handler);
  if (!component) {
    engine::Log().warn("[ActivityCenter] handler {} is not a component; register it by its shared pointer", handler->Id());
    return;
  }
  Add({handler->Id(), true, engine::Handle<engine::Component>(component), {}});
}

void GameActivityCenter::Register(const std::shared_ptr<IGameActivityHandler>& handler) {
  if (!handler) {
    engine::Log().warn("[ActivityCenter] an empty handler was registered; ignored");
    return;
  }
  Add({handler->Id(), false, {}, handler});
}

void GameActivityCenter::Unregister(const IGameActivityHandler* handler) {
  if (!handler) return;
  const std::string& id = handler->Id();
  std::erase_if(handlers_, [&](const Registration& r) { return r.id == id; });
}

std::vector<std::string> GameActivityCenter::registeredIds() const {
  std::vector<std::string> ids;
  ids.reserve(handlers_.size());
  for (const Registration& r : handlers_) ids.push_back(r.id);
  return ids;
}

// For a shared handler, `keep` receives the locked pointer, and the caller must hold it for as
// long as it uses the result. For a component `keep` stays empty.
IGameActivityHandler* GameActivityCenter::Resolve(const Registration& r, std::shared_ptr<IGameActivityHandler>& keep) {
  if (!r.isComponent) {
    keep = r.shared.lock();
    return keep.get();
  }
  engine::Component* c = r.component.get();
  if (!c || c->gameObject().destroyPending()) return nullptr;
  auto* handler = dynamic_cast<IGameActivityHandler*>(c);
  // A component destroyed on its own is no longer among its object's live components. Most
  // objects hold one handler: the first live one answers without building a list.
  const engine::GameObject& owner = c->gameObject();
  if (owner.GetComponent<IGameActivityHandler>() == handler) return handler;
  const auto live = owner.GetComponents<IGameActivityHandler>();
  return std::find(live.begin(), live.end(), handler) != live.end() ? handler : nullptr;
}

void GameActivityCenter::LateUpdate() {
  // With no handlers registered even expired activities wait here, since expiry is looked at only
  // during a dispatch.
  if (pending_.empty() || handlers_.empty()) return;
  // The snapshot's lists keep their room from frame to frame (main thread only, never
  // re-entered), so a dispatch allocates nothing once they have grown: registrations are
  // copied into slots that already hold a text of the same length.
  static std::vector<Registration> handlers;
  static std::vector<std::shared_ptr<GameActivity>> snapshot;
  static std::vector<const GameActivity*> taken;
  static std::vector<bool> gone;
  // Handlers freed without unregistering leave now; the live ones make the snapshot.
  std::size_t live = 0;
  for (const Registration& r : handlers_) {
    std::shared_ptr<IGameActivityHandler> keep;
    if (!Resolve(r, keep)) continue;
    if (live < handlers.size())
      handlers[live] = r;
    else
      handlers.push_back(r);
    ++live;
  }
  // Tests only whether the object still exists. A component awaiting destruction is left out of
  // the snapshot by Resolve but keeps its registration until its handle dies.
  std::erase_if(handlers_, [](const Registration& r) { return r.isComponent ? !r.component.alive() : r.shared.expired(); });
  if (live == 0) return;
  handlers.resize(live);

  // Activities pushed by a handler during this dispatch are not in the snapshot and wait for the
  // next LateUpdate.
  snapshot.assign(pending_.begin(), pending_.end());
  taken.clear();
  gone.assign(live, false);
  for (const auto& activity : snapshot) {
    const bool matched = std::any_of(handlers.begin(), handlers.end(), [&](const Registration& r) {
      std::shared_ptr<IGameActivityHandler> keep;
      IGameActivityHandler* h = Resolve(r, keep);
      return h && h->CanHandle(*activity);
    });
    // An expired activity without a taker still goes through Offer and is then removed. With A
    // unmatched and unexpired and B matched, B is offered and leaves while A stays pending.
    if (!matched && !activity->IsExpired()) continue;
    taken.push_back(activity.get());
    Offer(activity, handlers, gone);
  }
  // Matches by address, which is reliable because the snapshot still holds the activities; it must
  // therefore be cleared after this step. Activities pushed meanwhile are not in `taken` and
  // survive.
  std::erase_if(pending_, [&](const auto& a) { return std::find(taken.begin(), taken.end(), a.get()) != taken.end(); });
  // Nothing outlives the dispatch but the room: the activities go, shared handlers are not held.
  snapshot.clear();
  taken.clear();
  for (Registration& r : handlers) r.shared.reset();
}

// Offers the activity to each accepting handler in registration order; one taking it does not stop
// the rest. `gone` is shared by all activities of one dispatch, so a handler lost during the first
// is skipped for the later ones.
void GameActivityCenter::Offer(const std::shared_ptr<GameActivity>& activity, std::vector<Registration>& handlers,
                               std::vector<bool>& gone) {
  // The ids that took it, for the debug line only.
  static std::vector<std::string_view> tookIt;
  tookIt.clear();
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    if (gone[i]) continue;
    std::shared_ptr<IGameActivityHandler> keep;
    // Checked again before each call, as an earlier handler may have unregistered or destroyed
    // this one since the snapshot was made.
    IGameActivityHandler* h = IsRegistered(handlers[i].id) ? Resolve(handlers[i], keep) : nullptr;
    if (!h) {
      gone[i] = true;  // destroyed or unregistered by an earlier call
      continue;
    }
    if (!h->CanHandle(*activity)) continue;
    // An exception is logged and the loop goes on, so one failing handler does not keep the
    // activity from the others. The activity still counts as taken and is not offered again.
    try {
      h->Handle(activity);
      tookIt.push_back(handlers[i].id);
    } catch (const std::exception& e) {
      engine::Log().error("[ActivityCenter] handler {} failed on {} {}: {}", handlers[i].id, activity->TypeName(),
                          activity->Id(), e.what());
    } catch (...) {
      engine::Log().error("[ActivityCenter] handler {} failed on {} {}", handlers[i].id, activity->TypeName(),
                          activity->Id());
    }
  }
  engine::Debug().debug("[ActivityCenter] dispatched {} {} to [{}]", activity->TypeName(), activity->Id(),
                        fmt::join(tookIt, ", "));
}

}  // namespace game
