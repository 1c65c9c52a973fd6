/*
 * Tests the song record and the catalogue it is read from: file names and speeds by difficulty,
 * what a copy keeps, unlock flags and tolerant JSON reading. The unlock flags go through the
 * installed preferences, so that test puts an in-memory store in place first. The last test reads
 * the generated catalogue and is skipped where that file is absent.
 */
#include <gtest/gtest.h>

#include "frame/views/Song.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/files/DataFolders.h"

namespace {

using game::DifficultMode;
using game::Song;

TEST(SongTest, AudioNamesAndSpeeds) {
  Song s;
  s.id = "neon";
  EXPECT_EQ(s.GetInstFileName(), "neon_Inst");
  EXPECT_EQ(s.GetVoicesFileName(), "neon_Voices");
  // Without vocals the song has a single audio file, so both names lose their suffix.
  s.hasVocal = false;
  EXPECT_EQ(s.GetInstFileName(), "neon");
  EXPECT_EQ(s.GetVoicesFileName(), "neon");
  s.fileId = "neon-file";
  EXPECT_EQ(s.GetAudioBaseName(), "neon-file");
  s.speedMultipleEasy = 0.8f;
  s.speedMultiple = 1.0f;
  s.speedMultipleHard = 1.3f;
  EXPECT_FLOAT_EQ(s.GetSpeedMultiple(DifficultMode::hard), 1.3f);
  EXPECT_FLOAT_EQ(s.GetSpeedMultiple(DifficultMode::easy), 0.8f);
  // A value outside the three difficulties falls back to the plain speedMultiple.
  EXPECT_FLOAT_EQ(s.GetSpeedMultiple(static_cast<DifficultMode>(9)), 1.0f);
  // Map names still come from the id, although fileId now names the audio.
  EXPECT_EQ(s.GetMapName(DifficultMode::normal), "neon");
  EXPECT_EQ(s.GetMapName(DifficultMode::hard), "neon-hard");
}

TEST(SongTest, CopyDropsUnlockTermsAndFullConstructorFolds) {
  // The full constructor fills the two plain-letter names itself, folding accented letters and Đ
  // to their base letters.
  Song free("s1", "", "Đường Tình", "Ca Sĩ", true, true, false, true);
  free.costAds = 0;
  EXPECT_EQ(free.songNameUnicode, "Duong Tinh");
  EXPECT_EQ(free.singerUnicode, "Ca Si");
  // The copy is not a field-by-field one: IsOnline turns from true to false and hasSongData from
  // false to true.
  const Song copy = Song::CopyOf(free);
  EXPECT_EQ(copy.id, "s1");
  EXPECT_FALSE(copy.IsOnline) << "a copied song is not free";
  EXPECT_TRUE(copy.hasSongData);
  EXPECT_TRUE(copy.songNameUnicode.empty());
  EXPECT_EQ(free.LogInfo(),
            "id :: s1 - fileID ::  - songName :: Đường Tình - singer :: Ca Sĩ - unlock :: True - isOnline :: True - hasSongData :: False");
}

TEST(SongTest, PreferenceFlags) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  Song s;
  s.id = "x";
  EXPECT_FALSE(s.IsNoteUpUnlocked());
  s.UnlockNoteUp();
  EXPECT_TRUE(s.IsNoteUpUnlocked());
  EXPECT_TRUE(s.IsSwapCharacterUnlocked({"x"})) << "on the default list without a stored key";
  EXPECT_FALSE(s.IsSwapCharacterUnlocked({}));
  // Unlocking stores a key, after which the default list passed in no longer matters.
  s.UnlockSwapCharacter();
  EXPECT_TRUE(s.IsSwapCharacterUnlocked({}));
}

TEST(SongDataTest, ReadsCatalogueAndSkipsBadEntries) {
  const auto json = nlohmann::json::parse(R"({"listSong": [
      {"id": "a", "songName": "A", "week": 2, "hasVocal": false, "isIncludeInBuild": false, "weekId": "week3"},
      7,
      {"id": "b", "week": "not a number"}],
    "listNewSongsID": ["b", 3]})");
  // The bare 7 is dropped as no object, while "b" stays despite its bad week. The 3 among the new
  // song ids is dropped as no string.
  const auto data = game::SongData::FromJson(json);
  ASSERT_EQ(data.listSong.size(), 2u);
  EXPECT_EQ(data.listSong[0]->week, 2);
  EXPECT_FALSE(data.listSong[0]->hasVocal);
  EXPECT_EQ(data.listSong[0]->weekId, "week3");
  EXPECT_EQ(data.listSong[1]->week, 1) << "a bad field keeps its default";
  EXPECT_EQ(data.listNewSongsID, std::vector<std::string>{"b"});
  EXPECT_FALSE(game::SongData::Load("/nonexistent/SongData.json").ok());
}

TEST(SongDataTest, GeneratedCatalogueLoads) {
  const auto file = platform::InstalledAssetsFolder() / "Data" / "SongData.json";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "content not generated in this build";
  auto data = game::SongData::Load(file);
  ASSERT_TRUE(data.ok()) << data.error();
  ASSERT_GE(data.value().listSong.size(), 12u);
  EXPECT_EQ(data.value().listSong.front()->id, Song::TutorialId);
}

}  // namespace
