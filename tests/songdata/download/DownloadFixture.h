// A headless engine with an HTTP client polled every frame, a loopback server, a software
// renderer for textures and a temporary data folder that the save file (and so the
// downloads) use while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "frame/storage/BinarySaveFile.h"
#include "platform/files/TempFolder.h"
#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace downloadtest {

class DownloadTest : public testsupport::EngineTest {
 public:
  static constexpr int kWidth = 180, kHeight = 320;
  DownloadTest() : canvas_(kWidth, kHeight), rs_(canvas_.device()) {
    client_.AttachTo(eng());
    previousFolder_ = game::BinarySaveFile::Instance().folder();
    game::BinarySaveFile::Instance().SetFolder(data_.path());
  }
  ~DownloadTest() override { game::BinarySaveFile::Instance().SetFolder(previousFolder_); }

  /// Steps frames until `done` holds; false when it still does not after a generous guard
  /// (the loopback server answers within milliseconds).
  bool StepUntil(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      Step();
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step(2);  // routines resume on the frame after the request ends
    return true;
  }
  /// Lets any started request run to its end and the routines waiting on it finish.
  void Settle() {
    StepUntil([this] { return client_.activeCount() == 0; });
  }

  static std::string Png(int w, int h, engine::Rgba8 c) {
    const auto bytes = engine::Image(w, h, c).EncodePng();
    return std::string(bytes.begin(), bytes.end());
  }
  static testsupport::LoopbackReply Picture(const std::string& png) {
    testsupport::LoopbackReply r;
    r.body = png;
    r.contentType = "image/png";
    return r;
  }
  static testsupport::LoopbackReply Status(int status, std::string body = "<html>error</html>") {
    testsupport::LoopbackReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = "text/html";
    return r;
  }

  const std::filesystem::path& data() const { return data_.path(); }
  engine::RenderSystem& rs() { return rs_; }
  testsupport::LoopbackServer& server() { return server_; }
  platform::HttpClient& client() { return client_; }

 private:
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  // The server goes after the client: it would otherwise wait for the client's kept-alive
  // connections to time out.
  testsupport::LoopbackServer server_;
  platform::HttpClient client_;
  testsupport::TempFolder data_;
  std::filesystem::path previousFolder_;
};

}  // namespace downloadtest
