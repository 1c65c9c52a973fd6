// The reward system of a scene: granting a list and showing its popups one after another,
// the queue rules, the popup's two forms, and the instance handle across scenes.
#include <gtest/gtest.h>

#include <array>

#include "RewardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/rewards/RewardPopupView.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::RewardData;
using game::RewardReceivedPopup;
using game::RewardSystem;
using game::RewardType;

// Each test gets its own in-memory preferences, a seeded random generator and one reward system.
// Give() hands the system a list of rewards and Close() presses the button on the card; both then
// step one frame, so the popup, queue and preferences can be checked straight after.
class RewardSystemTest : public testsupport::EngineTest {
 protected:
  RewardSystemTest() : system(&game::CreateRewardSystem()) {
    // Replaces the grant with one that draws from the test's sources and the fixture's own
    // generator. This has to come before the first Give(), which already grants through it.
    system->grant = game::RewardGrant(rewardtest::Sources(), &rng);
    Step();
  }
  // The handle is static and outlives the test. This body runs before the base class is torn down,
  // so the next test doesn't start with a handle to this test's system.
  ~RewardSystemTest() override { RewardSystem::ins = nullptr; }

  RewardReceivedPopup& Popup() { return *system->rewardReceivedPopup.get(); }
  std::string Text() { return Popup().rewardText->text(); }
  bool IconForm() { return Popup().container->activeSelf(); }
  /// Presses the card's close button.
  void Close() {
    // The ASSERT needs a void function and on failure leaves only Close(), not the test that
    // called it.
    engine::GameObject* close = Popup().gameObject().Find("Card/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::ui::Button>()->Press();
    Step();
  }
  void Give(std::initializer_list<RewardData> rewards) {
    // The named vector gives the span storage that lives through the call; an empty braced list
    // becomes an empty span.
    const std::vector<RewardData> list(rewards);
    system->HandleReceivedRewards(std::span<const RewardData>(list));
    Step();
  }
  // Setting specialRewardId picks one particular item, where a plain count leaves the choice to
  // the grant.
  static RewardData Named(RewardType type, const char* id) {
    RewardData r("r", type, 1);
    r.specialRewardId = id;
    return r;
  }

  // Members are built in this order, so the preferences are installed and the generator exists
  // before the constructor creates the system.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  engine::Random rng{5};
  RewardSystem* system;
};

TEST_F(RewardSystemTest, AHeroASkinAndABackgroundShowOneAfterAnotherAndAreSaved) {
  EXPECT_EQ(RewardSystem::ins.get(), system);
  EXPECT_FALSE(Popup().isOpen()) << "built closed";
  Give({RewardData("hero", RewardType::UNLOCK_CHARACTER_HERO, 1), Named(RewardType::UNLOCK_NOTE, "n1"),
        RewardData("map", RewardType::UNLOCK_BACKGROUND, 1)});
  EXPECT_EQ(prefs.saves(), 1) << "the unlock keys are saved once for the whole list";
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_EQ(prefs.GetInt("NOTE-UnlockCharactern1"), 1);
  EXPECT_EQ(prefs.GetInt("MAP-UnlockCharacters1"), 1);
  int heroes = 0;
  // Which hero is unlocked depends on the draw, so the three keys are added up: a total of 1 means
  // a single hero, whichever it was.
  for (const char* h : {"h1", "h2", "h3"}) heroes += prefs.GetInt(std::string("UnlockCharacter") + h);
  EXPECT_EQ(heroes, 1);

  // First the hero's picture, its height fitted to the picture (120 x 140).
  ASSERT_TRUE(Popup().isOpen());
  EXPECT_TRUE(IconForm());
  EXPECT_EQ(Text(), "");
  ASSERT_NE(Popup().rewardIcon->sprite, nullptr);
  const engine::Vec2 size = Popup().rewardIcon->rectTransform().size();
  // The width stays the reference: a card 240 wide would need a height of 240 * 140 / 120 = 280.
  EXPECT_NEAR(size.y, size.x * 140 / 120, 0.01f);
  // Three items were granted; the first has left the queue for the screen, so two still wait.
  EXPECT_EQ(system->queue().size(), 2u);

  Close();
  ASSERT_TRUE(Popup().isOpen()) << "the close shows the next";
  EXPECT_TRUE(IconForm());
  Close();
  ASSERT_TRUE(Popup().isOpen());
  EXPECT_FALSE(IconForm()) << "a background is told in words";
  EXPECT_EQ(Text(), "You are unlocked the background of song: Song One");
  Close();
  EXPECT_FALSE(Popup().isOpen()) << "closing the last shows nothing more";
  EXPECT_TRUE(system->queue().empty());
  Close();  // a close with nothing queued is harmless
  EXPECT_FALSE(Popup().isOpen());
}

TEST_F(RewardSystemTest, ANewListReplacesTheQueueAndAnEmptyOneKeepsIt) {
  Give({RewardData("heroes", RewardType::UNLOCK_CHARACTER_HERO, 3)});
  // Three heroes make three cards: one on screen and two waiting.
  ASSERT_EQ(system->queue().size(), 2u);
  Give({});
  EXPECT_EQ(system->queue().size(), 2u) << "an empty list changes nothing";
  EXPECT_TRUE(Popup().isOpen());

  Give({Named(RewardType::UNLOCK_BACKGROUND, "s1")});
  EXPECT_TRUE(system->queue().empty()) << "the older entries are dropped (their items stay unlocked)";
  // No Close() came between, so the new list's first card has taken the place of the hero card
  // that was open.
  EXPECT_EQ(Text(), "You are unlocked the background of song: Song One");
  for (const char* h : {"h1", "h2", "h3"}) EXPECT_EQ(prefs.GetInt(std::string("UnlockCharacter") + h), 1);

  // A non-empty list that unlocks nothing (every hero is unlocked now) also drops the queue.
  Give({RewardData("p", RewardType::UNLOCK_CHARACTER_PARTNER, 1), RewardData("o", RewardType::UNLOCK_CHARACTER_OP, 1)});
  // Two items give one card on screen and one waiting, so the next list has an entry to drop.
  ASSERT_EQ(system->queue().size(), 1u);
  Give({RewardData("heroes", RewardType::UNLOCK_CHARACTER_HERO, 2)});
  EXPECT_TRUE(system->queue().empty());
  EXPECT_TRUE(Popup().isOpen()) << "the card on screen stays until it is closed";
}

TEST_F(RewardSystemTest, WhileHeldTheCardsWaitAndOpenInTheFirstFrameAfter) {
  bool held = true;
  // The lambda reads the local by reference, so changing held later takes effect without setting
  // the callback again.
  system->holdPopups = [&held] { return held; };
  Give({RewardData("heroes", RewardType::UNLOCK_CHARACTER_HERO, 2)});
  EXPECT_EQ(prefs.GetInt("UnlockCharacterh1") + prefs.GetInt("UnlockCharacterh2") + prefs.GetInt("UnlockCharacterh3"), 2)
      << "granted all the same";
  EXPECT_FALSE(Popup().isOpen()) << "the screen's own panel stays readable";
  // Without a hold the first of the two would already have moved to the screen and left one here.
  EXPECT_EQ(system->queue().size(), 2u);
  Step(3);
  EXPECT_FALSE(Popup().isOpen());
  held = false;
  // One frame is enough: the system looks at the hold again by itself, with no new list or close
  // to prompt it.
  Step();
  EXPECT_TRUE(Popup().isOpen());
  EXPECT_EQ(system->queue().size(), 1u);
  Close();
  EXPECT_TRUE(Popup().isOpen()) << "the next card, as without a hold";
  Close();
  EXPECT_FALSE(Popup().isOpen());
}

TEST_F(RewardSystemTest, ItemsGrantedElsewhereAreQueuedAndKindsWithoutItemsShowNothing) {
  Give({RewardData("a", RewardType::UNLOCK_SONG_FREE_PLAY, 1), RewardData("b", RewardType::UNLOCK_SONG_RANDOM_MODE, 2)});
  EXPECT_FALSE(Popup().isOpen());
  // Nothing was written either: these kinds lead to no unlock keys at all.
  EXPECT_EQ(prefs.size(), 0u);

  // Takes the path of a caller that grants for itself: Resolve() picks the items, Apply() unlocks
  // them, and ShowGrantedRewards() is left with the showing.
  const game::RewardGrant grant(rewardtest::Sources(), &rng);
  const RewardData hero = Named(RewardType::UNLOCK_CHARACTER_HERO, "h3");
  const auto items = grant.Resolve(hero);
  ASSERT_TRUE(game::RewardGrant::Apply(items).ok());
  system->ShowGrantedRewards(items);
  EXPECT_TRUE(Popup().isOpen());
  EXPECT_TRUE(IconForm());
  // h3 is unlocked by now. Unnamed rewards pass over unlocked heroes, but one asked for by id
  // still gets its card.
  system->HandleReceivedReward(hero);
  EXPECT_TRUE(Popup().isOpen()) << "an unlocked named item is shown again";
}

TEST_F(RewardSystemTest, AMissingPictureShowsTheCardWithoutOneAndLogs) {
  testsupport::LogCapture log;
  // A null sprite still selects the icon form; only the icon's own object is switched off, so the
  // card can be closed as usual.
  Popup().ShowRewardPopup(engine::SpritePtr{});
  EXPECT_TRUE(Popup().isOpen());
  EXPECT_TRUE(IconForm());
  EXPECT_FALSE(Popup().rewardIcon->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("no picture"));
  Popup().ShowRewardPopup(rewardtest::Picture(10, 20));
  EXPECT_TRUE(Popup().rewardIcon->gameObject().activeSelf()) << "the next picture shows again";
}

TEST_F(RewardSystemTest, TheInstanceHandleFollowsTheSceneAndAPopupWithoutOneJustCloses) {
  Give({RewardData("heroes", RewardType::UNLOCK_CHARACTER_HERO, 3)});
  ASSERT_EQ(system->queue().size(), 2u);
  // Popup() goes through system, so the reference is taken while system still exists. After the
  // Destroy below, neither may be used in this test.
  RewardReceivedPopup& popup = Popup();
  engine::Destroy(system);  // the system alone goes; its popup stays up
  Step();
  EXPECT_EQ(RewardSystem::ins.get(), nullptr) << "cleared when its instance goes";
  ASSERT_TRUE(popup.isOpen());
  // Two cards were still queued, but the queue went with the system, so nothing follows this one.
  popup.Hide();
  EXPECT_FALSE(popup.isOpen()) << "with no instance the close only closes";

  RewardSystem& next = game::CreateRewardSystem();
  EXPECT_EQ(RewardSystem::ins.get(), &next) << "the next scene's instance replaces it";
  RewardSystem& later = game::CreateRewardSystem();
  // Here next is destroyed while ins already points to later. A system may clear the handle only
  // if it still points to itself, or the newer scene would lose its instance.
  engine::Destroy(&next.gameObject());
  Step();
  EXPECT_EQ(RewardSystem::ins.get(), &later) << "an older instance going does not clear a newer one";
}

}  // namespace
