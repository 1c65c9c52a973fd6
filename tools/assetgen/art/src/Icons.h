// Interface icons, drawn in a 128 x 128 design box with one outline width (7 px at 128).
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Text.h"

namespace art {

// Every icon name, in sheet order.
const std::vector<std::string>& IconNames();
// Draws icon `name` centred at (cx, cy) scaled to `size` pixels; unknown names draw nothing.
void DrawUiIcon(Painter& p, const Font& font, const std::string& name, double cx, double cy,
                double size);

}  // namespace art
