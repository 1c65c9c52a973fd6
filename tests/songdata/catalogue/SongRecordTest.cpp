// The song record: audio and map names, speeds, the two constructors, the unlock flags.
#include <gtest/gtest.h>

#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::DifficultMode;
using game::Song;

// A non-empty fileId replaces id as the base of the audio names. The suffixes _Inst and _Voices
// appear only with hasVocal; without it all three getters give the same name, so "neon-v2" without
// vocals is "neon-v2" three times.
TEST(SongRecordTest, AudioNames) {
  struct Case {
    std::string fileId;
    bool hasVocal;
    std::string base, inst, voices;
  };
  const Case cases[] = {
      {"", true, "neon", "neon_Inst", "neon_Voices"},
      {"", false, "neon", "neon", "neon"},
      {"neon-v2", true, "neon-v2", "neon-v2_Inst", "neon-v2_Voices"},
      {"neon-v2", false, "neon-v2", "neon-v2", "neon-v2"},
  };
  for (const Case& c : cases) {
    Song s;
    s.id = "neon";
    s.fileId = c.fileId;
    s.hasVocal = c.hasVocal;
    SCOPED_TRACE("fileId '" + c.fileId + "' vocal " + std::to_string(c.hasVocal));
    EXPECT_EQ(s.GetAudioBaseName(), c.base);
    EXPECT_EQ(s.GetInstFileName(), c.inst);
    EXPECT_EQ(s.GetVoicesFileName(), c.voices);
  }
}

// Difficulties 0, 1 and 2 pick the easy, plain and hard multiplier. A value outside that range,
// here 7 and -1, falls back to speedMultiple, so both give 1.1.
TEST(SongRecordTest, SpeedPerDifficulty) {
  Song s;
  s.speedMultipleEasy = 0.75f;
  s.speedMultiple = 1.1f;
  s.speedMultipleHard = 1.6f;
  const std::pair<int, float> cases[] = {{0, 0.75f}, {1, 1.1f}, {2, 1.6f}, {7, 1.1f}, {-1, 1.1f}};
  for (auto [value, expected] : cases)
    EXPECT_FLOAT_EQ(s.GetSpeedMultiple(static_cast<DifficultMode>(value)), expected) << "difficulty " << value;
}

TEST(SongRecordTest, CopyKeepsAuthoredFieldsAndDropsUnlockTerms) {
  Song src("neon", "neon-file", "Đèn Neon", "Ánh", true, true, false, false);
  src.speedMultipleEasy = 0.5f;
  src.speedMultipleHard = 2;
  src.week = 4;
  src.weekId = "week4";
  src.myCharacterIcon = "icons/hero";
  src.isDataSwap = true;
  src.isIncludeInBuild = false;
  src.isFreePlayOnly = true;
  src.hasNoteUpMode = false;
  src.startTime = 1.5f;
  src.endTime = 90;
  src.isConvertData = true;
  src.costAds = 0;  // an online song with no ad cost is free

  const Song c = Song::CopyOf(src);
  EXPECT_EQ(c.id, src.id);
  EXPECT_EQ(c.fileId, src.fileId);
  EXPECT_EQ(c.songName, src.songName);
  EXPECT_EQ(c.singer, src.singer);
  EXPECT_FLOAT_EQ(c.speedMultipleEasy, 0.5f);
  EXPECT_FLOAT_EQ(c.speedMultipleHard, 2);
  EXPECT_EQ(c.hasVocal, false);
  EXPECT_EQ(c.week, 4);
  EXPECT_EQ(c.weekId, "week4");
  EXPECT_EQ(c.myCharacterIcon, "icons/hero");
  EXPECT_TRUE(c.isDataSwap);
  // A new song has isIncludeInBuild true, so false here can only have come from the source.
  EXPECT_FALSE(c.isIncludeInBuild);
  EXPECT_TRUE(c.isFreePlayOnly);
  EXPECT_FALSE(c.hasNoteUpMode);
  EXPECT_FLOAT_EQ(c.startTime, 1.5f);
  EXPECT_FLOAT_EQ(c.endTime, 90);
  // Not copied: the unlock terms, the conversion flag and the folded names.
  EXPECT_FALSE(c.IsOnline) << "a free source gives a copy that is not free";
  EXPECT_EQ(c.costAds, 0);
  // The source was built with its unlock argument true, so false shows that the copy starts locked
  // again.
  EXPECT_FALSE(c.unlock);
  EXPECT_FALSE(c.isConvertData);
  EXPECT_TRUE(c.hasSongData) << "source had false; the copy has the default";
  // The display names are copied but their folded forms are not, although the full constructor
  // filled them in the source. Code that reads songNameUnicode or singerUnicode from a copy finds
  // empty text.
  EXPECT_TRUE(c.songNameUnicode.empty());
  EXPECT_TRUE(c.singerUnicode.empty());
}

