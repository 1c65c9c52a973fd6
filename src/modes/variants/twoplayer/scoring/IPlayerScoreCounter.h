// IPlayerScoreCounter: one player's score in a two-player song, as the match, the health bar
// and the result screen read it. PlayerScoreCounter is the counter the battle uses.
#pragma once

#include <string>

#include "battle/notes/BonusState.h"
#include "engine/render/Sprite.h"

namespace game {

class IPlayerScoreCounter {
 public:
  virtual ~IPlayerScoreCounter() = default;

  virtual const std::string& Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Tag() const = 0;
  /// The character's icon for the result screen; may be null.
  virtual engine::SpritePtr Icon() const = 0;
  virtual int Miss() const = 0;
  virtual int Perfect() const = 0;
  virtual int Good() const = 0;
  virtual int Cool() const = 0;
  virtual int Bad() const = 0;
  virtual int Score() const = 0;
  virtual int Combo() const = 0;

  /// A hit note standing for `touched` notes, rated `rating`.
  virtual void AddJudgement(int touched, BonusState rating) = 0;
  /// A note of this player's part that passed untouched, or a press on nothing.
  virtual void AddMiss() = 0;
  /// "miss: ..., hit: ..., perfect: ..., total notes: ..., note score: ..." for the log.
  virtual std::string ToString() const = 0;
};

}  // namespace game
