// The rating text: combo digits, the full layout's rise and give-back, a restart while it
// runs, the combo switch, and the fallback layout's give-back with an opaque reuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effects/GlyphText.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/pool/ObjectPool.h"
#include "support/EngineFixture.h"

namespace {

using game::BonusState;
using game::ComboDigitAt;
using game::TextScoreBonusEffect;

// A short combo is padded on the left with zeros to three characters, so "5" is read as 005 and
// "42" as 042. An empty text and a plain "0" hide every slot instead of showing 000. A character
// that is no digit hides only its own slot, as the a in "4a" (read as 04a) does.
TEST(ComboDigits, ThreeSlotsPadShortTextsAndCutLongOnes) {
  struct Case {
    const char* combo;
    std::vector<int> slots;  // -1: hidden
  };
  const Case cases[] = {
      {"", {-1, -1, -1}},   {"0", {-1, -1, -1}},   {"5", {0, 0, 5}},     {"42", {0, 4, 2}},
      {"123", {1, 2, 3}},   {"1234", {1, 2, 3}},   {"07", {0, 0, 7}},    {"4a", {0, 4, -1}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.slots.size(); ++i)
      EXPECT_EQ(ComboDigitAt(c.combo, i), c.slots[i]) << "combo \"" << c.combo << "\" slot " << i;
  }
  // The function itself does not cut at three characters. "1234" shows as 123 only because slots 0
  // to 2 are the ones asked for.
  EXPECT_EQ(ComboDigitAt("1234", 3), 4) << "a fourth slot would show the fourth character";
  EXPECT_EQ(ComboDigitAt("5", 3), -1) << "past the padded text";
}

// Make builds the effect from art, so a test that changes a picture must do so before calling it.
// The options are read through a callback instead, each time the effect asks for them.
class RatingTextTest : public testsupport::EngineTest {
 protected:
  RatingTextTest() {
    // Each digit gets a sprite of its own, so comparing sprite pointers tells which digit a slot
    // shows.
    for (int d = 0; d < 10; ++d) art.digits.push_back(Picture());
    art.perfect = Picture();
    art.good = Picture();
    art.cool = Picture();
    art.bad = Picture();
  }
  static engine::SpritePtr Picture() { return engine::Sprite::Create(nullptr, {0, 0, 40, 40}); }

  TextScoreBonusEffect& Make(bool fallback = false) {
    engine::GameObject& o = scene().Create("RatingText");
    game::BuildRatingText(o, art);
    auto& text = *o.GetComponent<TextScoreBonusEffect>();
    text.showOptions = [this] { return options; };
    if (fallback) {
      // Without a container: the map's simple texts.
      text.container = {};
      // The label now hangs directly under the effect's root, so a parent it had in the full
      // layout has no say in it.
      text.mainText.get()->gameObject().SetParent(&o);
    }
    // The object is entered as in use before the effect knows the pool, so its give-back can be
    // seen as a change from in use to free.
    pool.AddInUse(o);
    text.SetObjectPool(&pool);
    return text;
  }
  static engine::GameObject& Slot(TextScoreBonusEffect& t, std::size_t i) { return t.numSprites[i].get()->gameObject(); }
  // Counts 60 frames to the second. The added half rounds to the nearest frame, so a product just
  // under a whole number does not lose one: 0.45 s gives 27 frames.
  void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

  game::RatingArt art;
  game::RatingTextOptions options;
  game::ObjectPool pool;
};

TEST_F(RatingTextTest, FullLayoutShowsRatingDigitsAndTimingThenComesBack) {
  TextScoreBonusEffect& t = Make();
  engine::GameObject& good = *t.gTextGood.get();
  const float startY = good.transform().localPosition().y;
  t.PlayEffectByState(BonusState::GOOD, "42", "12.34ms", 121);
  Step(1);
  EXPECT_TRUE(t.container.get()->activeSelf());
  EXPECT_TRUE(good.activeSelf());
  EXPECT_FALSE(t.gTextPerfect.get()->activeSelf());
  EXPECT_EQ(good.GetComponent<engine::SpriteRenderer>()->sortingOrder, 121);
  EXPECT_EQ(t.mainText.get()->text(), "12.34ms");
  // "42" is padded to 042, so the first slot shows a zero.
  const int expected[] = {0, 4, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Slot(t, i).activeSelf());
    EXPECT_EQ(t.numSprites[i].get()->sprite, art.digits[static_cast<std::size_t>(expected[i])]) << "slot " << i;
    EXPECT_EQ(t.numSprites[i].get()->sortingOrder, 121);
  }
  // Together with the single step above, the three waits reach frames 25, 52 and 64, the last one
  // just past the one-second end at frame 60.
  Seconds(0.4);
  EXPECT_GT(good.transform().localPosition().y, startY + 0.1f) << "rising";
  EXPECT_TRUE(pool.IsInUse(t.gameObject()));
  Seconds(0.45);
  EXPECT_TRUE(pool.IsInUse(t.gameObject())) << "the fades last 0.5 s after the rise";
  Seconds(0.2);
  EXPECT_TRUE(pool.IsFree(t.gameObject())) << "given back when the sequence ends (1 s)";
  EXPECT_FALSE(t.container.get()->activeSelf());
  // Height and alpha are put back at the end. Otherwise the next use of the pooled object would
  // start higher up and transparent.
  EXPECT_FLOAT_EQ(good.transform().localPosition().y, startY);
  EXPECT_FLOAT_EQ(good.GetComponent<engine::SpriteRenderer>()->alpha(), 1);
  EXPECT_FLOAT_EQ(t.numSprites[0].get()->alpha(), 1);
  EXPECT_FLOAT_EQ(t.mainText.get()->color.a, 1);
}

