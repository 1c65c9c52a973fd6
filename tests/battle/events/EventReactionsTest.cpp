// The controller's reactions to fired chart events: zoom pulses, character animations and
// changes, lyric lines, scroll speed, and the two-player switch for touch-driven events.
#include <gtest/gtest.h>

#include <cmath>

#include "EventsFixture.h"
#include "battle/health/HealthBar.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "frame/ui/effects/TextAnimation.h"
#include "support/LogCapture.h"

namespace {

using eventstest::EventsTest;
using game::NoteEventType;

// The target scale is 1 + a - b / (b + 1). With 0.015 and 0.03 that is 1 + 0.015 - 0.0291 =
// 0.9859, so this pulse shrinks the map. A value that is empty or no number drops the event
// without a log line, while spaces and a plus sign are accepted.
TEST_F(EventsTest, ZoomPulseScalesTheMapOverOneBeatOrIsIgnored) {
  struct Case {
    const char* value1;
    const char* value2;
    float scale;  // the map's scale a beat later
    bool logged;
  };
  const Case cases[] = {
      {"0.015", "0.03", 1 + 0.015f - 0.03f / 1.03f, false},
      {"0.015", "", 1, false},
      {"", "0.03", 1, false},
      {"zoom", "0.03", 1, false},
      {"0.015", "-1", 1, true},  // value2 + 1 is 0: the zoom is not a number
      {" +0.2 ", "0", 1.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value1) + " / " + c.value2);
    map->transform().SetLocalScale({1, 1, 1});
    // A new capture for each case keeps the line logged for -1 out of the cases after it.
    testsupport::LogCapture log;
    for (const char* action : {"Add Camera Zoom", "Add_Map_Zoom"}) {
      gc->HandleEvent(Item(action, c.value1, c.value2));
      Step(15);  // a quarter beat short of the end: still on the way for a real zoom
      // Distances from 1 are compared, so the check holds for shrinking and growing alike: on the
      // way to 1.2 the map must be less than 0.2 away from 1.
      if (c.scale != 1) {
        EXPECT_LT(std::fabs(map->transform().localScale().x - 1), std::fabs(c.scale - 1));
      }
      Step(20);
      EXPECT_NEAR(map->transform().localScale().x, c.scale, 1e-4f) << action;
      EXPECT_TRUE(std::isfinite(map->transform().localScale().y));
      // The second action must start from 1 as well, since both checks measure from there.
      map->transform().SetLocalScale({1, 1, 1});
    }
    EXPECT_EQ(log.Contains("gives no usable zoom"), c.logged);
  }
}

