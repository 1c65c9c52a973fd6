// Where the battle's pieces land against each other on the window shapes we ship for: the
// lyric caption under every panel and the countdown, and high where notes rise, the notes clipped below the top bar, and
// the health bar's faces clear of the pause button at any health (the dialogue box's place is
// checked with the menus, which build it).
#include "HudLayeringFixture.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/sequences/SequenceTemplates.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"

namespace {

using namespace hudlayering;

// The caption has a canvas of its own while every panel lives on the HUD's canvas, so comparing
// the two canvases settles the order for all the panels at once.
TEST_F(HudLayeringTest, TheCaptionDrawsUnderEveryPanelAndTheCountdown) {
  engine::Templates& templates = engine::Engine::Get().templates();
  // The asset path leads nowhere on purpose: order and placement must hold without any asset
  // files.
  game::RegisterSequenceTemplates(templates, std::filesystem::path("no-such-assets"));
  engine::GameObject* caption = templates.Instantiate(game::kLyricCaptionTemplate, nullptr);
  ASSERT_NE(caption, nullptr);
  caption->SetActive(true);
  Step();
  const std::vector<ui::Canvas*> order = ui_.canvases();
  // Gives a canvas's index in drawing order, where a lower index is drawn earlier and so lies
  // underneath. A canvas not in the list gives the list's size.
  auto at = [&](const engine::GameObject& o) {
    const auto* c = o.GetComponent<ui::Canvas>();
    return std::find(order.begin(), order.end(), c) - order.begin();
  };
  // Both canvases must be in the list before they are compared: a missing HUD canvas would yield
  // the list's size and make the order check pass for nothing.
  ASSERT_LT(at(*caption), static_cast<long>(order.size()));
  ASSERT_LT(at(*canvas), static_cast<long>(order.size()));
  EXPECT_LT(at(*caption), at(*canvas)) << "the HUD canvas, with the panels and the countdown, draws over the caption";
  for (const auto& panel : {hud->gPauseScreen, hud->gReplayScreen, hud->gReplayAutoScreen, hud->gGameOver,
                            hud->gWeekClear, hud->gGameResult, hud->gStartGameCountDown}) {
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsChildOf(*canvas)) << panel->name() << " is drawn with the HUD";
  }
  // The caption's band stays out of the HUD's top bar and the information line on every shape.
  const engine::GameObject* strip = caption->Find("Strip");
  ASSERT_NE(strip, nullptr);
  for (Vec2 window : kWindows) {
    Resize(window);
    const Rect band = ScreenRectOf(*strip);
    // A band that was never laid out could slip through the overlap checks without proving
    // anything.
    EXPECT_GT(band.width, 0) << Name(window);
    for (const auto& piece : hud->listStartGame)
      EXPECT_FALSE(Overlap(band, ScreenRectOf(*piece))) << Name(window) << ": " << piece->name();
    EXPECT_FALSE(Overlap(band, ScreenRectOf(*hud->buttonPause))) << Name(window);
  }
}

// Notes that rise enter through the low part of the screen, so the caption moves to the top third;
// otherwise it stays in the bottom third. Screen y grows downwards: in a 960 high window the
// band's middle must be below 320 in value for rising notes and above 640 for falling ones.
TEST_F(HudLayeringTest, ACaptionGoesHighWhereTheNotesRiseThroughTheLowBand) {
  game::RegisterSequenceTemplates(engine::Engine::Get().templates(), std::filesystem::path("no-such-assets"));
  // A chart with a single lyric event, enough for the driver to set up the caption under the map.
  constexpr const char* kLyrics = R"({"song":{"events":[[1500,[["Lyric","","Hello there"]]]]}})";
  for (bool rising : {false, true}) {
    SCOPED_TRACE(rising ? "notes rising" : "notes falling");
    auto& map = scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = &map;
    gc->isNoteDownToUp = rising;
    // Confirms that the controller agrees about the direction before the caption is installed.
    ASSERT_EQ(gc->PlaysInTheLowBand(), rising);
    game::ChartEventDriver::Install(*gc, map, "", kLyrics, "test");
    engine::GameObject* caption = map.gameObject().Find(game::kLyricCaptionObject);
    ASSERT_NE(caption, nullptr);
    // Shown by hand so that it gets laid out without playing the song up to the event.
    caption->SetActive(true);
    const engine::GameObject* strip = caption->Find("Strip");
    const engine::GameObject* text = caption->Find("Text");
    ASSERT_TRUE(strip && text);
    for (Vec2 window : kWindows) {
      Resize(window);
      const Rect band = ScreenRectOf(*strip);
      ASSERT_GT(band.width, 0) << Name(window);
      const float middle = band.y + band.height / 2;
      if (rising)
        EXPECT_LT(middle, window.y / 3) << Name(window) << ": high, clear of the rising notes' way in";
      else
        EXPECT_GT(middle, window.y * 2 / 3) << Name(window) << ": low, under the falling notes' line";
      const Rect line = ScreenRectOf(*text);
      EXPECT_TRUE(line.x >= band.x && line.x + line.width <= band.x + band.width && line.y >= band.y &&
                  line.y + line.height <= band.y + band.height)
          << Name(window) << ": the line on its strip";
      for (const auto& piece : hud->listStartGame)
        EXPECT_FALSE(Overlap(band, ScreenRectOf(*piece))) << Name(window) << ": " << piece->name();
      EXPECT_FALSE(Overlap(band, ScreenRectOf(*hud->buttonPause))) << Name(window);
    }
    // The caption hangs under the map and goes with it; the Step lets the removal finish before
    // the next pass creates another map.
    engine::Destroy(&map.gameObject());
    Step();
  }
  gc->isNoteDownToUp = false;
}

