// The story dialogue box over the battle's HUD: under the HUD's canvas (a pause during the
// dialogue covers it), at the HUD's scale, and clear of both skip buttons and the pause button
// on every window shape.
#include "../../battle/hud/HudLayeringFixture.h"
#include "menus/story/dialog/DialogueBoxTemplate.h"

namespace {

using namespace hudlayering;

// The story dialogue box: under the HUD's canvas (a pause during the dialogue covers it), at
// the HUD's scale, and clear of both skip buttons and the pause button on every shape.
TEST_F(HudLayeringTest, TheDialogueDrawsUnderThePanelsAndKeepsClearOfTheButtons) {
  engine::Templates& templates = engine::Engine::Get().templates();
  game::RegisterDialogueBoxTemplate(templates, std::filesystem::path("no-such-assets"));
  engine::GameObject* dialogue = templates.Instantiate(game::kDialogueBoxTemplate, nullptr);
  ASSERT_NE(dialogue, nullptr);
  dialogue->SetActive(true);
  hud->gButtonSkip->SetActive(true);
  hud->gButtonSkipTutorial->SetActive(true);
  Step();
  const std::vector<ui::Canvas*> order = ui_.canvases();
  const auto at = [&](const engine::GameObject& o) {
    return std::find(order.begin(), order.end(), o.GetComponent<ui::Canvas>()) - order.begin();
  };
  ASSERT_LT(at(*dialogue), static_cast<long>(order.size()));
  EXPECT_LT(at(*dialogue), at(*canvas)) << "the HUD's panels draw over the dialogue";
  const engine::GameObject* box = dialogue->Find("Box");
  ASSERT_NE(box, nullptr);
  for (Vec2 window : kWindows) {
    Resize(window);
    const Rect rect = ScreenRectOf(*box);
    EXPECT_GT(rect.width, 0) << Name(window);
    EXPECT_LE(rect.width, window.x) << Name(window) << ": the box fits the window";
    EXPECT_GE(rect.y, 0) << Name(window);
    EXPECT_LE(rect.y + rect.height, window.y) << Name(window);
    for (const engine::GameObject* button : {hud->gButtonSkip.get(), hud->gButtonSkipTutorial.get(), hud->buttonPause.get()})
      EXPECT_FALSE(Overlap(rect, ScreenRectOf(*button))) << Name(window) << ": " << button->name();
  }
}

}  // namespace
