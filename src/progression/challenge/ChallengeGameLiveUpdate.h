// ChallengeGameLiveUpdate: the playing goal's standing on the game screen - one line per
// condition of the goal ("Miss = 0: 0"), green while met and red once broken - written into
// its text when it starts (for an empty play) and after each progress of the play running
// now. Without a playing goal the text stays empty.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "frame/views/GameActivityCenter.h"

namespace game {

class ChallengeGameLiveUpdate final : public GameActivityHandlerComponent {
 public:
  static constexpr std::string_view kTypeName = "ChallengeGameLiveUpdate";
  engine::Handle<engine::ui::Text> txtChallengeGameInformation{};

  void Start() override;
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  std::span<const std::string_view> AcceptedActivities() const override;

 private:
  void Show(const PlaySession& session);
  std::string spare_;  // the text's previous lines, as room for the next
};

}  // namespace game
