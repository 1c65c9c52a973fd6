/*
 * Drives the two loading overlays frame by frame and checks their percent, text, picture and
 * lifetime. Both are built from registered templates when Instance() is first called, so a test
 * that needs other templates registers them before that call. SceneLoading is one lasting object
 * that StartLoading shows and EndLoading hides after a short animation, while AlphaLoading is
 * destroyed once its fade-out ends and the next Instance() builds a new one. Time is counted in
 * frames, 60 to the second. The last test sets up its own engine and UI to check the layout at
 * several window sizes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <functional>
#include <set>
#include <vector>
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingPercent.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Registers the templates without pictures; a test that wants pictures registers again over them.
class LoadingOverlaysTest : public testsupport::EngineTest {
 protected:
  LoadingOverlaysTest() : tweens_(eng()) { game::RegisterLoadingTemplates(eng().templates()); }
  engine::TweenManager tweens_;
};

// The number may stall but must not fall, and after 10000 steps it must sit at exactly 99 for each
// seed. That leaves 100 for EndLoading to set.
TEST_F(LoadingOverlaysTest, PercentCreepsButNeverReaches100OnItsOwn) {
  for (uint64_t seed : {1u, 7u, 99u}) {
    engine::Random random(seed);
    game::LoadingPercent p;
    int last = 0;
    for (int i = 0; i < 10000; ++i) {
      p.Advance(random);
      ASSERT_GE(p.percent, last) << "seed " << seed;
      ASSERT_LE(p.percent, 99) << "seed " << seed;
      last = p.percent;
    }
    EXPECT_EQ(p.percent, 99) << "seed " << seed;
  }
}

TEST_F(LoadingOverlaysTest, SceneLoadingShowsCreepsAndStopsAt99) {
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(game::SceneLoading::Instance(), overlay) << "one overlay";
  EXPECT_FALSE(overlay->showing());
  overlay->StartLoading();
  EXPECT_TRUE(overlay->showing());
  EXPECT_EQ(overlay->shownText(), "0%");
  // The text is compared with the percent of the same moment, as the exact number depends on the
  // random steps.
  Step(60);
  EXPECT_GT(overlay->percent(), 0);
  EXPECT_EQ(overlay->shownText(), std::to_string(overlay->percent()) + "%");
  Step(10000);
  EXPECT_EQ(overlay->percent(), 99);
  overlay->EndLoading();
  EXPECT_EQ(overlay->shownText(), "100%");
}

TEST_F(LoadingOverlaysTest, SceneLoadingSurvivesSceneLoads) {
  eng().scenes().Register("A", [](engine::Scene&) {});
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  overlay->StartLoading();
  eng().scenes().LoadScene("A");
  Step(2);
  EXPECT_EQ(game::SceneLoading::Instance(), overlay);
  EXPECT_TRUE(overlay->showing());
}

// onHide runs inside EndLoading itself, before any frame passes and even if nothing was showing.
// It does not wait for the hide animation, so it can't be used as a sign that the overlay is gone.
TEST_F(LoadingOverlaysTest, EndLoadingWhileHiddenStillRunsOnHideAndHidesAfterAnimTime) {
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  int hides = 0;
  overlay->onHide = [&] { ++hides; };
  testsupport::LogCapture logs;
  overlay->EndLoading();
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(logs.Contains("On hide sceneloading"));
  EXPECT_FALSE(overlay->showing());

  overlay->StartLoading();
  overlay->EndLoading();
  // The two steps bracket the animation: still up after 6 frames, down after 15, so it lasts
  // between 0.1 and 0.25 s.
  Step(6);  // 0.1 s
  EXPECT_TRUE(overlay->showing()) << "still up during the hide animation";
  Step(9);  // 0.25 s
  EXPECT_FALSE(overlay->showing());
  EXPECT_EQ(hides, 2);
}

TEST_F(LoadingOverlaysTest, StartLoadingRightAfterEndLoadingStaysUp) {
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  overlay->StartLoading();
  overlay->EndLoading();
  // Three frames are 0.05 s, still inside the hide animation. The 30 frames after the new start
  // run well past the moment the first hide would have taken effect.
  Step(3);
  overlay->StartLoading();
  Step(30);
  EXPECT_TRUE(overlay->showing()) << "the earlier hide must not take down the new loading";
}

TEST_F(LoadingOverlaysTest, CustomTextHoldsUntilTheNextStart) {
  game::SceneLoading* scene = game::SceneLoading::Instance();
  scene->StartLoading();
  scene->ShowCustomLoadingText("Downloading data...45%");
  // The percent keeps creeping during these frames and must not overwrite the custom text.
  Step(30);
  EXPECT_EQ(scene->shownText(), "Downloading data...45%");
  scene->EndLoading();
  scene->StartLoading();
  Step(30);
  EXPECT_FALSE(scene->isCustomText());
  EXPECT_EQ(scene->shownText(), std::to_string(scene->percent()) + "%");

  game::AlphaLoading* alpha = game::AlphaLoading::Instance();
  alpha->StartLoading(0.5f);
  alpha->ShowCustomLoadingText("12%");
  Step(10);
  EXPECT_EQ(alpha->shownText(), "12%");
  // A second start while the overlay is up drops the custom text but keeps the percent, and one
  // frame is enough for the number to show again.
  alpha->StartLoading(0.5f);
  Step(1);
  EXPECT_EQ(alpha->shownText(), std::to_string(alpha->percent()) + "%");
}

TEST_F(LoadingOverlaysTest, EveryPictureCanShow) {
  auto a = std::make_shared<engine::Sprite>();
  auto b = std::make_shared<engine::Sprite>();
  auto c = std::make_shared<engine::Sprite>();
  // Must come before the first Instance(), since an overlay already built keeps the pictures it
  // has.
  game::RegisterLoadingTemplates(eng().templates(), {a, b, c});
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  ASSERT_TRUE(overlay->loadingImage);
  std::set<const engine::Sprite*> seen;
  // Each start picks a picture anew. If the pick is even, 200 starts miss one of the three with a
  // chance far below one in a billion, so a failure points to a picture that can't be picked.
  for (int i = 0; i < 200; ++i) {
    overlay->StartLoading();
    seen.insert(overlay->loadingImage->sprite.get());
  }
  EXPECT_EQ(seen.size(), 3u) << "the last picture shows too";
}

// The game's start registers the overlay before its pictures have decoded: they are looked up
// when the overlay is first built, once, and every later build shows the same ones.
TEST_F(LoadingOverlaysTest, PicturesAreLookedUpWhenTheOverlayIsFirstBuilt) {
  auto picture = std::make_shared<engine::Sprite>();
  int lookups = 0;
  game::RegisterLoadingTemplates(eng().templates(), std::function<std::vector<engine::SpritePtr>()>([&] {
                                   ++lookups;
                                   return std::vector<engine::SpritePtr>{picture};
                                 }));
  EXPECT_EQ(lookups, 0);
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  ASSERT_TRUE(overlay && overlay->loadingImage);
  EXPECT_EQ(overlay->loadingImage->sprite, picture);
  // Instantiate goes around Instance(), which would return the existing overlay, and so forces a
  // second build from the same template.
  engine::GameObject* another = eng().templates().Instantiate(game::SceneLoading::kTemplateName);
  ASSERT_TRUE(another);
  auto* second = another->GetComponent<game::SceneLoading>();
  ASSERT_TRUE(second && second->loadingImage);
  EXPECT_EQ(second->loadingImage->sprite, picture);
  EXPECT_EQ(lookups, 1);
}

// With no pictures loadingImage stays null, and StartLoading has to cope with that.
TEST_F(LoadingOverlaysTest, NoPicturesShowsTheOverlayWithoutOne) {
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  EXPECT_FALSE(overlay->loadingImage);
  overlay->StartLoading();
  EXPECT_TRUE(overlay->showing());
}

TEST_F(LoadingOverlaysTest, AlphaFadesInAndOutAndComesBackFresh) {
  game::AlphaLoading* first = game::AlphaLoading::Instance();
  ASSERT_NE(first, nullptr);
  first->StartLoading(0.5f);
  EXPECT_FLOAT_EQ(first->backgroundAlpha(), 0.0f);
  Step(40);
  EXPECT_FLOAT_EQ(first->backgroundAlpha(), 1.0f);
  EXPECT_GT(first->percent(), 0);
  // Taken before the second start, with no frame in between, so any difference would come from
  // StartLoading itself.
  const int before = first->percent();
  first->StartLoading(0.5f);
  EXPECT_EQ(first->percent(), before) << "a second start continues the number";

  // The overlay is destroyed below, which leaves the raw pointer dangling; the handle gives null
  // instead and can still be asked.
  engine::Handle<game::AlphaLoading> old(first);
  first->EndLoading(0.5f);
  EXPECT_EQ(first->percent(), 100);
  Step(32);  // a little over 0.5 s
  EXPECT_FALSE(old.get()) << "destroyed at the end of the fade";
  game::AlphaLoading* fresh = game::AlphaLoading::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->percent(), 0);
  EXPECT_FALSE(fresh->isCustomText());
}

// The fade-out would end 30 frames after EndLoading. The new start comes at frame 10, and the 60
// frames after it pass the point where the destroy was due.
TEST_F(LoadingOverlaysTest, AlphaStartDuringFadeOutCallsOffTheDestroy) {
  game::AlphaLoading* overlay = game::AlphaLoading::Instance();
  engine::Handle<game::AlphaLoading> h(overlay);
  overlay->StartLoading(0.1f);
  overlay->EndLoading(0.5f);
  Step(10);
  overlay->StartLoading(0.1f);
  Step(60);
  EXPECT_TRUE(h.get());
  EXPECT_FLOAT_EQ(overlay->backgroundAlpha(), 1.0f);
}

TEST_F(LoadingOverlaysTest, AlphaFadesOutByItselfAfterMaxTime) {
  game::AlphaLoading* overlay = game::AlphaLoading::Instance();
  engine::Handle<game::AlphaLoading> h(overlay);
  overlay->maxTimeDestroy = 2;
  overlay->StartLoading(0.1f);
  Step(60);
  EXPECT_TRUE(h.get());
  // The limit of 2 s is reached at frame 120. At frame 60 the overlay must still be there, and by
  // frame 160 it has had 40 more frames to fade out and be destroyed.
  Step(60 + 40);
  EXPECT_FALSE(h.get());
}

// The component added by hand gives way within a frame, and Instance() keeps returning the one
// that was there first.
TEST_F(LoadingOverlaysTest, ASecondAlphaLoadingDestroysItself) {
  game::AlphaLoading* first = game::AlphaLoading::Instance();
  engine::GameObject& other = scene().Create("Second");
  auto& second = other.AddComponent<game::AlphaLoading>();
  engine::Handle<game::AlphaLoading> h(&second);
  Step(1);
  EXPECT_FALSE(h.get());
  EXPECT_EQ(game::AlphaLoading::Instance(), first);
}

TEST_F(LoadingOverlaysTest, MissingTemplateIsLoggedNotACrash) {
  // Replaces the template with one that adds no SceneLoading, so there is no component for
  // Instance() to return. The caller gets null and a log line naming the type.
  engine::Engine::Get().templates().Register(game::SceneLoading::kTemplateName, [](engine::GameObject&) {});
  testsupport::LogCapture logs;
  EXPECT_EQ(game::SceneLoading::Instance(), nullptr);
  EXPECT_TRUE(logs.Contains("SceneLoading"));
}

}  // namespace

namespace {

// The comparisons are strict, so boxes that only touch don't overlap: with x from 0 to 10 and from
// 10 to 15, the test 10 < 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The picture and the dimmed overlay on the window shapes we ship for: the spinner shows and
// turns, inside the window, and the percent (even a long download line) stays clear of it.
TEST(LoadingLayoutTest, TheSpinnerTurnsAndThePercentNeverOverlapsIt) {
  engine::Engine eng(testsupport::EngineTest::MakeConfig());
  engine::TweenManager tweens(eng);
  engine::ui::UiSystem ui(eng, nullptr, nullptr, nullptr);
  auto picture = std::make_shared<engine::Sprite>();
  // Only the size is given, a tall 9:16 picture; the sprite has no texture, as nothing is drawn
  // here.
  picture->rect = {0, 0, 1080, 1920};
  game::RegisterLoadingTemplates(eng.templates(), {picture});
  game::SceneLoading* scene = game::SceneLoading::Instance();
  game::AlphaLoading* alpha = game::AlphaLoading::Instance();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(alpha, nullptr);
  scene->StartLoading();
  alpha->StartLoading(0.2f);
  // A tall window, a wide one and a small tall one. Both overlays stay up throughout and are
  // measured one at a time, with a short and a long text.
  for (engine::Vec2 window : {engine::Vec2{540, 960}, engine::Vec2{1280, 720}, engine::Vec2{270, 480}}) {
    ui.SetScreenSizeOverride(window);
    for (engine::GameObject* root : {&scene->gameObject(), &alpha->gameObject()}) {
      for (const char* text : {"100%", "Downloading data...45%"}) {
        (root == &scene->gameObject() ? static_cast<void>(scene->ShowCustomLoadingText(text))
                                      : static_cast<void>(alpha->ShowCustomLoadingText(text)));
        for (int i = 0; i < 3; ++i) eng.Frame();
        ui.Layout();  // no renderer here to lay out before drawing
        // The two templates keep the spinner under different paths, so renaming an object in
        // either one breaks this lookup.
        engine::GameObject* spinner = root->Find(root == &scene->gameObject() ? "Content/Frame/Spinner" : "Bg/Spinner");
        auto* percent = root->GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(spinner, nullptr);
        ASSERT_NE(percent, nullptr);
        const std::string where = std::to_string(static_cast<int>(window.x)) + "x" +
                                  std::to_string(static_cast<int>(window.y)) + " " + root->name() + " " + text;
        ASSERT_TRUE(spinner->activeInHierarchy()) << where << ": a picture does not hide the spinner";
        const engine::Rect s = spinner->GetComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_FALSE(Overlap(s, percent->rectTransform().screenRect())) << where << ": the percent's whole box";
        EXPECT_GE(s.y, 0) << where;
        EXPECT_LE(s.y + s.height, window.y) << where;
        // Guards against a spinner that passes the other checks only because it has shrunk to
        // almost nothing.
        EXPECT_GT(s.width, 20) << where;
        // The angle is read on either side of a single frame, so the spinner has to move on every
        // frame measured.
        const float before = spinner->transform().localEulerAngles().z;
        eng.Frame();
        EXPECT_NE(spinner->transform().localEulerAngles().z, before) << where << ": the spinner turns";
      }
    }
  }
}

}  // namespace
