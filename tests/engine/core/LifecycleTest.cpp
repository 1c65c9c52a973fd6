/*
 * Runs small scenes through whole frames and compares the exact list of lifecycle calls that
 * results. A recording component appends each call to a log it shares with the test, and its
 * Update can run a callback, which is how a case changes the scene in the middle of a frame. A
 * table covers creating, enabling, destroying and moving objects, with a fresh log and a replaced
 * scene between cases. The tests after it cover update order, Awake in templates and exceptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Log = std::vector<std::string>;

// Records every lifecycle step as "<name>:<Step>".
class Recorder : public engine::Component {
 public:
  // The log is shared: the engine outlives a test's locals and still calls OnDisable/OnDestroy.
  Recorder(const std::shared_ptr<Log>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (auto fn = onUpdate) fn();  // a copy: the callback may replace itself
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Run from Update after the step is noted, so its effects come after "<name>:Update" in the log.
  // Left empty, Update just notes itself.
  std::function<void()> onUpdate;

 private:
  void Note(const char* step) { log_->push_back(name_ + ":" + step); }
  std::shared_ptr<Log> log_;
  std::string name_;
};

class LifecycleTest : public testsupport::EngineTest {};

// One table row: run drives the scene and may write "--" to mark a point in time, and expected
// must match the whole log, so an extra call fails as much as a missing one.
struct LifecycleCase {
  const char* label;
  std::function<void(LifecycleTest&, const std::shared_ptr<Log>&)> run;
  Log expected;
};

TEST_F(LifecycleTest, OrderTable) {
  const std::vector<LifecycleCase> cases = {
      {"create active, one frame",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         t.scene().Create("a").AddComponent<Recorder>(log, "a");
         t.Step();
       },
       {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
      {"create inactive, then activate",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& go = t.scene().Create("a");
         // Deactivated before the component is added, so even Awake has to wait: nothing may
         // appear ahead of the "--".
         go.SetActive(false);
         go.AddComponent<Recorder>(log, "a");
         t.Step();
         log->push_back("--");
         go.SetActive(true);
         t.Step();
       },
       {"--", "a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
      {"disable and re-enable a component",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& r = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         t.Step();
         log->clear();
         r.SetEnabled(false);
         t.Step();
         // No step follows, so OnEnable has to come from this call itself. Awake and Start don't
         // run a second time.
         r.SetEnabled(true);
       },
       {"a:OnDisable", "a:OnEnable"}},
      {"destroy during another object's Update",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& a = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         auto& bObj = t.scene().Create("b");
         bObj.AddComponent<Recorder>(log, "b");
         t.Step();
         log->clear();
         a.onUpdate = [&] { engine::Destroy(&bObj); };
         t.Step();
       },
       // b is skipped once destroy is pending; its OnDisable/OnDestroy run at the end of the frame.
       {"a:Update", "a:LateUpdate", "b:OnDisable", "b:OnDestroy"}},
      // The steps skip a component whose object stopped being live in the same step, however
      // its object stopped: a parent deactivated, destroyed, or a move under an inactive one.
      {"deactivate a parent during another object's Update",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& a = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         auto& parent = t.scene().Create("p");
         t.scene().Create("c", &parent).AddComponent<Recorder>(log, "c");
         t.Step();
         log->clear();
         // Object a was created first and updates first, so c is switched off before its turn:
         // OnDisable comes at once, and c gets neither Update nor LateUpdate in this frame.
         a.onUpdate = [&] { parent.SetActive(false); };
         t.Step();
         log->push_back("--");
         // Switched back on before its turn, c gets OnEnable and still updates in the same frame,
         // without another Start.
         a.onUpdate = [&] { parent.SetActive(true); };
         t.Step();
       },
       {"a:Update", "c:OnDisable", "a:LateUpdate", "--", "a:Update", "c:OnEnable", "c:Update", "a:LateUpdate",
        "c:LateUpdate"}},
      {"destroy a parent during another object's Update",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& a = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         auto& parent = t.scene().Create("p");
         t.scene().Create("c", &parent).AddComponent<Recorder>(log, "c");
         t.Step();
         log->clear();
         // Unlike deactivating, destroying leaves OnDisable until after the LateUpdate pass, but c
         // already loses its Update and LateUpdate because its parent is pending.
         a.onUpdate = [&] { engine::Destroy(&parent); };
         t.Step();
       },
       {"a:Update", "a:LateUpdate", "c:OnDisable", "c:OnDestroy"}},
      {"move under an inactive object during another object's Update",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& a = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         auto& shelf = t.scene().Create("shelf");
         shelf.SetActive(false);
         auto& c = t.scene().Create("c");
         c.AddComponent<Recorder>(log, "c");
         t.Step();
         log->clear();
         // The new parent is inactive, so the move alone makes c inactive and OnDisable comes
         // during a's Update, as if c had been switched off.
         a.onUpdate = [&] { c.SetParent(&shelf, false); };
         t.Step();
       },
       {"a:Update", "c:OnDisable", "a:LateUpdate"}},
      {"a component added to an inactive object waits for it",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& parent = t.scene().Create("p");
         parent.SetActive(false);
         t.scene().Create("c", &parent).AddComponent<Recorder>(log, "c");
         t.Step();
         log->push_back("--");
         parent.SetActive(true);
         t.Step();
       },
       {"--", "c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}},
      {"add a component during Update: Start next frame, before its first Update",
       [](LifecycleTest& t, const std::shared_ptr<Log>& log) {
         auto& a = t.scene().Create("a").AddComponent<Recorder>(log, "a");
         t.Step();
         log->clear();
         a.onUpdate = [&] {
           // Clears itself so that the second frame doesn't create another c. Update runs a copy,
           // so the closure and its captures outlive this assignment.
           a.onUpdate = nullptr;
           t.scene().Create("c").AddComponent<Recorder>(log, "c");
         };
         t.Step();
         log->push_back("--");
         // Start calls come ahead of the Update pass: c:Start is expected before a:Update,
         // although a is the older object.
         t.Step();
       },
       {"a:Update", "c:Awake", "c:OnEnable", "a:LateUpdate", "--", "c:Start", "a:Update", "c:Update",
        "a:LateUpdate", "c:LateUpdate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto log = std::make_shared<Log>();
    c.run(*this, log);
    EXPECT_EQ(*log, c.expected);
    // Replaced after the comparison, so calls the old objects get on their way out can't reach the
    // list being checked, and the next case starts without them.
    world().ReplaceActiveScene("clean");
  }
}

TEST_F(LifecycleTest, UpdateOrderRunsControllersFirst) {
  auto log = std::make_shared<Log>();
  scene().Create("late").AddComponent<Recorder>(log, "late");
  // Created second but given a lower order than the default, so creation order alone would put it
  // last. The order holds for LateUpdate too.
  scene().Create("first").AddComponent<Recorder>(log, "first").SetUpdateOrder(-100);
  // Gets Awake, OnEnable and Start out of the way, leaving the second frame with updates only.
  Step();
  log->clear();
  Step();
  EXPECT_EQ(*log, (Log{"first:Update", "late:Update", "first:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeSeesSiblingsWhenBuiltAsTemplate) {
  struct Needs : engine::Component {
    bool sawSibling = false;
    void Awake() override { sawSibling = gameObject().GetComponent<Recorder>() != nullptr; }
  };
  auto log = std::make_shared<Log>();
  eng().templates().Register("pair", [&](engine::GameObject& go) {
    // Added before the Recorder on purpose: an Awake run straight from this call would find no
    // sibling, so Awake has to wait until the builder is done.
    go.AddComponent<Needs>();
    go.AddComponent<Recorder>(log, "r");
  });
  auto* go = eng().templates().Instantiate("pair", {1, 2, 0}, 0);
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->GetComponent<Needs>()->sawSibling);
  EXPECT_EQ(go->transform().position(), engine::Vec3(1, 2, 0));
  // An unknown template name gives null instead of an object.
  EXPECT_EQ(eng().templates().Instantiate("missing"), nullptr);
}

TEST_F(LifecycleTest, ThrowingCallbackIsContained) {
  struct Throws : engine::Component {
    int updates = 0;
    void Update() override {
      // Counted before the throw, so two updates show that a component that threw is still called
      // in the next frame.
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  auto& t = scene().Create("t").AddComponent<Throws>();
  auto log = std::make_shared<Log>();
  scene().Create("after").AddComponent<Recorder>(log, "after");
  Step(2);
  EXPECT_EQ(t.updates, 2);
  // This object updates after the throwing one; an exception that ended the whole pass would leave
  // its count at 0.
  EXPECT_EQ(std::count(log->begin(), log->end(), "after:Update"), 2);
}

}  // namespace
