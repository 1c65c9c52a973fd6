/*
 * Builds the leaderboard scene and runs its loading and showing. BuildLeaderboardScene makes the
 * widgets and hands them to the controller as handles; Start then tints the backdrop and either
 * loads the board or opens the name popup first. LoadBoard's reply goes to ShowRows, which
 * rebuilds the rows through BindToUI, or to ShowFailure. Mode and tint are static, so another
 * scene can set them before this one is built. Callbacks handed to the registry, the popup and the
 * buttons hold a Handle and do nothing once the target is gone.
 */
#include "services/leaderboard/screen/LeaderboardController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/storage/StorageHub.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "services/leaderboard/screen/LeaderboardItemController.h"
#include "services/leaderboard/screen/PlayerNameButtonController.h"
#include "services/leaderboard/screen/PlayerNamePopup.h"

namespace game {

namespace ui = engine::ui;

void LeaderboardController::Awake() {
  SceneController::Awake();
  // An open popup takes the back press first: it closes, which runs its onClose, and the scene
  // stays. The next press leaves for mode select.
  back_ = engine::Engine::Get().app().backPressed.Subscribe([this] {
    if (PlayerNamePopup* popup = playerNamePopup.get(); popup && popup->isShowing())
      popup->Hide();
    else
      OnBackButtonClicked();
  });
}

void LeaderboardController::Start() {
  SceneController::Start();
  if (ui::Image* tint = background.get()) tint->SetColor(backgroundColor);
  PlayerNamePopup* popup = playerNamePopup.get();
  // onClose is set before the popup can be shown, because Save and Close both end in Hide, which
  // runs it. It stays set, so a later name edit from the header reloads the board as well.
  if (popup) {
    engine::Handle<LeaderboardController> self(this);
    popup->onClose = [self] { if (LeaderboardController* c = self.get()) c->LoadBoard(); };
  }
  if (!popup || StorageHub::Instance().GetPlayerProfileStorage().HasPlayerName()) {
    LoadBoard();
    return;
  }
  // No load is running yet that would end the overlay, so it is ended here to uncover the popup.
  EndSceneLoading();
  popup->Show();
}

void LeaderboardController::OnBackButtonClicked() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void LeaderboardController::LoadBoard() {
  engine::Handle<LeaderboardController> self(this);
  LeaderboardRegistry::GetGameModeLeaderboard(gameMode)->LoadLeaderboard(
      [self](const LeaderboardRows& rows) { if (LeaderboardController* c = self.get()) c->ShowRows(rows); },
      [self] { if (LeaderboardController* c = self.get()) c->ShowFailure(); });
}

// Replaces the whole list instead of adding to it, so it can run again for a later reply.
void LeaderboardController::ShowRows(const LeaderboardRows& rows) {
  EndSceneLoading();
  if (engine::GameObject* container = leaderboardContainer.get())
    for (engine::GameObject* child : container->children()) engine::Engine::Get().world().Destroy(child);
  // The rank is the place in the reply, not worked out from the scores: rows[0] shows 1, and two
  // equal scores still get different ranks.
  for (std::size_t i = 0; i < rows.size(); ++i) BindToUI(rows[i], static_cast<int>(i) + 1);
  if (engine::GameObject* note = emptyNote.get()) note->SetActive(rows.empty());
  // Other modes stop here. The story total is posted with no handler for a failed post, so the
  // rows already shown stay and no error panel opens.
  if (gameMode != GameMode::StoryMode) return;
  engine::Handle<LeaderboardController> self(this);
  LeaderboardRegistry::GetGameModeLeaderboard(gameMode)->PostScore(
      ProgressPrefs::GetHighScore(GameMode::StoryMode, kStoryTotalKey),
      [self](const LeaderboardRows& posted) { if (LeaderboardController* c = self.get()) c->ShowRows(posted); }, {});
}

// Rows from an earlier load stay on screen, since only ShowRows clears the container.
void LeaderboardController::ShowFailure() {
  EndSceneLoading();
  if (SomethingWentWrong* panel = somethingWentWrong.get()) panel->ShowWarning(kLoadFailed);
}

void LeaderboardController::BindToUI(const LeaderboardPlayer& row, int rank) {
  engine::GameObject* container = leaderboardContainer.get();
  if (!container) return;
  LeaderboardItemController& item = MakeLeaderboardRow(*container, "Row" + std::to_string(rank));
  item.gameObject().transform().SetLocalScale({1, 1, 1});
  item.Show(row, rank);
}

std::size_t LeaderboardController::shownRows() const {
  const engine::GameObject* container = leaderboardContainer.get();
  if (!container) return 0;
  std::size_t n = 0;
  // A destroyed row can still be among the children while its removal is pending, so after a
  // reload the plain child count could include old rows.
  for (const engine::GameObject* child : container->children()) n += child->destroyPending() ? 0 : 1;
  return n;
}

namespace {

/// "Playing as <name>" under the header, the header's button opening the popup.
void MakeNameLine(const screens::ListScreen& frame, const screens::ScreenArt& art, PlayerNamePopup& popup) {
  ui::Image& plate = screens::FramePanel(*frame.column, "PlayerName", art, "plate", ui::theme::kPanel);
  plate.rectTransform().Place({0.5f, 1}, {600, 64}, {0, -(screens::kListHeaderHeight + 34)});
  auto& button = plate.gameObject().AddComponent<PlayerNameButtonController>();
  button.playerNamePopup = &popup;
  ui::Text& caption = ui::CreateText(plate.gameObject(), "Caption", "Playing as", 26, ui::TextAnchor::MiddleLeft,
                                     ui::theme::kTextDim);
  caption.rectTransform().SetAnchors({0, 0}, {0, 1});
  caption.rectTransform().SetOffsetMin({22, 0});
  caption.rectTransform().SetOffsetMax({170, 0});
  ui::Text& name = ui::CreateText(plate.gameObject(), "Name", "", 30, ui::TextAnchor::MiddleLeft, screens::kCream);
  name.fontStyle = ui::FontStyle::Bold;
  // With rich text on, markup typed into a name would change how the label looks.
  name.supportRichText = false;
  name.rectTransform().Stretch();
  name.rectTransform().SetOffsetMin({172, 0});
  name.rectTransform().SetOffsetMax({-20, 0});
  // The component's Start subscribes to the popup and fills the label, so both handles must be set
  // before it runs.
  button.playerName = &name;
  engine::Handle<PlayerNameButtonController> h(&button);
  if (frame.action)
    frame.action->onClick.AddListener([h] { if (auto* b = h.get()) b->OnPlayerNameEdittingButtonClicked(); });
}

}  // namespace

void BuildLeaderboardScene(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<LeaderboardController>(scene);
  auto& controller = static_cast<LeaderboardController&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, "Leaderboard", "Name");
  // The button's tint over the backdrop, under the column.
  ui::Image& tint = ui::CreatePanel(base.canvas, "Background", engine::Color{0, 0, 0, 0}, 0);
  tint.rectTransform().Stretch();
  tint.raycastTarget = false;
  // The panel was created after the column and would cover it; taking the column's sibling index
  // moves it beneath.
  tint.gameObject().SetSiblingIndex(frame.column->GetSiblingIndex());
  controller.background = &tint;

  engine::Handle<LeaderboardController> c(&controller);
  frame.back->onClick.AddListener([c] { if (auto* l = c.get()) l->OnBackButtonClicked(); });
  // The list starts 80 below the header to leave room for the 64 high name line.
  ui::ScrollRect& rows = screens::MakeListRows(*frame.column, art, "Rows", screens::kListHeaderHeight + 80, 8);
  controller.leaderboardContainer = &rows.content->gameObject();
  ui::Text& empty = ui::CreateText(rows.gameObject(), "Empty", LeaderboardController::kEmptyBoard, 30,
                                   ui::TextAnchor::MiddleCenter, screens::kCream);
  empty.rectTransform().Place({0.5f, 1}, {500, 120}, {0, -120});
  empty.gameObject().SetActive(false);
  controller.emptyNote = &empty.gameObject();
  // Made after the rows so that it lies over them, and before the name line, whose button needs
  // it.
  PlayerNamePopup& popup = MakePlayerNamePopup(base.canvas, art);
  MakeNameLine(frame, art, popup);
  controller.playerNamePopup = &popup;
  controller.somethingWentWrong = &scenes::AddSomethingWentWrong(base);
}

}  // namespace game
