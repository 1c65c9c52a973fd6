#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::CallbackList;
using engine::PersistentCall;

/// Writes down every message it gets with its argument as text; "Destroy" destroys the object
/// named by its text argument.
class Receiver : public engine::Component {
 public:
  bool OnMessage(std::string_view message, const std::any& arg) override {
    std::string text = std::string(message) + ":";
    if (!arg.has_value()) text += "none";
    else if (const int* i = std::any_cast<int>(&arg)) text += "int " + std::to_string(*i);
    else if (const float* f = std::any_cast<float>(&arg)) text += "float " + std::to_string(*f);
    else if (const std::string* s = std::any_cast<std::string>(&arg)) text += "text " + *s;
    else if (const auto* a = std::any_cast<engine::AssetName>(&arg)) text += "asset " + a->name;
    else if (auto* const* o = std::any_cast<engine::GameObject*>(&arg)) text += "object " + (*o ? (*o)->name() : "none");
    log->push_back(gameObject().name() + " " + text);
    if (message == "Act" && act) act();
    if (message == "Destroy")
      if (const std::string* s = std::any_cast<std::string>(&arg))
        if (engine::GameObject* victim = gameObject().scene().Find(*s)) engine::Destroy(victim);
    return true;
  }
  std::vector<std::string>* log = nullptr;
  std::function<void()> act;  // run on "Act"
};

class CallbackListTest : public testsupport::EngineTest {
 protected:
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent) {
    auto& o = scene().Create(name, parent);
    o.AddComponent<Receiver>().log = &log;
    return o;
  }
  std::vector<std::string> log;
};

TEST_F(CallbackListTest, EachArgumentKindReachesItsTarget) {
  auto& root = Make("Stage", nullptr);
  auto& crowd = Make("crowd", &root);
  Make("fan", &crowd);
  CallbackList list;
  list.root = &root;
  list.Add(PersistentCall{"", "Cheer", {}});
  list.Add(PersistentCall{"crowd", "Jump", 3});
  list.Add(PersistentCall{"crowd/fan", "Wave", 1.5f});
  list.Add(PersistentCall{"crowd", "Say", std::string("hey")});
  list.Add(PersistentCall{"crowd", "Look", engine::ObjectPath{"crowd/fan"}});
  list.Add(PersistentCall{"crowd", "Play", engine::AssetName{"Sounds/horn"}});
  list.push_back([this] { log.push_back("code"); });
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"Stage Cheer:none", "crowd Jump:int 3", "fan Wave:float 1.500000",
                                           "crowd Say:text hey", "crowd Look:object fan", "crowd Play:asset Sounds/horn",
                                           "code"}));
}

TEST_F(CallbackListTest, MissingTargetIsLoggedOnceAndSkipped) {
  auto& root = Make("Stage", nullptr);
  CallbackList list;
  list.root = &root;
  list.Add(PersistentCall{"nobody", "Jump", 1});
  list.Add(PersistentCall{"", "Cheer", {}});
  testsupport::LogCapture warnings;
  list.Invoke();
  const CallbackList copy = list;
  copy.Invoke();
  EXPECT_EQ(warnings.Count("nobody"), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Stage Cheer:none", "Stage Cheer:none"}));
}

TEST_F(CallbackListTest, ACallThatDestroysALaterTargetSkipsIt) {
  auto& root = Make("Stage", nullptr);
  Make("first", &root);
  Make("second", &root);
  CallbackList list;
  list.root = &root;
  list.Add(PersistentCall{"first", "Destroy", std::string("second")});
  list.Add(PersistentCall{"second", "Jump", 1});
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first Destroy:text second"}));

  // Once the root is gone the written calls do nothing; code callbacks still run.
  log.clear();
  list.push_back([this] { log.push_back("code"); });
  engine::Destroy(&root);
  Step();
  list.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"code"}));
}

// A list changed by one of its own calls (the written "Act", the first time it runs): the call
// that is running goes on with the list as it was when it began (nothing added runs, nothing
// dropped is skipped), the next call sees the change, and a copy taken before keeps what it
// had. The list lives on the heap so that a row can destroy it while it runs.
TEST_F(CallbackListTest, AChangeMadeWhileTheListRunsCountsFromTheNextCall) {
  using Holder = std::unique_ptr<CallbackList>;
  using Log = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(Holder&, Log&)> change;
    Log first;   // the call during which the change is made
    Log second;  // the next call
  };
  const Log whole{"Stage Act:none", "Stage Jump:int 1", "code"};
  const std::vector<Case> cases = {
      {"a code callback added", [](Holder& l, Log& log) { l->push_back([&log] { log.push_back("added"); }); },
       whole, {"Stage Act:none", "Stage Jump:int 1", "code", "added"}},
      {"a written call added", [](Holder& l, Log&) { l->Add(PersistentCall{"", "Wave", 2}); },
       whole, {"Stage Act:none", "Stage Jump:int 1", "Stage Wave:int 2", "code"}},
      {"every entry dropped", [](Holder& l, Log&) { *l = CallbackList{}; }, whole, {}},
      {"replaced by another list",
       [](Holder& l, Log& log) {
         CallbackList other;
         other.push_back([&log] { log.push_back("other"); });
         *l = other;
       },
       whole, {"other"}},
      {"the list destroyed", [](Holder& l, Log&) { l.reset(); }, whole, {}},
      {"called again inside itself", [](Holder& l, Log&) { l->Invoke(); },
       {"Stage Act:none", "Stage Act:none", "Stage Jump:int 1", "code", "Stage Jump:int 1", "code"}, whole},
  };
  auto& root = Make("Stage", nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holder list = std::make_unique<CallbackList>();
    list->root = &root;
    list->Add(PersistentCall{"", "Act", {}});
    list->Add(PersistentCall{"", "Jump", 1});
    list->push_back([this] { log.push_back("code"); });
    const CallbackList before = *list;
    bool changed = false;
    root.GetComponent<Receiver>()->act = [&] {
      if (changed) return;
      changed = true;
      c.change(list, log);
    };
    log.clear();
    list->Invoke();
    EXPECT_EQ(log, c.first);
    log.clear();
    if (list) list->Invoke();
    EXPECT_EQ(log, c.second);
    log.clear();
    before.Invoke();
    EXPECT_EQ(log, whole) << "the copy taken before";
  }
}

}  // namespace
