// SavingHandler: the best score of the run, loaded from the preference "bestScore" (int,
// default 0) when the component is created. It sets itself up in its own Awake (it does not
// register through the singleton's), so a copy placed in a scene loads too. Main thread only.
#pragma once

#include <string_view>

#include "frame/core/Singleton.h"

namespace game {

class SavingHandler final : public Singleton<SavingHandler> {
 public:
  static constexpr std::string_view kTypeName = "SavingHandler";
  static constexpr std::string_view kBestScoreKey = "bestScore";

  int bestScore = 0;

  void LoadData();
  /// Stores bestScore (saved with the preferences at the next scene change or quit).
  void SaveData() const;

 protected:
  void Awake() override { LoadData(); }
};

}  // namespace game
