// The word game's tray and the battle's lyric caption: the tray lies along the bottom, where
// the caption's low band is, so while a round is up the caption moves to its high band, and
// back once the tray hides, however the round ended.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../../battle/controller/LoopFixture.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/ui/RectTransform.h"
#include "modes/variants/wordgame/TextGameController.h"
#include "modes/variants/wordgame/TextGameOverlay.h"
#include "songdata/maps/MapData.h"

namespace {

constexpr const char* kLyricEvents = R"({"song":{"events":[[1500,[["Lyric","","Hello there"]]]]}})";

class TextGameCaptionTest : public looptest::LoopTest {
 protected:
  TextGameCaptionTest() {
    game::RegisterSequenceTemplates(eng().templates(), std::filesystem::temp_directory_path() / "no-assets-here");
    map_ = &scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = map_;
  }

  /// The caption's strip: 1 when it sits in the high band (anchored to the top), 0 when low.
  float CaptionBand() {
    engine::GameObject* caption = map_->gameObject().Find(game::kLyricCaptionObject);
    engine::GameObject* strip = caption ? caption->Find("Strip") : nullptr;
    return strip ? engine::ui::RectOf(*strip).anchorMin().y : -1;
  }

  game::MapData* map_ = nullptr;
};

TEST_F(TextGameCaptionTest, TheCaptionMovesHighWhileTheTrayIsUpAndBackAfter) {
  struct Case {
    const char* how;
    bool playsLow;  // the mode's notes run up from the bottom: its caption is high already
    void (*end)(game::TextGameController&);
  } cases[] = {
      {"closed", false, [](game::TextGameController& g) { g.Close(); }},
      {"out of time", false, [](game::TextGameController& g) { g.OnTimeUp(); }},
      {"playing low", true, [](game::TextGameController& g) { g.Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    gc->isNoteDownToUp = c.playsLow;
    if (engine::GameObject* old = map_->gameObject().Find(game::kLyricCaptionObject)) {
      world().Destroy(old);
      Step();
    }
    game::ChartEventDriver::Install(*gc, *map_, "", kLyricEvents, "test");
    const float band = c.playsLow ? 1.f : 0.f;
    ASSERT_EQ(CaptionBand(), band);

    engine::GameObject& root = scene().Create("WordGame");
    const nlohmann::json d{{"dataConfig", {{{"time", 8}, {"percent", 1}, {"listText", {"WAVE"}}}}}};
    game::TextGameController& word = game::BuildTextGameOverlay(root, d, "test", false);
    Step();
    word.Play(10);
    EXPECT_EQ(CaptionBand(), 1.f) << "the tray is up: the caption above it";
    c.end(word);
    EXPECT_EQ(CaptionBand(), 1.f) << "the ended round's word still shows";
    Step(static_cast<int>(game::TextGameController::kCloseHoldSeconds * 60) + 2);
    ASSERT_FALSE(word.panel()->activeSelf());
    EXPECT_EQ(CaptionBand(), band) << "the tray hid: the caption back in its band";
    world().Destroy(&root);
    Step();
  }
}

}  // namespace
