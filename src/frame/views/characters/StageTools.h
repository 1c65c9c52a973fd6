// Stage-side bridges declared for the frame and the song data: the animation-event bridge of a
// stage, the animation-name importer, the show/hide tween of a UI object and the marker on
// intro, ending and lose objects. Their behaviour comes with the battle and the character
// subsystem, which derive from these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// Animation events of a stage's clips, forwarded to the battle.
class AnimationTool : public engine::Component {
 public:
  virtual void SetHP(float value) = 0;
  virtual void Change(float value) = 0;
  virtual void ResetHealthIncreaseRatio() = 0;
  virtual void SetHealthIncreaseRatio(float ratio) = 0;
  /// Each takes "a,b" (two texts split from the argument).
  virtual void ScreenShakePosition(std::string_view args) = 0;
  virtual void ScreenShakeRotation(std::string_view args) = 0;
  virtual void ScreenShakeScale(std::string_view args) = 0;
  virtual void SetCameraZoom(float zoom) = 0;
  virtual void SetMapZoom(float zoom) = 0;
  virtual void FocusObject(std::string_view name) = 0;
  virtual void FocusCharacter(std::string_view side) = 0;
  virtual void LockFocusCharacter(std::string_view side) = 0;
  virtual void UnlockFocusCharacter() = 0;
  virtual void ChangeTapArea(std::string_view args) = 0;
  virtual void GoToHome() = 0;
  virtual void NextLevel() = 0;
  /// Replaces the current map's runtime note rules with the asset's (same id, tag, type).
  virtual void MappingNote(std::string_view mappingAsset) = 0;
  /// In the story modes: changes the song week and marks the song list for update.
  virtual void ChangeListSongWeekStoryMode(std::string_view week) = 0;
};

/// Picks a mapping entry for an animation name.
class AnimatorImporter {
 public:
  virtual ~AnimatorImporter() = default;
  /// Index of the first entry whose key maps `animationName`, else the first whose first
  /// element maps it, else none.
  virtual std::optional<std::size_t> Pick(std::string_view animationName) const = 0;
};

/// Show and hide tween of a UI object.
class ShowAnimation : public engine::Component {
 public:
  int showAnimType = 0;
  /// The resting position move-in animations return to (read and written).
  engine::Vec3 DefaultPosition{};
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Marker on intro, ending and lose objects.
class InGameAnimationControl : public engine::Component {
 public:
  bool isPlayed = false;
  bool canIgnore = false;
};

}  // namespace game
