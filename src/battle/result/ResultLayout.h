// ResultLayout: arranges the result screen for the window's shape. In a tall window the two
// portraits stand side by side above the result panel; in a wide one they flank the panel,
// larger, each centred in the room between the panel and its window edge (shrunk to fit that
// room), and the panel takes their place. Each arranged piece has a place (offset of its centre
// from an anchor point of its parent, the parent's centre unless told, and size) for both
// shapes and may hide in one of them. It arranges on its
// first frame and again whenever the canvas size changes. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game::result {

class ResultLayout final : public engine::Component {
 public:
  static constexpr float kMiddleHalfWidth = 350;
  /// Half the width of what stays in the middle in a wide window (canvas units).
  float middleHalfWidth = kMiddleHalfWidth;
  /// The narrowest room beside the middle that still takes a flanking piece.
  static constexpr float kMinFlankRoom = 300;
  static constexpr float kFlankMargin = 24;
  /// Where the outcome word's plate ends, down from the canvas centre: the tall and the
  /// wide arrangement (see ArrangeResult).
  static constexpr float kHeaderBottomTall = 482 - 110 / 2;
  static constexpr float kHeaderBottomWide = 480 - 120 / 2;
  /// Where the panel's lines begin at most (six lines centred in the tall panel), and where
  /// the wide panel ends, up from the canvas centre.
  static constexpr float kLinesTopTall = 30;
  static constexpr float kPanelBottomWide = 115 - 470 / 2;

  struct Place {
    engine::Vec2 position;
    engine::Vec2 size;
    bool shown = true;
    engine::Vec2 anchor{0.5f, 0.5f};
  };
  struct Piece {
    engine::Handle<engine::GameObject> object;
    Place tall;
    Place wide;
    /// In a wide window: -1 beside the middle on the left, 1 on the right (the wide place's
    /// x is then decided by the room), 0 placed as given.
    int flank = 0;
  };
  std::vector<Piece> pieces;

  void LateUpdate() override;
  /// Places every piece for a canvas of `area` (canvas units) now.
  void Arrange(engine::Vec2 area);
  /// A canvas of `area` takes the wide arrangement.
  bool IsWide(engine::Vec2 area) const { return area.x / 2 - middleHalfWidth >= kMinFlankRoom; }
  bool wide() const { return wide_; }

 private:
  engine::Vec2 area_{};
  bool wide_ = false;
};

}  // namespace game::result
