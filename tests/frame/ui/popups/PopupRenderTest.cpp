// A toast and a three-button dialog drawn headless over a screen: the dialog dims the screen,
// its shown buttons carry their labels, the hidden one is not drawn, and the toast strip is
// drawn where it rises. POPUP_SHOT_DIR, when set, keeps the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastManager.h"
#include "PopupFixture.h"

namespace {

// Renders the popups into the software canvas and judges the pictures by their pixels, without
// stored reference images. A test shows a popup, steps so that layout and drawing have run,
// captures the frame, and looks at the popup's own screen rect. Text counts as drawn when enough
// pixels there differ from the background, and some tests also compare with a picture taken before
// the popup appeared.
class PopupRenderTest : public testsupport::PopupTest {
 protected:
  // Saves the picture in either case, so writing the PNG is tested too. Without the variable it
  // goes to the temp folder and is removed again.
  void Keep(const engine::Image& shot, const char* name) {
    const char* dir = std::getenv("POPUP_SHOT_DIR");
    const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name;
    EXPECT_TRUE(shot.SavePng(file));
    if (!dir) std::filesystem::remove(file);
  }
  /// How many pixels of `r` (screen pixels) differ clearly from the colour at its centre.
  static int Detail(const engine::Image& shot, const engine::Rect& r) {
    // The reference colour is taken 4 pixels in from the left edge at half height, where the
    // background is expected and not a letter.
    const engine::Rgba8 base = shot.at(static_cast<int>(r.x + 4), static_cast<int>(r.y + r.height / 2));
    int n = 0;
    // The loop does not clamp to the picture, so the rect passed in must lie within it.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const engine::Rgba8 p = shot.at(x, y);
        // The three channel differences are summed: 30 in each makes 90 and does not count, 31 in
        // each makes 93 and does. Small shading differences thus stay out of the count.
        n += std::abs(p.r - base.r) + std::abs(p.g - base.g) + std::abs(p.b - base.b) > 90 ? 1 : 0;
      }
    return n;
  }
  static engine::Rect ScreenRect(engine::GameObject& go) {
    return go.GetComponent<engine::ui::RectTransform>()->screenRect();
  }
};

TEST_F(PopupRenderTest, ThreeButtonDialogOverAScreen) {
  // Taken before the dialog exists, as the undimmed colour of the same corner pixel that is read
  // again below.
  const engine::Rgba8 screen = rs_.Capture().at(8, 8);
  game::CommonPopup& dialog = game::CreateCommonPopup();
  Step(1);
  dialog.Show("Out of lives", "Watch a short video to keep playing, or start the song again.", "Watch", [] {},
              "Replay", [] {}, "Home", [] {}, true);
  Step(2);
  const engine::Image shot = rs_.Capture();
  Keep(shot, "common-popup.png");
  const engine::Rgba8 dimmed = shot.at(8, 8);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, screen.r + screen.g + screen.b) << "the screen behind is dimmed";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(Detail(shot, ScreenRect(dialog.buttons[i]->gameObject())), 20) << "a label on the button";
  }
  EXPECT_FALSE(dialog.buttons[3]->gameObject().activeSelf());
  EXPECT_GT(Detail(shot, ScreenRect(dialog.titleText->gameObject())), 20) << "the title is drawn";
}

TEST_F(PopupRenderTest, ToastStripUnderItsText) {
  const engine::Image before = rs_.Capture();
  game::ToastManager::Instance()->showToast("Load asset fail, please try again!");
  // 30 frames are half a second, well within the toast's rise, so it is still fully visible.
  Step(30);
  game::Toast* toast = world().FindObjectsOfType<game::Toast>().at(0);
  const engine::Image shot = rs_.Capture();
  Keep(shot, "toast.png");
  const engine::Rect strip = ScreenRect(toast->gameObject());
  // 3 pixels in from the left edge lies in the strip's padding, so the comparison sees the strip
  // itself and not a letter.
  const int cx = static_cast<int>(strip.x + 3), cy = static_cast<int>(strip.y + strip.height / 2);
  EXPECT_NE(shot.at(cx, cy), before.at(cx, cy)) << "the strip is drawn";
  EXPECT_GT(Detail(shot, strip), 40) << "with its text";
  EXPECT_LE(strip.width, static_cast<float>(kW)) << "no wider than the screen";
  // Screen y grows downwards: the strip's lower edge must be below 448 of the 640 pixels.
  EXPECT_GT(strip.y + strip.height, kH * 0.7f) << "in the lower part of the screen";
}

TEST_F(PopupRenderTest, RatePanelSlidesInAndErrorPanelShows) {
  game::RatePopup& rate = game::CreateRatePopup();
  Step(1);
  const engine::Rect hidden = ScreenRect(rate.gameObject());
  EXPECT_GT(hidden.y, static_cast<float>(kH)) << "waits below the screen";
  rate.showPopup();
  Step(2);
  const engine::Image rateShot = rs_.Capture();
  Keep(rateShot, "rate-popup.png");
  EXPECT_GT(Detail(rateShot, ScreenRect(rate.status->gameObject())), 20) << "the question is drawn";
  EXPECT_GT(Detail(rateShot, ScreenRect(rate.btnYes->gameObject())), 20) << "a labelled yes button";
  // Hidden first, so the rate panel does not get into the picture of the error panel.
  rate.hidePopup();

  game::SomethingWentWrong& warning = game::CreateSomethingWentWrong();
  Step(1);
  warning.ShowWarning("The leaderboard could not be reached. Please try again later.");
  Step(2);
  const engine::Image warnShot = rs_.Capture();
  Keep(warnShot, "something-went-wrong.png");
  EXPECT_GT(Detail(warnShot, ScreenRect(warning.txtContent->gameObject())), 20) << "the warning is drawn";
}

}  // namespace
