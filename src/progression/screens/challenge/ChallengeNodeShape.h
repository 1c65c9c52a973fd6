// NodeShape: where a node of the challenge road map sits in its row - "alone" (the only node
// of the row), "left" (the first branch of a fork), "center" (a middle branch) or "right" (the
// last branch) - and what that means for the connector lines the node card draws towards its
// neighbours in the fork. Compared by its text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class NodeShape {
 public:
  static NodeShape Alone() { return NodeShape("alone"); }
  static NodeShape Left() { return NodeShape("left"); }
  static NodeShape Center() { return NodeShape("center"); }
  static NodeShape Right() { return NodeShape("right"); }
  /// The shape of branch `index` of a fork of `count` branches (one branch is "alone").
  static NodeShape OfBranch(std::size_t index, std::size_t count);

  const std::string& text() const { return text_; }
  bool operator==(const NodeShape& other) const { return text_ == other.text_; }

  /// The alpha of the connector towards the left neighbour: drawn for "right" and "center".
  float LeftConnectorAlpha() const;
  /// The alpha of the connector towards the right neighbour: drawn for "left" and "center".
  float RightConnectorAlpha() const;

  /// A connector that is not drawn keeps a trace of alpha, so it still lays out.
  static constexpr float kHiddenAlpha = 0.0001f;

 private:
  explicit NodeShape(std::string_view text) : text_(text) {}
  std::string text_;
};

}  // namespace game
