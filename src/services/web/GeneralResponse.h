// GeneralResponse: the reply of requests whose answer is not read further than "did it work".
#pragma once

#include "services/web/IRequestBody.h"

namespace game {

struct GeneralResponse {
  bool success = false;

  static const platform::JsonRecord<GeneralResponse>& Shape();
};

}  // namespace game
