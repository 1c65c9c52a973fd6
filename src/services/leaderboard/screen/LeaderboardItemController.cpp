/*
 * Builds and fills one leaderboard row. MakeLeaderboardRow creates the plate and its three labels
 * with empty text and stores them in the component's handles; Show writes an entry's values
 * through those handles and skips a widget that is gone. A row needs both calls, first the builder
 * and then Show.
 */
#include "services/leaderboard/screen/LeaderboardItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "platform/text/Numbers.h"
#include "services/leaderboard/screen/PlayerNames.h"

namespace game {

namespace ui = engine::ui;

void LeaderboardItemController::Show(const LeaderboardPlayer& row, int rank) {
  if (ui::Text* order = txtOrder.get()) order->SetText(std::to_string(rank));
  if (ui::Text* name = txtPlayerName.get()) name->SetText(ShownPlayerName(row.Name()));
  if (ui::Image* plate = background.get()) plate->SetColor(row.IsMainPlayer() ? kMainPlayerColor : kOtherPlayerColor);
  // The pattern groups digits by thousands: 1234567 is written as 1,234,567.
  if (ui::Text* score = textPlayerScore.get()) score->SetText(platform::FormatPattern(row.Score(), "{0:#,###0}"));
}

LeaderboardItemController& MakeLeaderboardRow(engine::GameObject& parent, const std::string& name) {
  ui::Image& plate = ui::CreatePanel(parent, name, LeaderboardItemController::kOtherPlayerColor, 14);
  // A layout group above the row takes the row's height from this element.
  plate.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = LeaderboardItemController::kRowHeight;
  auto& row = plate.gameObject().AddComponent<LeaderboardItemController>();
  row.background = &plate;
  engine::GameObject& go = plate.gameObject();
  ui::Text& order = ui::CreateText(go, "Order", "", 30, ui::TextAnchor::MiddleCenter, screens::kInk);
  order.fontStyle = ui::FontStyle::Bold;
  // The three labels share the row by fixed margins: the rank runs from 8 to 72, the name from 84
  // to 190 short of the right edge, and the score from 184 to 16 short of it. Just 6 units part
  // name and score, so moving one edge means checking its neighbour.
  order.rectTransform().SetAnchors({0, 0}, {0, 1});
  order.rectTransform().SetOffsetMin({8, 0});
  order.rectTransform().SetOffsetMax({72, 0});
  row.txtOrder = &order;
  ui::Text& player = ui::CreateText(go, "PlayerName", "", 28, ui::TextAnchor::MiddleLeft, screens::kInk);
  player.supportRichText = false;
  player.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  player.resizeTextForBestFit = true;
  player.resizeTextMinSize = 18;
  player.resizeTextMaxSize = 28;
  player.rectTransform().Stretch();
  player.rectTransform().SetOffsetMin({84, 0});
  player.rectTransform().SetOffsetMax({-190, 0});
  row.txtPlayerName = &player;
  ui::Text& score = ui::CreateText(go, "Score", "", 28, ui::TextAnchor::MiddleRight, screens::kInk);
  score.fontStyle = ui::FontStyle::Bold;
  score.rectTransform().SetAnchors({1, 0}, {1, 1});
  score.rectTransform().SetOffsetMin({-184, 0});
  score.rectTransform().SetOffsetMax({-16, 0});
  row.textPlayerScore = &score;
  return row;
}

}  // namespace game
