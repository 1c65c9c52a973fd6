// The arithmetic of the battle camera: shake specs from chart events and map animations, the
// camera and map zoom targets, the focus side of a singer and the opening zoom's length. Pure
// functions, callable from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A shake request: "duration,strength" in seconds and strength units.
struct ShakeSpec {
  float duration = 0;
  float strength = 0;
  /// Only a positive duration with a non-zero strength shakes anything.
  bool Shakes() const { return duration > 0 && strength != 0; }
};

/// Parses "duration,strength": each part trimmed, a plain float with a '.' decimal point
/// (an optional sign, exponent, and ',' grouping are not accepted inside a part since ','
/// separates the parts). A missing, unparsable or non-finite part counts as 0 (a non-finite
/// part is logged once with the spec).
ShakeSpec ParseShakeSpec(std::string_view spec);

/// The camera size for a zoom: base / (zoom + 1). Empty (the camera keeps its size) when the
/// result is not a finite size above 0, i.e. for a zoom at or below -1 or a non-finite input.
std::optional<float> CameraZoomSize(float baseSize, float zoom);

/// The map's uniform scale for a zoom: (zoom + 1) × base when zoom + 1 >= 0, else
/// -base / (zoom + 1). Empty for a non-finite zoom, base or result (the map keeps its scale).
std::optional<float> MapZoomScale(float baseScale, float zoom);

enum class ShakeKind { Position, Rotation, Scale };

/// The tween identity of a shake: "ScreenShake" + target (0 the map, 1 the camera) + kind.
std::string ShakeTweenId(int target, ShakeKind kind);

/// Rotation shakes are given in strength units of a quarter turn.
inline float ShakeRotationDegrees(float strength) { return strength * 90.0f; }

/// Whether a singer is framed by its left position: it stands to the right of the other singer
/// (a greater centre x). Otherwise its right position is used.
inline bool FocusUsesLeftPosition(float singerCentreX, float otherCentreX) { return singerCentreX > otherCentreX; }

/// The stage offset that brings a focus point to the centre: x always, y only when the point
/// has a height (a focus transform); 0 y means the stage returns to height 0.
struct StageTarget {
  float x = 0;
  float y = 0;
};
StageTarget StageTargetFor(float stageX, float stageY, float pointX, float pointY);

/// The opening zoom's return, 2.5 beats (half a second per beat without a tempo).
double OpeningZoomSeconds(int bpm);

/// The note-driven focus switch ahead of the next note: allowed when more than `minTime`
/// seconds passed since the last change and the next note is more than `minDistance` above.
bool LookAheadAllowed(float now, float lastChange, float minTime, float nextHeight, float height,
                      float minDistance);

}  // namespace game
