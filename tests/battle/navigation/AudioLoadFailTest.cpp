// A song whose audio cannot be played (no file, an empty file, a file that is not audio): the
// battle says so with the load-failure popup, names the file in the log, and its "Home" goes
// back to the song list without writing anything of the player's progress.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "NavigationFixture.h"
#include "battle/autoplay/BattleReport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/ui/popups/PopupViews.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
namespace names = game::scenes;

class AudioLoadFailTest : public navtest::NavigationTest {
 protected:
  AudioLoadFailTest() : folder(fs::temp_directory_path() / ("audio-fail-" + std::to_string(::getpid()))) {
    fs::create_directories(folder / "MusicData");
    popup = &game::CreateCommonPopup();
    game::AudioManager2::Instance();  // lives for the whole run in the game (stores its volumes once)
    auto& object = scene().Create("FilePlayer");
    filePlayer = &object.AddComponent<game::MusicPlayer>();
    filePlayer->dataFolder = folder;
    filePlayer->packagedFolder = folder;
    mc->musicPlayer = filePlayer;
    mc->SetCanStartGame(false);
    gc->gameState = game::GameController::GameState::PREPARING;
    level->gameMode = game::GameMode::FreePlay;
    Step();
  }
  ~AudioLoadFailTest() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  bool PopupOpen() const { return popup->container && popup->container->activeSelf(); }
  /// Steps until the popup opens. A file decodes on a worker thread, so the wait is bounded
  /// in real time, not in frames (a busy machine may need many frames).
  bool WaitForPopup() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!PopupOpen() && std::chrono::steady_clock::now() < giveUp) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return PopupOpen();
  }
  static game::SongPtr SongWithoutVoice(const std::string& id) {
    auto song = navtest::MakeSong(id, 1);
    song->hasVocal = false;
    return song;
  }

  fs::path folder;
  game::CommonPopup* popup = nullptr;
  game::MusicPlayer* filePlayer = nullptr;
};

TEST_F(AudioLoadFailTest, BrokenAudioShowsThePopupAndNamesTheFile) {
  struct Row {
    const char* what;
    bool write;
    std::string bytes;
  };
  const Row rows[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"not audio", true, "this is a text file, not a song\n"},
  };
  int round = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string id = "broken" + std::to_string(round++);
    const fs::path file = folder / "MusicData" / (id + ".mp3");
    if (r.write) std::ofstream(file, std::ios::binary) << r.bytes;
    gc->songID = id;
    popup->Hide();
    testsupport::LogCapture log;
    mc->LoadMusic(SongWithoutVoice(id));
    ASSERT_TRUE(WaitForPopup()) << "the player is told";
    EXPECT_EQ(popup->titleText->text(), "ERROR");
    EXPECT_TRUE(log.Contains("SongAudioLoadError"));
    EXPECT_TRUE(log.Contains("the audio of song '" + id + "' cannot be played"));
    EXPECT_TRUE(log.Contains(file.string())) << "the log names the file";
    EXPECT_EQ(gc->gameState, game::GameController::GameState::PREPARING) << "the battle never starts";
    EXPECT_EQ(BuildsOf(names::SCENE_LEVEL_SELECT), 0) << "the popup waits for the player";
  }
}

TEST_F(AudioLoadFailTest, HomeGoesBackToTheSongListWithNothingWritten) {
  std::ofstream(folder / "MusicData" / "noise.mp3", std::ios::binary) << "not audio";
  mc->LoadMusic(SongWithoutVoice("noise"));
  ASSERT_TRUE(WaitForPopup());
  ASSERT_TRUE(prefs.Save());
  const std::size_t keys = prefs.size();
  popup->OnClickButton1();  // "Home"
  EXPECT_EQ(Reached(), names::SCENE_LEVEL_SELECT);
  EXPECT_FALSE(prefs.hasUnsavedChanges()) << "nothing of the player's progress is written";
  EXPECT_EQ(prefs.size(), keys);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0);
}

TEST_F(AudioLoadFailTest, WithoutAPopupTheBattleGoesBackAtOnce) {
  engine::Engine::Get().world().Destroy(&popup->gameObject());
  Step();
  ASSERT_EQ(game::CommonPopup::ins.get(), nullptr);
  testsupport::LogCapture log;
  mc->LoadMusic(SongWithoutVoice("absent"));
  EXPECT_EQ(Reached(), names::SCENE_LEVEL_SELECT);
  EXPECT_TRUE(log.Contains((folder / "MusicData" / "absent.mp3").string()));
}

// Headless runs step a virtual clock as fast as the machine allows, so loading on worker
// threads can take many "seconds" of game time. Until the audio is in, the battle report's
// limit is real time, and it never fires while a decode still runs; a failed one is reported.
TEST_F(AudioLoadFailTest, TheBattleReportWaitsForTheAudioInRealTime) {
  auto& report = scene().Create("BattleReport").AddComponent<game::BattleReport>();
  report.controller = gc;
  std::vector<std::pair<std::string, bool>> lines;
  report.onReport = [&](const std::string& line, bool ok) { lines.emplace_back(line, ok); };
  const int grace = static_cast<int>(game::BattleReport::kGraceSeconds * 60);
  Step(grace + 120);
  EXPECT_TRUE(lines.empty()) << "game time alone never ends a load";
  filePlayer->song = SongWithoutVoice("slow");  // asked for, neither completed nor failed
  ASSERT_TRUE(filePlayer->IsLoadPending());
  report.loadGraceRealSeconds = 0;  // as if the real wait were long over
  Step(grace + 120);
  EXPECT_TRUE(lines.empty()) << "a decode still running is not a battle that never started";
  filePlayer->loadError = "MusicData/slow.mp3: not audio";
  Step();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].second);
  EXPECT_NE(lines[0].first.find("the song audio never loaded"), std::string::npos) << lines[0].first;
}

}  // namespace
