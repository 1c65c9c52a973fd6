// The activity records that travel on the activity bus, and the contexts they describe
// themselves with. Every activity has a new random UUID text id, held in place (a challenge
// play pushes a record on every hit).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/Uuid.h"

#include "frame/views/PlaySession.h"

namespace game {

/// Marker of the records achievement and challenge checks read.
class IAchievementContext {
 public:
  virtual ~IAchievementContext() = default;
};

class GameActivity;

/// A challenge as the records see it: whether a play broke its playing goal, and whether an
/// activity completes that goal (an event: a passing check records the goal).
class IChallenge {
 public:
  virtual ~IChallenge() = default;
  virtual bool IsBroke(const PlaySession& session) const = 0;
  virtual bool Check(const GameActivity* activity) = 0;
};

struct ActionEvent {
  std::string eventId;
};

class PlaySessionContext final : public IAchievementContext {
 public:
  explicit PlaySessionContext(std::shared_ptr<PlaySession> s) : session(std::move(s)) {}
  const std::shared_ptr<PlaySession> session;
};

class PlayProgressContext final : public IAchievementContext {
 public:
  explicit PlayProgressContext(std::shared_ptr<PlaySession> s) : session(std::move(s)) {}
  static std::shared_ptr<PlayProgressContext> CreateEmpty();
  const std::shared_ptr<PlaySession> session;
};

class ChallengePlaySessionContext final : public IAchievementContext {
 public:
  ChallengePlaySessionContext(std::shared_ptr<PlaySession> s, std::shared_ptr<IChallenge> c)
      : session(std::move(s)), challenge(std::move(c)) {}
  const std::shared_ptr<PlaySession> session;
  const std::shared_ptr<IChallenge> challenge;
};

class ActionEventContext final : public IAchievementContext {
 public:
  explicit ActionEventContext(ActionEvent e) : event(std::move(e)) {}
  const ActionEvent event;
};

class GameActivity {
 public:
  GameActivity();
  virtual ~GameActivity() = default;
  std::string_view Id() const { return id.view(); }
  virtual std::shared_ptr<IAchievementContext> Context() const = 0;
  virtual bool IsExpired() const { return false; }
  /// The class name handlers match on ("SongClearedActivity").
  virtual std::string_view TypeName() const = 0;

 protected:
  /// A record used again for a new push takes a new id: each push is an activity of its own.
  void TakeNewId();

 private:
  platform::UuidText id;
};

class SongClearedActivity final : public GameActivity {
 public:
  explicit SongClearedActivity(std::shared_ptr<PlaySession> s) : session(std::move(s)) {}
  std::shared_ptr<IAchievementContext> Context() const override { return std::make_shared<PlaySessionContext>(session); }
  std::string_view TypeName() const override { return "SongClearedActivity"; }
  const std::shared_ptr<PlaySession> session;
};

class SongFailedActivity final : public GameActivity {
 public:
  explicit SongFailedActivity(std::shared_ptr<PlaySession> s) : session(std::move(s)) {}
  std::shared_ptr<IAchievementContext> Context() const override { return std::make_shared<PlaySessionContext>(session); }
  bool IsExpired() const override { return true; }
  std::string_view TypeName() const override { return "SongFailedActivity"; }
  const std::shared_ptr<PlaySession> session;
};

class PlayProgressActivity final : public GameActivity {
 public:
  explicit PlayProgressActivity(std::shared_ptr<PlaySession> s) : session(std::move(s)) {}
  std::shared_ptr<IAchievementContext> Context() const override { return std::make_shared<PlayProgressContext>(session); }
  std::string_view TypeName() const override { return "PlayProgressActivity"; }
  /// The session copied from `next` into the record's own storage (its texts and lanes keep
  /// their room), with a new id: for a producer that pushes again a record nothing else holds
  /// any more. `next` must be of the session's own class.
  void Refill(const PlaySession& next);
  const std::shared_ptr<PlaySession> session;
};

class ChallengeBrokenActivity final : public GameActivity {
 public:
  ChallengeBrokenActivity(std::shared_ptr<IChallenge> c, std::shared_ptr<PlaySession> s)
      : challenge(std::move(c)), session(std::move(s)) {}
  std::shared_ptr<IAchievementContext> Context() const override {
    return std::make_shared<ChallengePlaySessionContext>(session, challenge);
  }
  std::string_view TypeName() const override { return "ChallengeBrokenActivity"; }
  const std::shared_ptr<IChallenge> challenge;
  const std::shared_ptr<PlaySession> session;
};

class ActionEventActivity final : public GameActivity {
 public:
  explicit ActionEventActivity(ActionEvent e) : event(std::move(e)) {}
  std::shared_ptr<IAchievementContext> Context() const override { return std::make_shared<ActionEventContext>(event); }
  std::string_view TypeName() const override { return "ActionEventActivity"; }
  const ActionEvent event;
};

}  // namespace game
