// LuckyStarBoostItem: the star the lucky-star boost puts beside the health bar when the song's
// music starts. It blinks (its "off" picture) with a hand pointing at it until tapped, then
// lights up and pulses while it is active.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"
#include "progression/boosts/LuckyItem.h"

namespace game {

class OnTapSprite;

class LuckyStarBoostItem final : public LuckyItem {
 public:
  engine::Handle<engine::GameObject> iconOn{}, iconOff{}, iconHand{};
  std::string activateSoundEff = "confirmMenu";
  GameMode gameMode = GameMode::FreePlay;
  engine::Handle<OnTapSprite> tap{};
  engine::Connection tapConnection;  // the tap activates the star

  void Init(const LuckyItemInfo& itemInfo) override;
  void OnActivate() override;
  void OnFinishActivating() override;
  void OnDestroy() override;

 private:
  void StopTweens();
};

}  // namespace game