TEST_F(RatingTextTest, EmptyComboHidesEveryDigit) {
  TextScoreBonusEffect& t = Make();
  // Both texts are played on one object with no frame between, so the slots must be hidden within
  // the call itself.
  for (const char* combo : {"", "0"}) {
    t.PlayEffectByState(BonusState::PERFECT, combo, "", 130);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Slot(t, i).activeSelf()) << "combo \"" << combo << "\"";
  }
}

TEST_F(RatingTextTest, SecondPlayWhileRunningRestartsFromWhereItIs) {
  TextScoreBonusEffect& t = Make();
  engine::GameObject& perfect = *t.gTextPerfect.get();
  const float startY = perfect.transform().localPosition().y;
  t.PlayEffectByState(BonusState::PERFECT, "1", "1ms", 121);
  Seconds(0.5);
  const float midY = perfect.transform().localPosition().y;
  ASSERT_GT(midY, startY);
  t.PlayEffectByState(BonusState::PERFECT, "2", "2ms", 122);
  // This is frame 60 since the first play, where the first run would have ended, but only frame 30
  // of the second.
  Seconds(0.5);
  EXPECT_TRUE(pool.IsInUse(t.gameObject())) << "the first run's end no longer counts";
  Seconds(0.6);
  EXPECT_TRUE(pool.IsFree(t.gameObject()));
  // The restart takes the height of that moment as its start, so the give-back returns the text to
  // midY and not to startY.
  EXPECT_FLOAT_EQ(perfect.transform().localPosition().y, midY) << "heights are taken anew at the restart";
}

TEST_F(RatingTextTest, ComboOptionOffLaysDigitsOutButHidesTheirHolder) {
  options.combo = false;
  TextScoreBonusEffect& t = Make();
  t.PlayEffectByState(BonusState::COOL, "7", "", 121);
  EXPECT_FALSE(t.comboContainer.get()->activeSelf());
  // activeSelf is the slot's own flag. It stays true under a holder that is off, which shows that
  // the option touches the holder alone.
  EXPECT_TRUE(Slot(t, 2).activeSelf());
  EXPECT_EQ(t.numSprites[2].get()->sprite, art.digits[7]);
  EXPECT_TRUE(t.ratingContainer.get()->activeSelf());
}

TEST_F(RatingTextTest, DigitWithoutPictureHidesItsSlot) {
  // Only the middle slot of 042 needs this picture, so its neighbours must stay visible.
  art.digits[4] = nullptr;
  TextScoreBonusEffect& t = Make();
  t.PlayEffectByState(BonusState::BAD, "42", "", 121);
  EXPECT_TRUE(Slot(t, 0).activeSelf());
  EXPECT_FALSE(Slot(t, 1).activeSelf());
  EXPECT_TRUE(Slot(t, 2).activeSelf());
}

TEST_F(RatingTextTest, FallbackLayoutGivesItselfBackAndReusesOpaque) {
  TextScoreBonusEffect& t = Make(/*fallback=*/true);
  t.colorEffectGood = engine::Color{0.2f, 0.9f, 0.4f, 1};
  t.PlayEffectByState(BonusState::GOOD, "5", "3ms", 121);
  game::GlyphText& label = *t.mainText.get();
  // The fallback label shows the combo behind an x, and the timing text is not used.
  EXPECT_EQ(label.text(), "x5");
  EXPECT_TRUE(t.gTextGood.get()->activeSelf());
  Seconds(1.05);
  EXPECT_TRUE(pool.IsFree(t.gameObject())) << "the fallback sequence gives the object back too";
  EXPECT_FALSE(t.gTextGood.get()->activeSelf());
  // Unlike the full layout, this one leaves the label transparent when it ends, so the next play
  // has to set the alpha itself.
  EXPECT_LT(label.color.a, 0.01f) << "faded out";

  ASSERT_EQ(pool.Take(), &t.gameObject());
  t.PlayEffectByState(BonusState::GOOD, "6", "", 122);
  EXPECT_FLOAT_EQ(label.color.a, 1) << "a reused text starts opaque";
  EXPECT_FLOAT_EQ(label.color.g, 0.9f);
  EXPECT_EQ(label.text(), "x6");
}

TEST_F(RatingTextTest, FallbackSecondPlayWhileRunningRestartsIt) {
  TextScoreBonusEffect& t = Make(/*fallback=*/true);
  t.PlayEffectByState(BonusState::GOOD, "5", "", 121);
  Seconds(0.7);
  t.PlayEffectByState(BonusState::PERFECT, "6", "", 122);
  game::GlyphText& label = *t.mainText.get();
  EXPECT_FLOAT_EQ(label.color.a, 1) << "the first run's fade stops";
  // Frame 78 since the first play is past that run's end, but only frame 36 of the second. The 30
  // frames that follow bring the second run to 66, past its own end.
  Seconds(0.6);
  EXPECT_TRUE(pool.IsInUse(t.gameObject())) << "the first run's end no longer counts";
  EXPECT_TRUE(t.gTextPerfect.get()->activeSelf());
  Seconds(0.5);
  EXPECT_TRUE(pool.IsFree(t.gameObject()));
  EXPECT_EQ(label.text(), "x6");
}

}  // namespace