// The clip is a window-wide rectangle that starts under the lowest part of the top bar and reaches
// the bottom edge. It must be set on a note's child renderers too, or long trails would run over
// the bar.
TEST_F(HudLayeringTest, NotesAreClippedBelowTheTopBar) {
  auto& note = scene().Create("Note", container);
  auto& head = note.AddComponent<engine::SpriteRenderer>();
  auto& trail = scene().Create("Trail", &note).AddComponent<engine::SpriteRenderer>();
  const engine::GameObject* timeBar = hud->listStartGame[1].get();
  for (Vec2 window : kWindows) {
    Resize(window);
    // Fatal checks, because the rectangle is dereferenced just below.
    ASSERT_TRUE(head.clipRect) << Name(window);
    ASSERT_TRUE(trail.clipRect) << Name(window) << ": the trails are clipped with their notes";
    const SDL_Rect clip = *head.clipRect;
    const Rect timeRect = ScreenRectOf(*timeBar), barRect = ScreenRectOf(bar->gameObject());
    // The time bar and the health bar may end at different heights, so the one reaching lower sets
    // the limit.
    const float barBottom = std::max(timeRect.y + timeRect.height, barRect.y + barRect.height);
    EXPECT_GE(clip.y, barBottom) << Name(window);
    for (const ui::Image* face : {bar->myIcon.get(), bar->opIcon.get()}) {
      const Rect f = face->rectTransform().screenRect();
      // The clip holds whole pixels while the face has fractions, hence the half pixel: a face
      // ending at 80.4 still accepts a clip starting at 80.
      EXPECT_GE(clip.y, f.y + f.height - 0.5f) << Name(window) << ": notes pass under the faces";
    }
    EXPECT_EQ(clip.x, 0);
    EXPECT_EQ(clip.w, static_cast<int>(window.x));
    EXPECT_EQ(clip.y + clip.h, static_cast<int>(window.y)) << "the field reaches the bottom of the window";
    EXPECT_LT(clip.y, window.y / 3) << Name(window) << ": the field keeps most of the window";
  }
  // With the HUD stepped aside (an intro), the notes are not clipped.
  for (const auto& piece : hud->listStartGame) piece->SetActive(false);
  // The clip is worked out as frames run, so one has to pass after the pieces are hidden.
  Step();
  EXPECT_FALSE(head.clipRect);
}

// The faces travel with the health value and can reach the pause button near one end of the bar.
// The correction shows up as an offset on the slider's handle, which must be exactly 0 at half
// health, where nothing is in the way.
TEST_F(HudLayeringTest, TheFacesKeepClearOfThePauseButtonAtAnyHealth) {
  bar->MAX_HEALTH = 100;
  for (ui::Image* face : {bar->myIcon.get(), bar->opIcon.get()}) face->SetEnabled(true);
  ui::RectTransform* handle = bar->iconSlider->handleRect.get();
  ASSERT_NE(handle, nullptr);
  const float healths[] = {1, 10, 50, 90, 100};
  for (Vec2 window : kWindows) {
    Resize(window);
    for (float health : healths) {
      bar->SetPlayerHealth(health);
      Step(60);  // the bar's tweens end
      const Rect pause = ScreenRectOf(*hud->buttonPause);
      for (const ui::Image* face : {bar->myIcon.get(), bar->opIcon.get()})
        EXPECT_FALSE(Overlap(face->rectTransform().screenRect(), pause))
            << Name(window) << " at health " << health << ": " << face->gameObject().name();
      if (health == 50) {
        EXPECT_EQ(handle->anchoredPosition().x, 0) << Name(window) << ": nothing in the way";
      }
    }
    // Where the faces are held back, they stop just short of the button, not far from it.
    bar->SetPlayerHealth(1);
    Step(60);
    const Rect mine = bar->myIcon->rectTransform().screenRect();
    const Rect pause = ScreenRectOf(*hud->buttonPause);
    // No offset means the faces were not held back, and then the gap says nothing. If they were, a
    // pause button at x 480 needs the face's right edge at 468 or beyond; the loop above has
    // already ruled out an overlap at this health.
    if (handle->anchoredPosition().x != 0) {
      EXPECT_LE(pause.x - (mine.x + mine.width), 12) << Name(window);
    }
  }
}

// The shift is the overlap plus the margin of 6, negative to the left. The faces span x 100 to 180
// and y 50 to 90, so an obstacle starting at 170 gives -(10 + 6) = -16, and one starting at 160
// gives -(20 + 6) = -26. Obstacles outside those rows or columns give 0.
TEST(FaceClearanceShiftTest, PushesAwayFromWhatSharesItsRows) {
  const Rect faces{100, 50, 80, 40};
  struct Case {
    std::vector<Rect> obstacles;
    float shift;
    const char* what;
  } cases[] = {
      {{}, 0, "nothing in the way"},
      {{{170, 40, 50, 50}}, -16, "a button on the right overlapping by 10: pushed left past it by the margin"},
      {{{90, 40, 20, 50}}, 16, "one on the left: pushed right"},
      {{{170, 100, 50, 50}}, 0, "below the faces: not in their rows"},
      {{{300, 40, 50, 50}}, 0, "far to the right"},
      {{{170, 40, 50, 50}, {160, 60, 10, 10}}, -26, "the farther push wins"},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(game::FaceClearanceShift(faces, c.obstacles, 6), c.shift) << c.what;
}

}  // namespace
