// ImageDownloader against a loopback server and a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/core/Scene.h"
#include "songdata/download/DownloadFixture.h"
#include "songdata/download/ImageDownloader.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using downloadtest::DownloadTest;

/// Files of a folder, temporary ones of atomic writes included.
std::vector<std::string> Entries(const fs::path& folder) {
  // The walk is recursive, so stray subfolders are listed too. Its order is unspecified, which is
  // harmless as long as at most one entry is expected.
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.push_back(e.path().filename().string());
  return names;
}

class ImageDownloaderTest : public DownloadTest {
 protected:
  /// The five-argument download; the calls of onDone.
  std::vector<bool> DownloadReplacing(const std::string& url, const std::string& name, const std::string& kind) {
    // The callback shares ownership of the vector, so a call that comes after this function has
    // returned still writes to live memory.
    auto done = std::make_shared<std::vector<bool>>();
    ImageDownloader::download(url, name, kind, [done](bool ok) { done->push_back(ok); }, false);
    // Waiting for the requests to end is not enough, since the file is handled after the reply.
    // The second wait is for the first callback, and the three extra frames give a wrong second
    // call time to show up in the vector.
    Settle();
    StepUntil([&] { return !done->empty(); });
    Step(3);
    return *done;
  }
};

// Covers the form without a callback: it returns true once the download is accepted, and the
// result can be seen only in the folder and the log.
TEST_F(ImageDownloaderTest, ThreeArgumentFormWritesNewFilesOnly) {
  const std::string png = Png(3, 2, {255, 0, 0, 255});
  server().Route("/pic", Picture(png));
  server().Route("/data", testsupport::LoopbackReply{200, R"({"a": 1})"});

  testsupport::LogCapture log;
  ASSERT_TRUE(ImageDownloader::download(server().url("/pic"), "pic.png", "image"));
  ASSERT_TRUE(ImageDownloader::download(server().url("/data"), "song.json", "json"));
  Settle();
  auto stored = engine::Image::Load(data() / "pic.png");
  ASSERT_TRUE(stored.has_value());  // decoded and written again as PNG
  EXPECT_EQ(stored->width(), 3);
  EXPECT_EQ(stored->at(1, 1).r, 255);
  EXPECT_EQ(testsupport::Slurp(data() / "song.json"), R"({"a": 1})");
  EXPECT_TRUE(log.Contains("Downloaded finish" + (data() / "song.json").string()));
  EXPECT_TRUE(log.Contains("Downloading..."));

  // Different content from what the server sends, so an overwrite would show. The call still
  // returns true: an existing file is not a refusal.
  testsupport::Spit(data() / "song.json", "kept");
  ASSERT_TRUE(ImageDownloader::download(server().url("/data"), "song.json", "json"));
  Settle();
  EXPECT_EQ(testsupport::Slurp(data() / "song.json"), "kept");
  EXPECT_TRUE(log.Contains("File exists :: " + (data() / "song.json").string()));
}

TEST_F(ImageDownloaderTest, FiveArgumentFormReplacesAndReportsTrueOnce) {
  server().Route("/data", testsupport::LoopbackReply{200, "new"});
  testsupport::Spit(data() / "song.json", "old");
  testsupport::LogCapture log;
  // Comparing the whole vector checks the value and the number of calls together; a second true
  // would fail as well.
  EXPECT_EQ(DownloadReplacing(server().url("/data"), "song.json", "json"), std::vector<bool>{true});
  EXPECT_EQ(testsupport::Slurp(data() / "song.json"), "new");
  EXPECT_TRUE(log.Contains("URL :: " + server().url("/data")));
  EXPECT_TRUE(log.Contains("Download 100%, save image to disc ..."));
}

