// Shared pieces of the loader tests: a marker component that templates carry, scripted
// loaders, a host, and a pack folder writer for the pack store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/TemplateKinds.h"
#include "frame/config/GameConfig.h"
#include "platform/files/TempFolder.h"
#include "songdata/loaders/ObjectLoader.h"
#include "support/EngineFixture.h"

namespace loadertest {

// The text in from says which template or loader built the object, so a test can tell which source
// delivered.
struct Marker : engine::Component {
  std::string from;
};

/// A loader that does what it is told and notes that it ran.
class ScriptedLoader final : public game::IObjectLoader {
 public:
  // EndSilently finishes without calling Succeed or Fail, the case in which a chain has to notice
  // for itself that no outcome came.
  enum class Does { Succeed, Fail, EndSilently };
  ScriptedLoader(std::string name, Does does, std::vector<std::string>& ran, int waitFrames = 0)
      : name_(std::move(name)), does_(does), ran_(ran), waitFrames_(waitFrames) {}

  // The name is noted before the wait, so a load cut off while suspended still counts as having
  // run.
  engine::Routine LoadWith(game::LoadCallPtr call) override {
    ran_.push_back(name_);
    for (int i = 0; i < waitFrames_; ++i) co_await engine::NextFrame{};
    std::any step;
    if (does_ == Does::Succeed) {
      auto& object = engine::CreateObject(name_);
      object.AddComponent<Marker>().from = name_;
      step = call->Succeed(*object.GetComponent<Marker>());
    } else if (does_ == Does::Fail) {
      step = call->Fail(name_ + " failed");
    }
    // The step is what Succeed or Fail returned, handed on to whoever runs the routine.
    // EndSilently leaves it empty, and then nothing is yielded.
    if (step.has_value()) co_yield step;
  }

 private:
  std::string name_;
  Does does_;
  // Held by reference, so the list must outlive the loader.
  std::vector<std::string>& ran_;
  int waitFrames_;
};

/// Restores the pack switches the tests change.
struct PackSwitches {
  // Both values are read while the base fixture is being built, before a derived fixture's
  // constructor body changes a switch, so the destructor brings back the values from before the
  // test.
  int egabl = game::GameConfig::useAssetPackBundles;
  int gabdg = game::GameConfig::awaitAssetPackRequest;
  ~PackSwitches() {
    game::GameConfig::useAssetPackBundles = egabl;
    game::GameConfig::awaitAssetPackRequest = gabdg;
  }
};

class LoaderTest : public testsupport::EngineTest {
 protected:
  LoaderTest() : host_(scene().Create("host").AddComponent<engine::Component>()) {
    eng().templates().Register("Characters/rico", [](engine::GameObject& o) { o.AddComponent<Marker>().from = "resources"; });
    eng().templates().Register("Characters/bare", [](engine::GameObject&) {});
    // The description's "from" is copied into the returned function, which therefore does not
    // depend on the JSON object later. A description without it gives "pack".
    engine::TemplateKinds::Shared().Register("marker", [](const nlohmann::json& d, engine::AssetBundle&, std::string&) {
      return [from = d.value("from", std::string("pack"))](engine::GameObject& o) { o.AddComponent<Marker>().from = from; };
    });
  }

  /// A pack folder <store>/<name>/ holding a bundle with these (name, description) templates.
  void WritePack(const std::string& name, const std::vector<std::pair<std::string, std::string>>& templates) {
    const auto dir = store_ / name;
    std::filesystem::create_directories(dir);
    std::string list, files;
    int i = 0;
    for (const auto& [asset, description] : templates) {
      // Files are numbered in the order given, t0.json, t1.json, and the bundle lists them in that
      // order, which the tests for the first match rely on. Names are pasted into the JSON as they
      // are, so they must not contain quotes or backslashes.
      const std::string file = "t" + std::to_string(i++) + ".json";
      testsupport::Spit(dir / file, description);
      list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + asset + R"(", "file": ")" + file +
              R"(", "type": "template"})";
      // The manifest gives every file the size 100 whatever its real length, so a pack with two
      // templates adds up to 200.
      files += std::string(files.empty() ? "" : ",") + R"({"path": ")" + file + R"(", "size": 100})";
    }
    testsupport::Spit(dir / "bundle.json", R"({"name": ")" + name + R"(", "assets": [)" + list + "]}");
    testsupport::Spit(dir / "manifest.json", R"({"name": ")" + name + R"(", "files": [)" + files + "]}");
  }

  engine::Component& host_;
  testsupport::TempFolder temp_;
  // Built from temp_.path(), so it must stay declared after temp_.
  std::filesystem::path store_ = temp_.path() / "store";
  PackSwitches switches_;
};

}  // namespace loadertest
