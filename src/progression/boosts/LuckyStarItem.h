// LuckyStarItem: the falling lucky star. It drops from above the lanes at twice the note speed,
// hops to a neighbouring lane every numBpmChangeLane beats, ends below the playfield, and once
// tapped flies to the health bar and pulses there while it is active.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"
#include "frame/views/ITickListener.h"
#include "progression/boosts/LuckyItem.h"

namespace game {

class LuckyStarItem final : public LuckyItem, public ITickListener {
 public:
  static constexpr float kEndY = -10.0f;

  std::string activateSoundEff = "confirmMenu";
  float speedRate = 2;
  float speedChangeLane = 3;
  float defaultPosY = 10;
  GameMode gameMode = GameMode::FreePlay;
  int lane = 0;
  int beatCounter = 0;
  float targetX = 0;
  engine::Vec3 velocity{};

  /// Takes the note speed and starts on a random lane at the top; scale 1 and full colour
  /// (a reused star may have been shrunk by its last activation).
  void Init(const LuckyItemInfo& itemInfo) override;
  void OnActivate() override;
  void OnFinishActivating() override;
  void Tick(int bpm) override;
  /// The next lane: 0 -> 1, 3 -> 2, 1 and 2 to either neighbour by the coin.
  static int NextLane(int lane, bool coin);
  /// Moves to `newLane`: sideways speed towards it, stopping at its x.
  void ChangeLane(int newLane);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopTweens();
  bool listening_ = false;
};

}  // namespace game
