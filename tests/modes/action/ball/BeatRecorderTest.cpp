/*
 * Checks the beat recorder from start to saved file. After StartGenerateData, each OnBeat appends
 * the time since the start to listNotes, OnSpectrum turns bands into debug lines, and
 * FinishGenerateData saves the list under songID and returns whether that worked. Both tests save
 * into a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/storage/BinarySaveFile.h"
#include "modes/action/ball/devtools/DNBGenerateDataController.h"
#include "platform/files/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class BeatRecorderTest : public testsupport::EngineTest {};

TEST_F(BeatRecorderTest, BeatsAreTimedAndSavedUnderTheSongId) {
  testsupport::TempFolder folder;
  game::BinarySaveFile file(folder.path());
  auto& rec = scene().Create("rec").AddComponent<game::DNBGenerateDataController>();
  rec.saveFile = &file;
  rec.songID = "song-a";
  testsupport::LogCapture log;
  rec.StartGenerateData();  // no audio source: said, and nothing breaks
  EXPECT_TRUE(log.Contains("no audio source"));
  // Thirty frames are half a second, so the beats belong at 0.5 and 1.0 s; the tolerance of 0.02
  // is a little over one frame.
  Step(30);
  rec.OnBeat();
  Step(30);
  rec.OnBeat();
  rec.OnSpectrum({0.5f, 0.25f});
  ASSERT_EQ(rec.debugLines.size(), 2u);
  // The second band makes the second line: x is its index, 1, and the end's y its value, 0.25.
  EXPECT_FLOAT_EQ(rec.debugLines[1].first.x, 1);
  EXPECT_FLOAT_EQ(rec.debugLines[1].second.y, 0.25f);
  ASSERT_EQ(rec.listNotes.size(), 2u);
  EXPECT_NEAR(rec.listNotes[0], 0.5f, 0.02f);
  EXPECT_NEAR(rec.listNotes[1], 1.0f, 0.02f);
  EXPECT_TRUE(rec.FinishGenerateData());
  EXPECT_FALSE(rec.isPlaying);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "song-a.dat"));
  const auto saved = file.LoadObject("song-a");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_NEAR(std::stof((*saved)[1]), rec.listNotes[1], 1e-4f);
}

TEST_F(BeatRecorderTest, BadSongIdFailsWithoutWriting) {
  testsupport::TempFolder folder;
  game::BinarySaveFile file(folder.path());
  auto& rec = scene().Create("rec").AddComponent<game::DNBGenerateDataController>();
  rec.saveFile = &file;
  rec.songID = "../escape";
  rec.StartGenerateData();
  // One beat is recorded first, so the failure comes from the id and not from an empty list.
  rec.OnBeat();
  EXPECT_FALSE(rec.FinishGenerateData());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
