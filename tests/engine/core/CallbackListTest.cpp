#include <gtest/gtest.h>

#include <any>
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
    if (message == "Destroy")
      if (const std::string* s = std::any_cast<std::string>(&arg))
        if (engine::GameObject* victim = gameObject().scene().Find(*s)) engine::Destroy(victim);
    return true;
  }
  std::vector<std::string>* log = nullptr;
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

}  // namespace
