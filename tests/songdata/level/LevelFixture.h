// A headless engine with in-memory preferences, tuning values restored after each test, and
// catalogues written as small JSON texts read by the game's own reader.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/catalogue/SongCatalogueReader.h"
#include "songdata/level/CatalogueLevelController.h"
#include "support/EngineFixture.h"

namespace leveltest {

/// One song of a test catalogue: id and authored week, the rest through `extra` keys.
struct S {
  std::string id;
  int week = 1;
  nlohmann::json extra = nlohmann::json::object();
};

// The fixed keys are written after `extra` is copied, so an "id", "week" or "singer" in `extra` is
// overwritten. The list starts as a JSON array, so no songs gives an empty array and not null.
inline game::SongData Catalogue(const std::vector<S>& songs, const nlohmann::json& eventData = nullptr) {
  nlohmann::json list = nlohmann::json::array();
  for (const S& s : songs) {
    nlohmann::json j = s.extra;
    j["id"] = s.id;
    j["week"] = s.week;
    j["singer"] = "singer of " + s.id;
    list.push_back(j);
  }
  return game::SongCatalogueReader::FromJson({{"listSong", list}, {"eventData", eventData}}, "test");
}

inline std::vector<std::string> Ids(const std::vector<game::SongPtr>& list) {
  std::vector<std::string> ids;
  for (const auto& s : list) ids.push_back(s->id);
  return ids;
}

inline std::vector<int> Weeks(const std::vector<game::SongPtr>& list) {
  std::vector<int> weeks;
  for (const auto& s : list) weeks.push_back(s->week);
  return weeks;
}

// The tuning values are statics shared by the whole test program. They are saved before a test's
// SetUp and written back in the destructor, so a test may change them freely.
class LevelTest : public testsupport::EngineTest {
 protected:
  LevelTest()
      : weekOrder_(game::GameConfig::weekOrder),
        maxWeek_(game::GameConfig::maxWeekShown),
        difficulty_(game::GameConfig::defaultDifficulty),
        unlockByStars_(game::GameConfig::unlockSongByStars) {}
  ~LevelTest() override {
    game::GameConfig::weekOrder = weekOrder_;
    game::GameConfig::maxWeekShown = maxWeek_;
    game::GameConfig::defaultDifficulty = difficulty_;
    game::GameConfig::unlockSongByStars = unlockByStars_;
    // Clearing the instance makes the next test's first Make start with a new controller instead
    // of reusing this one.
    game::LevelController::ins = nullptr;
  }

  // With a real controller already alive, this returns that one and keeps its main catalogue; only
  // a given event catalogue is taken over.
  game::LevelController& Make(game::SongData main, std::optional<game::SongData> event = std::nullopt) {
    return game::CatalogueLevelController::Create(std::move(main), std::move(event));
  }

  // Declared before installPrefs_, which refers to it: built first and destroyed last.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};

 private:
  int weekOrder_, maxWeek_, difficulty_, unlockByStars_;
};

}  // namespace leveltest
