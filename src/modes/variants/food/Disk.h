// Disk: one plate on the food table. Its cover (`diskUp`) hides a song; the food sprite
// (`sprFood`) shows only while a won song's food waits to be eaten. The plate keeps its own
// copy of its song and of the food it serves. A tap (OnTapSprite on the plate's object, bound
// in Awake) runs `onClick` at most once a frame; the controller decides what a tap means.
//   OpenAnim  the cover goes (the song is being played)
//   ShowFood  the food's picture on the plate, its resting place remembered
//   Close     cover back, food hidden, the food sprite back at its resting place
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/views/Song.h"
#include "modes/variants/food/Food.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Disk : public engine::Component {
 public:
  engine::Handle<engine::GameObject> diskUp{};
  engine::Handle<engine::SpriteRenderer> sprFood{};
  SongPtr song;
  std::optional<Food> food;
  std::function<void(Disk&)> onClick;
  engine::Vec3 foodRestPosition{};

  /// The cover is hidden.
  bool isOpen() const;
  /// No food shows and the cover does.
  bool canOpen() const;
  /// The food sprite shows.
  bool hasFood() const;

  /// Binds OnClick to the object's OnTapSprite, when it has one.
  void Awake() override;
  /// `onClick` with this plate; a second tap in the same frame is dropped.
  void OnClick();
  void OpenAnim();
  /// The food's picture shown; false (nothing shown) without a food.
  bool ShowFood();
  void Close();

 private:
  engine::Connection tap_;
  std::uint64_t lastClickFrame_ = ~std::uint64_t{0};
};

}  // namespace game
