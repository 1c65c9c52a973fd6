// The support screen drawn headless: long texts stay inside their fields, and a refusal's
// toast is drawn over the form. SUPPORT_SHOT_DIR, when set, keeps the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/popups/Toast.h"
#include "services/support/screen/CustomerSupportController.h"
#include "services/support/screen/SubmitFeedbackUI.h"
#include "services/support/screen/SupportScreen.h"
#include "SupportFixture.h"

namespace {

// Draws the support panel and its feedback form on a 360 by 640 off-screen canvas and checks the
// result by reading single pixels. The base fixture loads the screen before any UI system exists,
// so the constructor loads it again once drawing is set up, and a render-phase hook then draws
// each frame. The test takes one picture of the form with long texts, provokes a refusal, and
// compares a second picture with the first at the toast's place.
class SupportRenderTest : public testsupport::SupportTest {
 protected:
  SupportRenderTest() : canvas_(360, 640), rs_(canvas_.device()), tweens_(eng()) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
    render_ = eng().AddHook(engine::Phase::Render, [this] { rs_.RenderFrame(); });
    eng().scenes().LoadScene("Screen");  // again, with the UI drawn: its toast canvas too
    Step(1);
  }

  // Saving is checked on every run: without the variable the picture goes to the temp folder and
  // is deleted again, so the PNG path is exercised either way.
  void Keep(const engine::Image& shot, const char* name) {
    const char* dir = std::getenv("SUPPORT_SHOT_DIR");
    const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name;
    EXPECT_TRUE(shot.SavePng(file));
    if (!dir) std::filesystem::remove(file);
  }
  static engine::Rect ScreenRect(engine::GameObject& go) {
    return go.GetComponent<engine::ui::RectTransform>()->screenRect();
  }
  static int Brightness(engine::Rgba8 p) { return p.r + p.g + p.b; }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  engine::TweenManager tweens_;
  std::optional<engine::ui::UiSystem> ui_;
  // Declared last and so destroyed first, ahead of the render system that the hook's lambda draws
  // with.
  engine::Connection render_;
};

TEST_F(SupportRenderTest, LongTextsStayInTheirFieldsAndARefusalShowsItsToast) {
  const std::string longEmail = "a.very.long.address.for.checking.the.field@a-long-domain-name.example.org";
  routes.SetEmail(device.id, longEmail);
  routes.Refuse("/feedback", {.body = R"({"success":false,"message":"Slow down"})"});
  game::CustomerSupportController& c = game::OpenSupportPanel();
  ASSERT_TRUE(StepUntil([&] { return c.userInformationDone; }));
  Keep(rs_.Capture(), "support-panel.png");
  c.ShowFeedbackScreen();
  game::SubmitFeedbackUI& form = *c.submitFeedbackUI.get();
  ASSERT_TRUE(StepUntil([&] { return form.gameObject().activeInHierarchy(); }));
  form.feedbackInput.get()->SetText(
      "Trò chơi rất hay nhưng bài hát thứ ba quá nhanh, mong các bạn thêm một mức dễ hơn cho người mới chơi.");
  Step(40);  // the fade overlay has gone
  const engine::Image shot = rs_.Capture();
  Keep(shot, "support-feedback-long.png");
  EXPECT_EQ(form.emailInput.get()->text(), longEmail);
  for (engine::ui::InputField* field : {form.emailInput.get(), form.feedbackInput.get()}) {
    const engine::Rect r = ScreenRect(field->gameObject());
    // Samples lie on the field's middle line, 4 pixels outside each edge. For a field at x 40 and
    // 200 wide these are x 36 and x 244. Text running past the right edge would colour the right
    // sample and make it differ from the left one.
    const int y = static_cast<int>(r.y + r.height / 2);
    const engine::Rgba8 left = shot.at(static_cast<int>(r.x) - 4, y);
    const engine::Rgba8 right = shot.at(static_cast<int>(r.x + r.width) + 4, y);
    EXPECT_EQ(right, left) << "no text drawn beside the field, on the panel";
    // Taken inside the field, 3 pixels from its edge at half its width. It must be darker than the
    // panel beside it, since equal side pixels alone would also come from a field that was not
    // drawn at all.
    EXPECT_LT(Brightness(shot.at(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y) + 3)), Brightness(left))
        << "the field itself is drawn";
  }

  form.OnSubmitFeedback();
  ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); }));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Slow down"});
  Step(20);
  const engine::Image refused = rs_.Capture();
  Keep(refused, "support-feedback-refused.png");
  EXPECT_TRUE(form.gameObject().activeSelf()) << "a refusal keeps the form";
  game::Toast* toast = world().FindObjectsOfType<game::Toast>().at(0);
  const engine::Rect strip = ScreenRect(toast->gameObject());
  // A point 3 pixels inside the strip's left edge. The same pixel in the picture taken before the
  // refusal is the reference, so a toast that exists but is not drawn leaves both equal and fails.
  const int cx = static_cast<int>(strip.x + 3), cy = static_cast<int>(strip.y + strip.height / 2);
  EXPECT_NE(refused.at(cx, cy), shot.at(cx, cy)) << "the toast strip is drawn";
}

}  // namespace
