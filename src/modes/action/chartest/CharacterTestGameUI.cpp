/*
 * Writes the HUD's information line from the current score; FormatInfo is static, so it works
 * without a HUD, and the update does nothing while no text is attached.
 */
#include "modes/action/chartest/CharacterTestGameUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "frame/util/TextUtils.h"

namespace game {

std::string CharacterTestGameUI::FormatInfo(const ScoreInfo& info) {
  return fmt::format("{} | Speed:x{}\n Score:{} | Accuracy:{}%", info.songName, FormatOneDecimal(info.speedRate),
                     TextUtils::FormatNumber(info.score), info.accuracy);
}

void CharacterTestGameUI::UpdateScoreInfo() {
  if (engine::ui::Text* text = textInfo.get()) text->SetText(FormatInfo(CurrentScoreInfo()));
}

}  // namespace game
