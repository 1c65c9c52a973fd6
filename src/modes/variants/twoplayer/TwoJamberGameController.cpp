// TwoJamberGameController: the halves, the geometry, the set-up of the match and the way out.
#include "modes/variants/twoplayer/TwoJamberGameController.h"

#include <fmt/format.h>

#include "battle/health/HealthBar.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"
#include "modes/variants/twoplayer/TwoJamberSides.h"
#include "modes/variants/twoplayer/TwoJamberTouch.h"
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"
#include "modes/variants/twoplayer/scoring/TwoJamberChartStats.h"
#include "songdata/maps/MapData.h"

namespace game {

void TwoJamberGameController::Awake() {
  GameController::Awake();
  // A scene builder puts it on before anything asks for the touch handling; a controller made
  // outside a scene build gets it here.
  if (!gameObject().GetComponent<BattleTouch>()) gameObject().AddComponent<TwoJamberTouch>();
}

bool TwoJamberGameController::IsSelectPlayer1() {
  const LevelController* level = LevelController::ins.get();
  // Without a LevelController, player 1 counts as selected.
  return !level || level->isSelectPlayer1;
}

// Halves ------------------------------------------------------------------------------------------

const std::vector<engine::Handle<engine::GameObject>>& TwoJamberGameController::GetDefaultBoxPos(bool top) {
  // Members ending in 2 belong to the top half and the plain ones to the bottom half; the
  // container and tap area getters follow the same split.
  return top ? defaulBoxPos2 : defaulBoxPos;
}

engine::Transform* TwoJamberGameController::GetBoxsContainer(bool top) {
  engine::GameObject* o = top ? boxsContainer2.get() : boxsContainer.get();
  // Null when that half's object is unset or gone, so callers test the result before they move
  // anything.
  return o ? &o->transform() : nullptr;
}

engine::Transform* TwoJamberGameController::GetPerfectArea(bool top) {
  engine::GameObject* o = top ? tTapArea2.get() : tTapArea.get();
  return o ? &o->transform() : nullptr;
}

// Geometry ----------------------------------------------------------------------------------------

void TwoJamberGameController::ApplySpeedSettings() {
  // The two lines mirror each other around y = 0: a twoPlayerLineY of 3 puts the bottom line at -3
  // and the top line at 3.
  tapAreaPosY = -GameConfig::twoPlayerLineY;
  tapArea2PosY = GameConfig::twoPlayerLineY;
  baseBoxSpeed = GameConfig::twoPlayerNoteSpeed;
}

// Each container's y is computed afresh from the clock instead of being stepped on, so rounding
// does not build up from frame to frame. x and z are kept.
void TwoJamberGameController::MoveBoxes() {
  for (const bool top : {false, true})
    if (engine::Transform* container = GetBoxsContainer(top)) {
      engine::Vec3 p = container->localPosition();
      p.y = static_cast<float>(ContainerYForClock(top));
      container->SetLocalPosition(p);
    }
}

void TwoJamberGameController::SyncBoxesWithMusicTime() {
  // The base re-places the bottom container and every untouched note; a touched note keeps its
  // place on screen against its own container's move.
  auto move = [this](bool top) {
    // The distance this half's container is about to travel; a missing container counts as no
    // move.
    const engine::Transform* c = GetBoxsContainer(top);
    return c ? static_cast<float>(ContainerYForClock(top)) - c->localPosition().y : 0.0f;
  };
  // Both moves are measured before the base call. Once the containers have been re-placed the
  // difference would be gone, and held notes could not be corrected.
  const float bottomMoved = move(false), topMoved = move(true);
  GameController::SyncBoxesWithMusicTime();
  // The base places only the bottom container, so the top one is set here from its own clock
  // position.
  if (engine::Transform* container = GetBoxsContainer(true)) {
    engine::Vec3 p = container->localPosition();
    p.y = static_cast<float>(ContainerYForClock(true));
    container->SetLocalPosition(p);
  }
  for (ObjectPool* pool : NotePools())
    pool->ForEachInUse([&](engine::GameObject& o) {
      const BoxBase* note = o.GetComponent<BoxBase>();
      // Only touched notes with isNoteDownToUp set need the correction, as they move with the top
      // container while the base reckons with the bottom one.
      if (!note || !note->isTouched || !note->isNoteDownToUp) return;
      engine::Vec3 p = o.transform().localPosition();
      // Swaps the bottom container's move for the top one's: if the bottom moved by -2 and the top
      // by 2, the note's local y changes by -4.
      p.y += bottomMoved - topMoved;
      o.transform().SetLocalPosition(p);
    });
}

void TwoJamberGameController::ResetGameData(bool releasePools) {
  GameController::ResetGameData(releasePools);
  // MoveBoxes sets only y, so this is also what brings the top container's x and z back to 0.
  if (engine::GameObject* second = boxsContainer2.get()) second->transform().SetLocalPosition({0, 0, 0});
}

void TwoJamberGameController::onSizeChange(float oldSize, float newSize) {
  GameController::onSizeChange(oldSize, newSize);
  // Guards the division below; the base has handled the change by then, and the top line and mask
  // keep their layout.
  if (oldSize <= 0) return;
  // Scaling by the ratio lets changes follow one another: going from 5 to 6 multiplies by 1.2, and
  // going back to 5 restores the first layout.
  const float k = newSize / oldSize;
  if (engine::GameObject* line = bottom2Transform.get()) line->transform().SetLocalPosition(line->transform().localPosition() * k);
  if (engine::GameObject* mask = spriteMask.get()) {
    mask->transform().SetLocalScale(mask->transform().localScale() * k);
    mask->transform().SetLocalPosition(mask->transform().localPosition() * k);
  }
}

// The layers and the turn are set as fixed values, not added to the current ones, so repeated
// calls give the same result; a turn added each time would flip the top line back on every second
// call.
void TwoJamberGameController::OnTapAreaChanged() {
  for (const auto& tap : {tTapArea, tTapArea2})
    if (engine::GameObject* o = tap.get())
      if (auto* controller = o->GetComponent<TapAreaController>()) {
        controller->ChangeLayer1(99);
        controller->ChangeLayer2(98);
      }
  // The top line faces the person opposite: its lanes run right to left on screen, as the top
  // half's lane anchors do.
  if (engine::GameObject* second = tTapArea2.get()) second->transform().SetLocalEulerAngles({0, 0, 180});
}

// Set-up --------------------------------------------------------------------------------------------

void TwoJamberGameController::OnGameReady() {
  GameController::OnGameReady();
  // SetUpMatch reads the chart from musicController and writes to healthBar, so it follows the
  // base's own ready step.
  SetUpMatch();
  IgnoreEventTouchNote();
}

Character* TwoJamberGameController::OwnerCharacter(bool first) const {
  const MapData* map = mapData.get();
  if (!map) return nullptr;
  // Either side can be null, as can the map itself; SetUpMatch then gives that player no icon.
  return first ? map->myPlayer.get() : map->opPlayer.get();
}

void TwoJamberGameController::SetUpMatch() {
  const MusicController* music = musicController.get();
  const LevelData* chart = music ? music->levelData.get() : nullptr;
  // Without a chart there is nothing to count, so match is left as it was. RefreshHealthBar,
  // GoToWinResult and ReportDetails each accept a null match.
  if (!chart) {
    engine::Log().error("two players: no chart loaded; no match for \"{}\"", songID);
    return;
  }
  const TwoJamberChartStats stats(*chart);
  // The selection feeds only the names. The first counter takes the chart's player side and the
  // myPlayer icon whichever player was selected.
  const bool player1 = IsSelectPlayer1();
  auto iconOf = [this](bool first) -> engine::SpritePtr {
    const Character* c = OwnerCharacter(first);
    return c ? c->icon : nullptr;
  };
  const std::string a = twoplayer::FirstPlayerDigit(player1), b = twoplayer::SecondPlayerDigit(player1);
  auto first = std::make_unique<PlayerScoreCounter>("Player " + a, "P" + a, stats.playerUnits, stats.playerNotes,
                                                    iconOf(true), stats.playerRatio);
  auto second = std::make_unique<PlayerScoreCounter>("Player " + b, "P" + b, stats.opponentUnits, stats.opponentNotes,
                                                     iconOf(false), stats.opponentRatio);
  // The cast gives null for a missing bar or one of another type, and the ratio text is then
  // skipped.
  if (auto* bar = dynamic_cast<TwoJamberHealthBar*>(healthBar.get()))
    bar->UpdateScoreRatioText(stats.playerRatio, stats.opponentRatio);
  match = std::make_shared<TwoPlayerMatch>(std::move(first), std::move(second));
  // The names are read through match because first and second were moved from and are now empty.
  engine::Log().info("two players: {} x{:.2f} ({} units), {} x{:.2f} ({} units)", match->First().Name(),
                     stats.playerRatio, stats.playerUnits, match->Second().Name(), stats.opponentRatio,
                     stats.opponentUnits);
  // Shows the new match on the bar before any note has been scored.
  RefreshHealthBar();
}

void TwoJamberGameController::RefreshHealthBar() {
  // Lets the bar be refreshed before SetUpMatch has run, or after it found no chart.
  if (!match) return;
  if (auto* bar = dynamic_cast<TwoJamberHealthBar*>(healthBar.get())) bar->UpdateBar(*match);
}

void TwoJamberGameController::OnIntroFinished() {
  GameController::OnIntroFinished();
  // The banner is hidden after the base step here and again in ResumeGame, so it is out of the way
  // each time play begins or goes on.
  AdsManager::hideBannerView(true);
}

void TwoJamberGameController::ResumeGame() {
  GameController::ResumeGame();
  AdsManager::hideBannerView(true);
}

std::shared_ptr<PlaySession> TwoJamberGameController::CreatePlaySession(const std::string& songId, int week,
                                                                         const std::string& weekId,
                                                                         DifficultMode difficulty) {
  return std::make_shared<TwoPlayerPlaySession>(songId, week, weekId, difficulty);
}

// Analytics -------------------------------------------------------------------------------------------

std::string TwoJamberGameController::SongKey() const {
  const LevelController* level = LevelController::ins.get();
  // Start, complete and fail share this key, so their events belong to the same song: id 7 gives
  // "2jamber_song_index_7", and no LevelController gives index 0.
  return "2jamber_song_index_" + std::to_string(level ? level->currentSongId : 0);
}

void TwoJamberGameController::TrackSongStart() { AnalyticsTrackers::Instance().gameplayTracker->Start(SongKey()); }
void TwoJamberGameController::TrackSongComplete() {
  AnalyticsTrackers::Instance().gameplayTracker->Complete(SongKey(), score);
}
void TwoJamberGameController::TrackSongFail() { AnalyticsTrackers::Instance().gameplayTracker->Fail(SongKey(), score); }

// End of the song -----------------------------------------------------------------------------------

void TwoJamberGameController::LeaveAfterEnding() { GoToWinResult(); }

void TwoJamberGameController::GoToWinResult() {
  // The result is computed before the session is submitted and the match handed on, so what is
  // passed to the result scene is already decided.
  if (match) match->ComputeResult();
  SubmitPlaySession();
  // The match travels to the next scene through DataTransaction. A null match is stored too, which
  // replaces one left from an earlier game.
  if (DataTransaction* hand = DataTransaction::Instance()) hand->twoJamberGamePlay = match;
  // WIN is passed whoever won; the outcome between the two players is in the match.
  GoToResultScreen(GameResultType::WIN);
}

void TwoJamberGameController::GoToResultScreen(GameResultType result) {
  // The result data is filled in while this scene's state is still there, before the load is asked
  // for.
  FillResultData(result);
  LoadScene(std::string(scenes::SCENE_TWO_JAMBER_GAME_RESULT));
}

engine::Routine TwoJamberGameController::GoToHomeCor() {
  engine::Seconds wait{1.0};
  co_await wait;
  // The ad callbacks may run after this controller is gone, so they hold a handle instead of this;
  // the load is then skipped.
  engine::Handle<GameController> self = this;
  auto load = [self] {
    if (GameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER));
  };
  // If no ad was shown, the first callback loads the level select scene itself. If one was shown,
  // it does nothing and leaves the load to the second callback.
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

// A replay loads the game scene again, so the new round gets its match from a new SetUpMatch.
void TwoJamberGameController::OnReplayButtonClicked() { LoadScene(std::string(scenes::SCENE_GAME_TWO_JAMBER)); }

std::string TwoJamberGameController::ReportDetails() const {
  // A report can be asked for before the match exists, and First and Second need one.
  if (!match) return "no match";
  auto one = [](const IPlayerScoreCounter& c) { return fmt::format("{} score {} ({})", c.Name(), c.Score(), c.ToString()); };
  return fmt::format("first {}, second {}", one(match->First()), one(match->Second()));
}

}  // namespace game