TEST_F(ImageDownloaderTest, FiveArgumentFormReportsEveryFailureOnceAndLeavesNoFile) {
  server().Route("/missing", Status(404));
  server().Route("/broken", Status(500));
  server().Route("/text", testsupport::LoopbackReply{200, "not a picture"});
  server().Route("/data", testsupport::LoopbackReply{200, "{}"});
  // This reply never finishes by itself, so the download can end only by hitting the size limit,
  // which must count as a failure.
  testsupport::LoopbackReply endless;
  endless.mode = testsupport::LoopbackReply::Mode::Endless;
  server().Route("/endless", endless);
  // A plain file takes the place of the folder that blocked/f.json needs, so the request succeeds
  // and the write fails.
  testsupport::Spit(data() / "blocked", "a file where a folder should be");
  const std::string closed = "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/x";
  struct Case {
    const char* name;
    std::string url;
    const char* file;
    const char* kind;
  };
  // The failures come from different stages: the status, the connection, decoding the picture, the
  // kind, writing the file and the size of the reply. The unknown kind and the blocked folder both
  // use a route that answers 200, so the server cannot be the cause.
  const Case cases[] = {
      {"404", server().url("/missing"), "a.png", "image"},
      {"500", server().url("/broken"), "b.json", "json"},
      {"closed port", closed, "c.png", "image"},
      {"non-image bytes", server().url("/text"), "d.png", "image"},
      {"unknown kind", server().url("/data"), "e.bin", "audio"},
      {"unwritable folder", server().url("/data"), "blocked/f.json", "json"},
      {"reply above the cap", server().url("/endless"), "g.json", "json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    EXPECT_EQ(DownloadReplacing(c.url, c.file, c.kind), std::vector<bool>{false});
    // Only the file placed by the test may remain. The folder is shared by all rows, so a partial
    // or temporary file left by one row also fails the rows after it.
    EXPECT_EQ(Entries(data()), std::vector<std::string>{"blocked"});
  }
}

// Bad names and bad addresses are turned down before any request is made, in both forms of
// download.
TEST_F(ImageDownloaderTest, RefusedNamesAndUrlsFetchNothing) {
  server().Route("/data", testsupport::LoopbackReply{200, "{}"});
  struct Case {
    std::string url;
    const char* name;
  };
  const Case cases[] = {
      {server().url("/data"), "../x"},          {server().url("/data"), "/etc/x"},
      {server().url("/data"), "a/../../b"},     {server().url("/data"), ""},
      {"file:///etc/passwd", "x.json"},         {"ftp://127.0.0.1/x", "x.json"},
      {"", "x.json"},                           {"http://", "x.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " -> " + c.name);
    testsupport::LogCapture log;
    int calls = 0, failures = 0;
    // The callback must run before download returns: the counts are checked below without stepping
    // a frame. The lambda counts calls and failures separately, so a call with true cannot pass
    // for a refusal.
    EXPECT_FALSE(ImageDownloader::download(c.url, c.name, "json", [&](bool ok) { ++calls, failures += !ok; }, false));
    EXPECT_FALSE(ImageDownloader::download(c.url, c.name, "json"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains("refused"));
  }
  // Lets a request started by mistake reach the server first; without this, the empty request list
  // would prove nothing.
  Settle();
  EXPECT_TRUE(server().requests().empty());
  EXPECT_TRUE(Entries(data()).empty());
  // The scheme is matched without regard to case. Only the address check runs here, so nothing is
  // fetched.
  for (const char* url : {"HTTPS://example.org/a.png", "http://127.0.0.1/x"}) EXPECT_TRUE(ImageDownloader::IsFetchableUrl(url));
}

TEST_F(ImageDownloaderTest, TextureFromUrlAlwaysCallsBack) {
  server().Route("/pic", Picture(Png(4, 4, {0, 255, 0, 255})));
  server().Route("/missing", Status(404));
  struct Case {
    std::string url;
    bool texture;
  };
  const Case cases[] = {{server().url("/pic"), true}, {server().url("/missing"), false}, {"ftp://x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // A failure is reported with a null texture, which looks the same as got never being set, so
    // the calls are counted too.
    int calls = 0;
    engine::TexturePtr got;
    ImageDownloader::LoadImgFromURL(c.url, [&](engine::TexturePtr t) {
      ++calls;
      got = std::move(t);
    });
    StepUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got != nullptr, c.texture);
  }
}

TEST_F(ImageDownloaderTest, StoredFilesBackAsTextSpriteAndPicture) {
  testsupport::Spit(data() / "blocked", "file");
  // The notes folder does not exist yet; writeText has to create it.
  EXPECT_TRUE(ImageDownloader::writeText("notes/a.json", "hello"));
  EXPECT_TRUE(ImageDownloader::isFileExist("notes/a.json"));
  EXPECT_EQ(ImageDownloader::loadText("notes/a.json"), "hello");
  {
    testsupport::LogCapture log;
    EXPECT_FALSE(ImageDownloader::writeText("blocked/a.json", "x"));
    EXPECT_TRUE(log.Contains("writeText"));
    EXPECT_FALSE(ImageDownloader::writeText("../a.json", "x"));
    // Looks beside the data folder, where the name would have led if it had been followed.
    EXPECT_FALSE(fs::exists(data().parent_path() / "a.json"));
  }
  {
    testsupport::LogCapture log;
    // A missing file gives an empty string, the same as an empty file would; the log line is what
    // tells the two apart.
    EXPECT_EQ(ImageDownloader::loadText("missing.json"), "");
    EXPECT_TRUE(log.Contains("loadText missing.json"));
  }
  testsupport::Spit(data() / "empty.png", "");
  {
    testsupport::LogCapture log;
    EXPECT_EQ(ImageDownloader::loadSprite("empty.png"), nullptr);
    EXPECT_FALSE(log.Contains("empty.png"));  // an empty file is no failure worth a line
  }
  testsupport::Spit(data() / "pic.png", Png(6, 2, {0, 0, 255, 255}));
  engine::SpritePtr sprite = ImageDownloader::loadSprite("pic.png");
  ASSERT_NE(sprite, nullptr);
  // The pivot is the middle of the picture, and the rect takes its width of 6 pixels from the
  // file.
  EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
  EXPECT_FLOAT_EQ(sprite->rect.width, 6);

  auto& raw = scene().Create("raw").AddComponent<engine::ui::RawImage>();
  testsupport::Spit(data() / "junk.png", "not a picture at all");
  EXPECT_FALSE(ImageDownloader::loadImage(raw, "/junk.png"));
  EXPECT_FALSE(ImageDownloader::loadImage(raw, "/missing.png"));
  EXPECT_FALSE(ImageDownloader::loadImage(raw, "/../x.png"));
  // Undecodable, missing and refused files all leave the target's texture untouched, here still
  // null.
  EXPECT_EQ(raw.texture, nullptr);
  EXPECT_TRUE(ImageDownloader::loadImage(raw, "/pic.png"));  // the caller gives the separator
  EXPECT_NE(raw.texture, nullptr);
}

}  // namespace
}  // namespace game
