/*
 * Turns a comparison operator into its sign, with "=" for any value other than LESS_THAN and
 * MORE_THAN.
 */
#include "frame/util/CompareOperator.h"

#include <fmt/format.h>

namespace game {

std::string OperatorText(CompareOperator op, std::string_view colour) {
  const char* sign = op == CompareOperator::LESS_THAN ? "<" : op == CompareOperator::MORE_THAN ? ">" : "=";
  if (colour.empty()) return sign;
  return fmt::format("<color={}>{}</color>", colour, sign);
}

}  // namespace game