// "pt", "partner" and "2" name the partner, whom the swap never touches. "0" and a text that is no
// number name the player's side, and "op", "1" and "5" the opponent's. The swap exchanges those
// two sides, so "0" moves from Rico to Vela.
TEST_F(EventsTest, PlayAnimationPicksItsTargetByTypeAndSwap) {
  struct Case {
    const char* type;
    bool swap;
    const char* target;  // object name of the character that plays "hey"
  };
  const Case cases[] = {
      {"pt", false, "Pippa"},  {"pt", true, "Pippa"},  {"partner", false, "Pippa"}, {"partner", true, "Pippa"},
      {"2", false, "Pippa"},   {"2", true, "Pippa"},   {"0", false, "Rico"},        {"0", true, "Vela"},
      {"xyz", false, "Rico"},  {"xyz", true, "Vela"},  {"op", false, "Vela"},       {"op", true, "Rico"},
      {"1", false, "Vela"},    {"1", true, "Rico"},    {"5", false, "Vela"},        {"5", true, "Rico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.swap ? " swapped" : ""));
    level->isSwapCharacter = c.swap;
    // All three go back to Idle first, so a "hey" left over from the previous case cannot pass for
    // a new one.
    for (game::Character* ch : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
      ch->animator->Play("Idle");
    // The animation comes first and the type second here. Change Character takes them the other
    // way round, with the type first and the name second.
    gc->HandleEvent(Item("Play Animation", "hey", c.type));
    // The two characters not meant are checked too, so an event that reaches more than its target
    // fails.
    for (game::Character* ch : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
      EXPECT_EQ(StateOf(ch), ch->gameObject().name() == c.target ? "hey" : "Idle") << ch->gameObject().name();
  }
}

TEST_F(EventsTest, PlayAnimationWithoutItsTargetWarns) {
  engine::Destroy(&map->partnerPlayer->gameObject());
  // The frame lets the destruction take effect before the event looks for the partner.
  Step();
  testsupport::LogCapture log;
  gc->HandleEvent(Item("Play Animation", "hey", "pt"));
  EXPECT_TRUE(log.Contains("Can not find character to play animation"));
  // A missing partner is not replaced by another character, so the opponent keeps its state.
  EXPECT_EQ(StateOf(map->opPlayer.get()), "Idle");
}

TEST_F(EventsTest, ChangeCharacterKeepsTheStageUnlessAListedCharacterIsFound) {
  // Listed stand-ins, hidden until brought in.
  game::Character& altOpponent = MakeCharacter("Volt", false);
  game::Character& altHero = MakeCharacter("Nova", false);
  game::Character& altPartner = MakeCharacter("Fizz", false);
  map->opPlayers = {&altOpponent};
  map->myPlayers = {&altHero};
  map->partnerPlayers = {&altPartner};
  // Half alpha differs from both fully shown and hidden, so it can be followed from one character
  // to the next.
  map->opPlayer->SetAlpha(0.5f);

  struct Case {
    const char* type;
    const char* name;
    bool swap;
    const char* myAfter;
    const char* opAfter;
    const char* partnerAfter;
  };
  // The cases run on one stage, so the one that really changes the opponent stands last. Volt is
  // listed for the opponent only, and " VOLT" shows that spaces and case do not matter. Type "9"
  // with "volt" therefore fails because that type does not lead to the opponent's list, unlike "5"
  // in Play Animation.
  const Case cases[] = {
      // The current name does nothing: raw for partner and opponent, normalised for the hero.
      {"op", "Vela", false, "Rico", "Vela", "Pippa"},
      {"pt", "Pippa", false, "Rico", "Vela", "Pippa"},
      {"0", " RICO ", false, "Rico", "Vela", "Pippa"},
      // A name no listed character has leaves everything as it is.
      {"op", "nobody", false, "Rico", "Vela", "Pippa"},
      {"9", "volt", false, "Rico", "Vela", "Pippa"},
      // Found: the new one comes in, the map is told.
      {"op", " VOLT", false, "Rico", "Volt", "Pippa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " -> " + c.name);
    level->isSwapCharacter = c.swap;
    gc->HandleEvent(Item("Change Character", c.type, c.name));
    EXPECT_EQ(map->myPlayer->gameObject().name(), c.myAfter);
    EXPECT_EQ(map->opPlayer->gameObject().name(), c.opAfter);
    EXPECT_EQ(map->partnerPlayer->gameObject().name(), c.partnerAfter);
  }
  game::Character* vela = nullptr;
  for (const auto& h : map->opPlayers)
    if (h && h->gameObject().name() == "Vela") vela = h.get();
  // The checks below dereference the pointer, so the test has to stop here if the list lacks her.
  ASSERT_NE(vela, nullptr) << "the replaced opponent joins the list, so it can come back";
  EXPECT_FLOAT_EQ(altOpponent.GetAlpha(), 0.5f) << "the new one takes the old one's alpha";
  EXPECT_TRUE(altOpponent.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(vela->GetAlpha(), 0);
  EXPECT_FALSE(vela->gameObject().activeSelf());

  // Her own alpha was set to 0 when she left. She can only be seen again because she takes over
  // Volt's 0.5.
  gc->HandleEvent(Item("Change Character", "op", "vela"));
  EXPECT_EQ(map->opPlayer.get(), vela) << "and back";
  EXPECT_TRUE(vela->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(vela->GetAlpha(), 0.5f);
}

// Type "0" still means the player, but under the swap both the slot and the list searched are the
// map's op ones. Rico in myPlayer must stay untouched.
TEST_F(EventsTest, ChangeCharacterSwapsTheSlotsWhenTheLevelSwapsCharacters) {
  game::Character& altHero = MakeCharacter("Nova", false);
  level->isSwapCharacter = true;
  // Swapped: the player slot is the map's opPlayer with opPlayers.
  map->opPlayers = {&altHero};
  gc->HandleEvent(Item("Change Character", "0", "nova"));
  EXPECT_EQ(map->opPlayer.get(), &altHero);
  EXPECT_EQ(map->myPlayer->gameObject().name(), "Rico");
  EXPECT_FALSE(map->opPlayers.empty());
}

TEST_F(EventsTest, ChangeCharacterJoinsTheBeatAndRedrawsTheHealthBar) {
  engine::GameObject& hud = scene().Create("Hud");
  engine::ui::MakeCanvas(hud);
  auto& bar = engine::ui::CreateRect(hud, "Bar").gameObject().AddComponent<game::HealthBar>();
  bar.myIcon = &engine::ui::CreatePanel(bar.gameObject(), "MyIcon");
  bar.opIcon = &engine::ui::CreatePanel(bar.gameObject(), "OpIcon");
  gc->healthBar = &bar;
  // The icon carries its character's name, so the bar can be asked whose icon it shows. The
  // characters already on stage get one too, since Vela leaves and comes back.
  auto withIcon = [](game::Character& c) -> game::Character& {
    c.icon = engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f}, 100, c.gameObject().name() + "-icon");
    c.gameObject().AddComponent<eventstest::BeatListener>();
    return c;
  };
  for (game::Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()}) withIcon(*c);
  map->opPlayers = {&withIcon(MakeCharacter("Volt", false))};
  map->myPlayers = {&withIcon(MakeCharacter("Nova", false))};
  map->partnerPlayers = {&withIcon(MakeCharacter("Fizz", false))};
  // The icons have to be set before this, because the bar takes its first pair from the characters
  // given here.
  bar.Reset({0, map->myPlayer, map->opPlayer}, 0);
  // A missing image or sprite gives an empty name, so it shows up as a failed comparison and not
  // as a crash.
  auto iconOf = [](const engine::Handle<engine::ui::Image>& image) {
    return image.get() && image.get()->sprite ? image.get()->sprite->name : std::string();
  };
  auto ticks = [&](const char* name) {
    // Entries whose object is gone are skipped.
    for (const auto& h : music->listTick)
      if (h && h->name() == name) return true;
    return false;
  };
  ASSERT_EQ(iconOf(bar.myIcon), "Rico-icon");
  ASSERT_EQ(iconOf(bar.opIcon), "Vela-icon");

  struct Case {
    const char* type;
    const char* name;
    const char* myIcon;
    const char* opIcon;
  };
  // Each case starts from the stage the one before it left, so Volt's icon must survive the
  // changes of hero and partner until Vela returns.
  const Case cases[] = {
      {"op", "volt", "Rico-icon", "Volt-icon"},
      {"0", "nova", "Nova-icon", "Volt-icon"},
      {"pt", "fizz", "Nova-icon", "Volt-icon"},  // the partner has no icon on the bar
      {"op", "vela", "Nova-icon", "Vela-icon"},  // and back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " -> " + c.name);
    gc->HandleEvent(Item("Change Character", c.type, c.name));
    EXPECT_EQ(iconOf(bar.myIcon), c.myIcon);
    EXPECT_EQ(iconOf(bar.opIcon), c.opIcon);
  }
  // For Fizz this is the only proof of the change, as the bar does not show him. Volt is expected
  // as well, although the last case replaced him: leaving the stage does not take a character off
  // the beat list.
  for (const char* name : {"Volt", "Nova", "Fizz", "Vela"}) EXPECT_TRUE(ticks(name)) << name << " takes the beat";
}

TEST_F(EventsTest, LyricFindsItsTextByPathThenAnywhereUnderTheMap) {
  // Created and attached before Captions, this one comes first under the map, while Top lies a
  // level deeper.
  auto& first = scene().Create("Bottom");
  first.SetParent(&map->gameObject(), false);
  auto& captions = scene().Create("Captions");
  captions.SetParent(&map->gameObject(), false);
  auto& top = scene().Create("Top");
  top.SetParent(&captions, false);
  // The fallback is the first one under the map, hidden ones included.
  first.AddComponent<game::TextAnimation>();
  first.SetActive(false);
  top.AddComponent<game::TextAnimation>();
  top.SetActive(false);

  // The first value is a path that starts below the map, and the second is the line to show.
  gc->HandleEvent(Item("Lyric", "Captions/Top", "la la"));
  EXPECT_TRUE(top.activeSelf());
  EXPECT_FALSE(first.activeSelf());
  // Hidden again, so that a text found active later was shown by the next event.
  top.SetActive(false);

  gc->HandleEvent(Item("Lyric", "Captions/Missing", "la"));
  EXPECT_TRUE(first.activeSelf()) << "a missing path falls back";
  first.SetActive(false);
  gc->HandleEvent(Item("Lyric", "", "la"));
  EXPECT_TRUE(first.activeSelf()) << "no path falls back";

  engine::Destroy(&first);
  // Top goes with its parent, which leaves no text under the map for the fallback to find.
  engine::Destroy(&captions);
  Step();
  testsupport::LogCapture log;
  gc->HandleEvent(Item("Lyric", "", "la"));
  EXPECT_TRUE(log.Contains("Can not find TextAnimation component InGameShowText"));
}

TEST_F(EventsTest, IgnoreEventTouchNoteTurnsOnlyTouchAndMissItemsOff) {
  auto& d = scene().Create("Events").AddComponent<game::Zorb::EventHandler>();
  Step();
  const NoteEventType types[] = {NoteEventType::GENERATE_NOTE, NoteEventType::TOUCHED_NOTE,
                                 NoteEventType::DATA_MUSIC_TRIGGER, NoteEventType::MISS_NOTE};
  for (NoteEventType t : types) {
    game::Zorb::NoteEventItem item;
    item.eventType = t;
    d.noteEvents.push_back(item);
  }
  // The items stay in the list at their places. Touch and miss items lose their type and get the
  // ignore flag, and the other two keep both as they were.
  gc->IgnoreEventTouchNote();
  const NoteEventType after[] = {NoteEventType::GENERATE_NOTE, NoteEventType::NONE, NoteEventType::DATA_MUSIC_TRIGGER,
                                 NoteEventType::NONE};
  const bool ignores[] = {false, true, false, true};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(d.noteEvents[i].eventType, after[i]) << "item " << i;
    EXPECT_EQ(d.noteEvents[i].ignoreGenerateNote, ignores[i]) << "item " << i;
  }
}

// With empty values the zoom is dropped and the lyric finds no text, and "Unknown" names no
// action, yet the callbacks must run for all of them.
TEST_F(EventsTest, EveryActionRunsTheItemsCallbacksFirst) {
  int calls = 0;
  for (const char* action : {"None", "Lyric", "Screen Shake", "Add Camera Zoom", "Unknown"}) {
    // A new item is made for each action, so each callback can add just one call and five actions
    // give five.
    auto item = Item(action, "", "");
    item.onTrigger.push_back([&] { ++calls; });
    gc->HandleEvent(item);
  }
  EXPECT_EQ(calls, 5);
}

}  // namespace
