/*
 * Maps the JSON key "success" to its field, in a shape built on first use.
 */
#include "services/web/GeneralResponse.h"

namespace game {

const platform::JsonRecord<GeneralResponse>& GeneralResponse::Shape() {
  static const auto shape = platform::JsonRecord<GeneralResponse>().Field("success", &GeneralResponse::success);
  return shape;
}

}  // namespace game