// Folding has to do more than strip accents: "Đ" has no Unicode decomposition into D and a mark,
// so "Đức Anh" becomes "Duc Anh" only if that letter is mapped by itself.
TEST(SongRecordTest, FullConstructorFoldsNamesAndKeepsOtherDefaults) {
  const Song s("id1", "f1", "Mưa Rơi", "Đức Anh", true, false, false, false);
  EXPECT_EQ(s.songNameUnicode, "Mua Roi");
  EXPECT_EQ(s.singerUnicode, "Duc Anh");
  EXPECT_TRUE(s.unlock);
  EXPECT_FALSE(s.hasSongData);
  EXPECT_FALSE(s.hasVocal);
  // From here on the fields are not constructor arguments and must keep their defaults.
  EXPECT_EQ(s.week, 1);
  EXPECT_TRUE(s.isIncludeInBuild);
  EXPECT_TRUE(s.isSelectBackground);
  EXPECT_FLOAT_EQ(s.speedMultipleHard, 1);
}

// The swap character counts as unlocked when the song id is on the given list or when the stored
// key for that id is 1; either one is enough. The preferences are declared before the
// installation, so they are destroyed after it.
TEST(SongRecordTest, SwapCharacterUnlock) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  struct Case {
    const char* what;
    bool onDefaultList;
    int storedKey;  // -1: never written
    bool expected;
  };
  const Case cases[] = {
      {"default list, no key", true, -1, true},
      {"not listed, key 1", false, 1, true},
      {"not listed, key 0", false, 0, false},
      {"neither", false, -1, false},
  };
  for (const Case& c : cases) {
    Song s;
    // One preference store serves all the cases, so each id holds its case text to keep the keys
    // apart.
    s.id = std::string("song-") + c.what;
    // A key that was never written and a key holding 0 are separate cases, and both mean locked.
    if (c.storedKey >= 0) prefs.SetInt("IsUnlockChar2" + s.id, c.storedKey);
    const std::vector<std::string> list = c.onDefaultList ? std::vector<std::string>{"other", s.id} : std::vector<std::string>{"other"};
    EXPECT_EQ(s.IsSwapCharacterUnlocked(list), c.expected) << c.what;
    // Unlocking writes the key even for a song the list already opens, and it overwrites a stored
    // 0 with 1.
    s.UnlockSwapCharacter();
    EXPECT_TRUE(s.IsSwapCharacterUnlocked(list)) << c.what << ", after unlocking";
    EXPECT_EQ(prefs.GetInt("IsUnlockChar2" + s.id, 0), 1);
  }
}

// The key is "unlock-note_up-" followed by the id. The second id, "neon2", begins with the first,
// so a lookup by prefix would be caught here.
TEST(SongRecordTest, NoteUpUnlockKey) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  Song s;
  s.id = "neon";
  EXPECT_FALSE(s.IsNoteUpUnlocked());
  s.UnlockNoteUp();
  EXPECT_EQ(prefs.GetInt("unlock-note_up-neon", 0), 1);
  EXPECT_TRUE(s.IsNoteUpUnlocked());
  Song other;
  other.id = "neon2";
  EXPECT_FALSE(other.IsNoteUpUnlocked()) << "the flag belongs to one id";
}

TEST(SongRecordTest, LogInfoPrintsBooleansAsWords) {
  const Song s("a", "b", "C", "D", false, true, true, true);
  EXPECT_EQ(s.LogInfo(), "id :: a - fileID :: b - songName :: C - singer :: D - unlock :: False - isOnline :: True - hasSongData :: True");
}

// A level state that only carries the difficulty (the map name reads its suffix).
class DifficultyOnly final : public game::LevelController {
 public:
  // GetMapName without an argument follows the current level state, so the component puts itself
  // in ins. The base class's Awake is not called.
  void Awake() override { ins = engine::Handle<game::LevelController>(this); }
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

class SongMapNameTest : public testsupport::EngineTest {};

TEST_F(SongMapNameTest, FollowsTheLevelStateDifficulty) {
  Song s;
  s.id = "neon";
  // This must run before the component is created, since afterwards the name depends on its
  // difficulty.
  EXPECT_EQ(s.GetMapName(), "neon") << "no level state: the plain id";
  auto& level = scene().Create("level").AddComponent<DifficultyOnly>();
  const std::pair<DifficultMode, std::string> cases[] = {
      {DifficultMode::easy, "neon-easy"}, {DifficultMode::normal, "neon"}, {DifficultMode::hard, "neon-hard"}};
  for (const auto& [difficulty, name] : cases) {
    // The same component changes difficulty between rounds, so the name has to be worked out on
    // each call and not kept from the first one.
    level.gameDifficultMode = difficulty;
    EXPECT_EQ(s.GetMapName(), name);
    EXPECT_EQ(s.GetMapName(difficulty), name);
    // Cutting the four letters of "neon" leaves the suffix: "-easy", empty text for normal, and
    // "-hard".
    EXPECT_EQ(game::LevelController::GetDifficultyText(difficulty), name.substr(4));
  }
}

}  // namespace
