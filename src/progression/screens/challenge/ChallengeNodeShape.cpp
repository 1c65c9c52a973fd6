/*
 * Places a fork's branch by its index and turns that place into connector alphas.
 */
#include "progression/screens/challenge/ChallengeNodeShape.h"

namespace game {

NodeShape NodeShape::OfBranch(std::size_t index, std::size_t count) {
  if (count <= 1) return Alone();
  if (index == 0) return Left();
  // Of 3 branches, index 1 is center; of 2, none is.
  if (index + 1 >= count) return Right();
  return Center();
}

float NodeShape::LeftConnectorAlpha() const { return *this == Right() || *this == Center() ? 1.0f : kHiddenAlpha; }

float NodeShape::RightConnectorAlpha() const { return *this == Left() || *this == Center() ? 1.0f : kHiddenAlpha; }

}  // namespace game
