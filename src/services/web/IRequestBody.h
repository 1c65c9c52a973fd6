// IRequestBody: what every JSON record of the web clients is, request bodies and replies alike.
// A record is a plain struct whose in-class initialisers are its defaults and whose static
// Shape() names its JSON keys in order (platform::JsonRecord): written in that order, read
// with unknown keys ignored and missing ones kept at their defaults.
//
//   struct ScoreReply {
//     bool success = false;
//     int rank = 0;
//     static const platform::JsonRecord<ScoreReply>& Shape();
//   };
#pragma once

#include <concepts>

#include "platform/json/JsonRecord.h"

namespace game {

template <typename T>
concept IRequestBody = std::default_initializable<T> && requires {
  { T::Shape() } -> std::convertible_to<const platform::JsonRecord<T>&>;
};

}  // namespace game
