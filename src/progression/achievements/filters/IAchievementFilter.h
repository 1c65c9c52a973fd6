// The interfaces of the achievement filters. Every filter answers whether a context matches
// and how far its counting is (IAchievementFilter); some can also replace keywords in an
// achievement's texts (IKeywordFilter), give a character face for its second icon
// (IIconProvider), or follow a challenge play while it runs (IPlaySessionFilter). A filter
// hands out the capabilities it has through the As... accessors (null when it has none).
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "frame/views/Activities.h"
#include "progression/achievements/filters/AchievementProgress.h"

namespace game {

class IKeywordFilter;
class IIconProvider;
class IPlaySessionFilter;

class IAchievementFilter {
 public:
  virtual ~IAchievementFilter() = default;
  /// Whether `context` (may be null) meets the condition. Counting filters count here and the
  /// story-week filter records the song, so a call is an event, not a query.
  virtual bool Match(const IAchievementContext* context) = 0;
  virtual AchievementProgress Progress() const = 0;

  virtual IKeywordFilter* AsKeywordFilter() { return nullptr; }
  virtual IIconProvider* AsIconProvider() { return nullptr; }
  virtual IPlaySessionFilter* AsPlaySessionFilter() { return nullptr; }
};

class IKeywordFilter {
 public:
  virtual ~IKeywordFilter() = default;
  /// `text` with this filter's keywords ("~songName~", "~week~", ...) replaced.
  virtual std::string ReplaceKeywords(std::string text) const = 0;
};

class IIconProvider {
 public:
  virtual ~IIconProvider() = default;
  /// A character face; null when there is none to show.
  virtual engine::SpritePtr Icon() const = 0;
};

class IPlaySessionFilter {
 public:
  virtual ~IPlaySessionFilter() = default;
  /// The goal can no longer be met in this play.
  virtual bool IsBroke(const PlaySession& session) const = 0;
  /// One line of the current standing, shown during play.
  virtual std::string LiveUpdate(const PlaySession& session) const = 0;
  /// The same line written at the end of `out`: the live text writes its lines into one
  /// buffer it keeps, on every progress of the play.
  virtual void AppendLiveUpdate(const PlaySession& session, std::string& out) const { out += LiveUpdate(session); }
  /// One line for the result screen.
  virtual std::string EndUpdate(const PlaySessionContext& context) const = 0;
};

}  // namespace game
