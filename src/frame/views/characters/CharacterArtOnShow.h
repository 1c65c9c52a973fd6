// CharacterArtOnShow: a character placed hidden (a stand-in singer a "Change Character" event
// brings on later) is built without its art; this component reads the art the first time the
// object is enabled outside the placement (DeferCharacterArt), so a sheet nobody sees is never
// decoded, and the character shows with its art on its very first frame. Until then the
// character has no sprite and no controller. FetchAhead starts the sheet's decode on a picture
// worker beforehand (the battle does, some seconds before the event that shows the character),
// so the showing only takes the decoded picture.
//
// DeferCharacterArt is the scope the map's placement of hidden characters runs in: the
// character templates built while one is alive take this component instead of their art.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace game {

struct CharacterArt;

class CharacterArtOnShow : public engine::Component {
 public:
  /// Gives the art (through the template, which keeps no pixels itself); called once; null
  /// leaves the character without art.
  std::function<std::shared_ptr<const CharacterArt>()> load;
  /// The sheet's picture `load` reads, for FetchAhead (empty: nothing to fetch).
  std::string picture;

  /// Fetches the sheet on a picture worker (the texture cache's Prefetch); nothing once the
  /// art is in.
  void FetchAhead() const;

  void OnEnable() override;
  /// Whether the art is in (the component stays, doing nothing, once it is).
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

/// While one is alive, character templates leave their art to a CharacterArtOnShow.
class DeferCharacterArt {
 public:
  DeferCharacterArt();
  ~DeferCharacterArt();
  DeferCharacterArt(const DeferCharacterArt&) = delete;
  DeferCharacterArt& operator=(const DeferCharacterArt&) = delete;
  static bool active();
};

}  // namespace game
