// A picture from a web address or a file onto a raw image: its texture and layout height, the
// fade overlay around the wait, and every way it can fail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/util/UiHelpers.h"
#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

class LoadImageRoutineTest : public testsupport::EngineTest {
 protected:
  // The order counts: the loading templates and the HTTP client are in place before a routine can
  // ask for them, and the canvas is created after the scene load has had its frame. The picture's
  // width of 300 is the number from which the expected layout height is worked out.
  LoadImageRoutineTest() : canvas_(64, 64), rs_(canvas_.device()), tweens_(eng()) {
    game::RegisterLoadingTemplates(eng().templates());
    http_.AttachTo(eng());
    eng().scenes().Register("Screen", [](engine::Scene&) {});
    eng().scenes().LoadScene("Screen");
    Step(1);
    engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    engine::ui::RectTransform& rt = engine::ui::CreateRect(canvas, "Picture");
    rt.Place({0.5f, 0.5f}, {300, 100});
    raw_ = &rt.gameObject().AddComponent<engine::ui::RawImage>();
    host_ = &canvas;
    // The process id in the name keeps test processes running side by side from deleting each
    // other's files.
    dir_ = fs::temp_directory_path() / ("load-image-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    png_ = Picture(30, 20).EncodePng();
  }
  ~LoadImageRoutineTest() override { fs::remove_all(dir_); }

  static engine::Image Picture(int w, int h) { return engine::Image(w, h, engine::Rgba8{200, 40, 90, 255}); }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  std::string PngBytes() const { return std::string(png_.begin(), png_.end()); }

  // Counters instead of flags, so that a callback called twice, or both callbacks called, shows up
  // in the checks.
  struct Outcome {
    int complete = 0, fail = 0;
    bool fadeSeen = false;
  };
  /// Runs the routine to its end (real waits for the loopback server, bounded).
  Outcome Run(const std::string& path, bool showLoading) {
    Outcome o;
    engine::Handle<engine::ui::RawImage> raw(raw_);
    // The canvas runs the routine, not the picture, so the routine does not depend on the object
    // it fills.
    auto& runner = *host_->GetComponent<engine::ui::RectTransform>();
    runner.StartRoutine(game::UiHelpers::LoadImageRoutine(
        raw, path, [&o] { ++o.complete; }, [&o] { ++o.fail; }, showLoading));
    o.fadeSeen = game::AlphaLoading::Existing() != nullptr;  // a file may be read at once
    // A routine that never calls back ends the loop after 5 s with both counters at zero, so the
    // test fails instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (o.complete + o.fail == 0 && std::chrono::steady_clock::now() < until) {
      Step(1);
      o.fadeSeen = o.fadeSeen || game::AlphaLoading::Existing() != nullptr;
      // The server answers in real time, not in engine frames; the short sleep gives it that time
      // instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The callback can come before the overlay has gone, so callers may check that it has ended
    // only after these frames.
    Step(40);  // the fade-out
    return o;
  }

  // Members are destroyed in reverse order: the render system, built on this canvas's device, goes
  // before the canvas.
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  engine::TweenManager tweens_;
  testsupport::LoopbackServer server_;  // outlives the client, which closes its connections first
  platform::HttpClient http_;
  engine::ui::RawImage* raw_ = nullptr;
  engine::GameObject* host_ = nullptr;
  fs::path dir_;
  // Encoded once; the server replies and the files on disk use the same bytes, so the cases differ
  // only in how the picture is reached.
  std::vector<uint8_t> png_;
};

TEST_F(LoadImageRoutineTest, PictureArrivesFromTheWebOrAFile) {
  server_.Route("/cover.png", LoopbackReply{.body = PngBytes(), .contentType = "image/png"});
  const std::string file = WriteFile("cover.png", PngBytes());
  struct Case {
    const char* name;
    std::string path;
    bool showLoading;
  };
  // The three cases share one raw image and its layout element. The middle one asks for no
  // overlay, so it also proves that none appears unasked.
  for (const Case& c : {Case{"web, with the fade", server_.url("/cover.png"), true},
                        Case{"file", file, false}, Case{"file address", "file://" + file, true}}) {
    SCOPED_TRACE(c.name);
    // Without this reset a texture left by the previous case would satisfy the checks below.
    raw_->texture = nullptr;
    const Outcome o = Run(c.path, c.showLoading);
    EXPECT_EQ(o.complete, 1);
    EXPECT_EQ(o.fail, 0);
    ASSERT_NE(raw_->texture, nullptr);
    EXPECT_EQ(raw_->texture->width(), 30);
    EXPECT_EQ(raw_->texture->height(), 20);
    auto* layout = raw_->gameObject().GetComponent<engine::ui::LayoutElement>();
    ASSERT_NE(layout, nullptr);
    // The width of 300 is kept and the height follows the picture's 30 by 20 shape: 300 / 30 * 20
    // = 200.
    EXPECT_FLOAT_EQ(layout->preferredHeight, 300.0f / 30 * 20);
    EXPECT_EQ(o.fadeSeen, c.showLoading);
    EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "the fade has ended";
  }
}

TEST_F(LoadImageRoutineTest, FailuresCallOnFailAndEndTheFade) {
  server_.Route("/missing.png", LoopbackReply{.status = 404, .body = "nope", .contentType = "text/plain"});
  // The content type claims a picture but the bytes are HTML, so the failure must come from
  // decoding, not from the header.
  server_.Route("/page.png", LoopbackReply{.body = "<html>not a picture</html>", .contentType = "image/png"});
  struct Case {
    const char* name;
    std::string path;
  };
  // Each case asks for the overlay, because every one of these ways out must also take it down
  // again; one that returned early would leave it over the screen.
  for (const Case& c : {Case{"404", server_.url("/missing.png")}, Case{"not a picture", server_.url("/page.png")},
                        Case{"file not a picture", WriteFile("notes.png", "hello")},
                        Case{"no such file", (dir_ / "absent.png").string()},
                        Case{"refused scheme", "http://example.com/cover.png"}}) {
    SCOPED_TRACE(c.name);
    raw_->texture = nullptr;
    const Outcome o = Run(c.path, true);
    EXPECT_EQ(o.fail, 1);
    EXPECT_EQ(o.complete, 0);
    EXPECT_EQ(raw_->texture, nullptr);
    EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "the fade has ended";
  }
}

TEST_F(LoadImageRoutineTest, RawImageGoneMeanwhileFails) {
  // The delay keeps the reply from arriving before the picture is destroyed below.
  server_.Route("/slow.png", LoopbackReply{.body = PngBytes(), .contentType = "image/png", .delaySeconds = 0.2});
  // The handle goes empty when the component is destroyed, which lets the routine notice it; a
  // plain pointer would dangle.
  engine::Handle<engine::ui::RawImage> raw(raw_);
  int complete = 0, fail = 0;
  host_->GetComponent<engine::ui::RectTransform>()->StartRoutine(game::UiHelpers::LoadImageRoutine(
      raw, server_.url("/slow.png"), [&] { ++complete; }, [&] { ++fail; }, false));
  // Destroyed after the routine has started and before the reply is handled. The canvas that runs
  // the routine stays alive, so the routine can still finish and report the failure.
  eng().world().Destroy(&raw_->gameObject());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (complete + fail == 0 && std::chrono::steady_clock::now() < until) {
    Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A vanished target counts as a failure and is reported once, so a caller waiting for either
  // callback is not left hanging.
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(complete, 0);
}

}  // namespace
