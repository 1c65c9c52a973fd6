// What the battle does with a fired chart event: zoom pulses, character animations and
// changes, lyric lines, shakes and scroll-speed changes; and the two-player mode's switch that
// turns touch-driven events off.
//
// Numbers in event values read like "0.015", " 2 ", "+1.5" or "1e-2"; a text that is not a
// whole number keeps the action's default.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/HiddenArt.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// A fired event runs its own trigger first; HandleEvent then picks the action and reads the two
// text values in the way that action needs. Character actions ask LevelSwapsCharacters which side
// plays which role, so they follow the swap. Speed changes are computed by ScrollSpeedTarget and
// share one tween handle, so a new change replaces one still running. An action whose target is
// missing ends without touching the stage.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Gives nothing for empty or partly numeric text, which lets callers tell a bad value from a real
// 0.
std::optional<float> ParseNumber(std::string_view text) {
  std::string_view t = Trimmed(text);
  // std::from_chars does not accept a leading plus, so one is removed here.
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end pointer must reach the end of the text: "1.5x" stops at the x and is refused. A number
  // out of range for float is refused through `ec`.
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return value;
}

float NumberOr(std::string_view text, float fallback) { return ParseNumber(text).value_or(fallback); }

// No level counts as not swapped.
bool LevelSwapsCharacters() {
  const LevelController* level = LevelController::ins.get();
  return level && level->isSwapCharacter;
}

const char* TypeName(CharacterType type) {
  switch (type) {
    case CharacterType::Hero: return "Hero";
    case CharacterType::Opponent: return "Opponent";
    case CharacterType::Partner: return "Partner";
  }
  return "Other";
}

using CharacterList = std::vector<engine::Handle<Character>>;

/// The first listed character whose normalised object name is `name`, or null.
Character* FindByName(const CharacterList& list, const std::string& name) {
  // Empty handles are skipped. The object's name is normalised before the comparison, so `name`
  // has to be normalised by the caller.
  for (const auto& handle : list)
    if (Character* c = handle.get(); c && Character::GetCharacterName(c->gameObject().name()) == name) return c;
  return nullptr;
}

}  // namespace

void GameController::HandleEvent(const Zorb::NoteEventItem& item) {
  // Runs for every event, including those whose action is None or whose values turn out to be
  // unusable.
  Zorb::Invoke(item.onTrigger);
  MapData* map = mapData.get();
  const std::string& value1 = item.mappingEventData1;
  const std::string& value2 = item.mappingEventData2;
  switch (item.triggerType) {
    case NoteEventAction::Add_Camera_Zoom:
    case NoteEventAction::Add_Map_Zoom: {
      const auto a = ParseNumber(value1);
      const auto b = ParseNumber(value2);
      // Both numbers are required; zooms have no default to fall back on.
      if (!a || !b) return;
      // For "0.5" and "0.25" this is 0.5 - 0.25 / 1.25 = 0.3. A second value of 0 leaves the first
      // unchanged.
      const float zoom = *a - *b / (*b + 1);
      // A second value of -1 makes the divisor 0, and the infinite result must not reach the map's
      // zoom.
      if (!std::isfinite(zoom)) {
        engine::Log().warn("Zoom event \"{}\" \"{}\" gives no usable zoom; ignored", value1, value2);
        return;
      }
      const MusicController* music = musicController.get();
      // The zoom is given one beat as its time, or 0 when there is no music controller.
      SetMapZoom(zoom, music ? music->timePerBeat : 0.f);
      return;
    }
    case NoteEventAction::Play_Animation: {
      engine::Debug().debug("Anim to play: {} character {}", value1, value2);
      Character* target = nullptr;
      if (map) {
        const bool swap = LevelSwapsCharacters();
        // A swap exchanges hero and opponent but leaves the partner alone. Any type other than
        // Partner or Hero falls to the opponent's side.
        switch (Character::GetCharacterType(value2)) {
          case CharacterType::Partner: target = map->partnerPlayer.get(); break;
          case CharacterType::Hero: target = (swap ? map->opPlayer : map->myPlayer).get(); break;
          default: target = (swap ? map->myPlayer : map->opPlayer).get(); break;
        }
      }
      if (!target) {
        engine::Log().warn("Can not find character to play animation");
        return;
      }
      target->PlayAnimationByName(value1);
      return;
    }
    case NoteEventAction::Change_Character:
      if (map) ChangeCharacterForEvent(*map, value1, value2);
      return;
    case NoteEventAction::Lyric: {
      TextAnimation* text = nullptr;
      if (map && !value1.empty())
        if (engine::GameObject* child = map->gameObject().Find(value1)) text = child->GetComponent<TextAnimation>();
      // If the first value names no child with a TextAnimation, one found under the map is used
      // instead.
      if (!text && map) text = map->gameObject().GetComponentInChildren<TextAnimation>(true);
      if (!text) {
        engine::Log().warn("Can not find TextAnimation component InGameShowText");
        return;
      }
      text->Play(value2);
      return;
    }
    case NoteEventAction::Screen_Shake: {
      // Without a stage handler: its default flags (position only).
      const DataEventHandler* f = DataEventHandler::ins.get();
      ScreenShake(value1, value2, f ? f->isShakePostion : true, f ? f->isShakeRotation : false,
                  f ? f->isShakeScale : false);
      return;
    }
    case NoteEventAction::Change_Scroll_Speed:
      // Unreadable values mean factor 1 and 0 seconds, which is an immediate return to the song's
      // normal speed.
      ChangeScrollSpeed(NumberOr(value1, 1), NumberOr(value2, 0));
      return;
    case NoteEventAction::None: return;
  }
}

// The first value selects the role and the second the character to bring in. The new one is
// searched for only in that role's own list.
void GameController::ChangeCharacterForEvent(MapData& map, const std::string& value1, const std::string& value2) {
  const std::string name = Character::GetCharacterName(value2);
  const bool swap = LevelSwapsCharacters();
  engine::Handle<Character> playerSlot = swap ? map.opPlayer : map.myPlayer;
  engine::Handle<Character> opponentSlot = swap ? map.myPlayer : map.opPlayer;
  // The lists are references, unlike the copied handles above, so an addition below lands in the
  // map itself.
  CharacterList& playerList = swap ? map.opPlayers : map.myPlayers;
  CharacterList& opponentList = swap ? map.myPlayers : map.opPlayers;
  const CharacterType type = Character::GetCharacterType(value1);
  engine::Debug().debug("Auto Change_Character: {} to {} Char type {}", value1, name, TypeName(type));

  Character* current = nullptr;
  CharacterList* list = nullptr;
  switch (type) {
    case CharacterType::Partner:
      current = map.partnerPlayer.get();
      if (!current || current->gameObject().name() == value2) return;
      list = &map.partnerPlayers;
      break;
    case CharacterType::Opponent:
      current = opponentSlot.get();
      if (!current || current->gameObject().name() == value2) return;
      list = &opponentList;
      break;
    case CharacterType::Hero:
      current = playerSlot.get();
      if (!current || current->gameObject().name() == name) return;
      list = &playerList;
      break;
    default: return;
  }
  const engine::Handle<Character> currentHandle = current;
  // The character on stage is added if it is not listed yet, so that a later event can find it by
  // name and change back.
  if (std::find(list->begin(), list->end(), currentHandle) == list->end()) list->push_back(currentHandle);
  Character* next = FindByName(*list, name);
  if (!next) {
    engine::Debug().debug("Can not find character name {}", name);
    return;
  }
  next->gameObject().SetActive(true);
  // The new character takes over the present opacity, which has to be read before the next line
  // sets it to 0.
  next->SetAlpha(current->GetAlpha());
  current->SetAlpha(0);
  current->gameObject().SetActive(false);
  switch (type) {
    case CharacterType::Partner: map.ChangePartnerInMap(&next->gameObject()); break;
    case CharacterType::Opponent: map.ChangeOpPlayerInMap(&next->gameObject()); break;
    default: map.ChangeMyPlayerInMap(&next->gameObject()); break;
  }
  // Once the battle shows the new one (its health-bar icon too), the one gone lets its sheet's
  // pixels go; they come back on the frame it next shows.
  LetHiddenArtGo(current->gameObject(), &next->gameObject());
}

// Works from baseBoxSpeed and not from the current speed, so factors do not pile up: 2 followed by
// 1 ends at normal speed. With factor 1.5, base 4, offset 1, multiple 1.2 and a boost of 1 the
// target is 1.5 * 5 * 1.2 = 9. A missing song counts as multiple 1 and missing level data as
// offset 0.
float GameController::ScrollSpeedTarget(float factor) const {
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  const float multiple = song ? song->GetSpeedMultiple(level->gameDifficultMode) : 1.f;
  const MusicController* music = musicController.get();
  const float offset = music && music->levelData ? music->levelData->offsetSpeed : 0.f;
  return factor * (baseBoxSpeed + offset) * multiple * ActiveBoosts::SpeedMultiplier();
}

void GameController::ChangeScrollSpeed(float factor, float seconds) {
  const float target = ScrollSpeedTarget(factor);
  engine::Debug().debug("Change scroll speed from {} to {}in {}", boxSpeed, target, seconds);
  // Stopped even when the new speed is set at once, or the old tween would overwrite it on its
  // next step.
  scrollSpeedTween.Kill();
  // Written as a negation so that NaN takes the immediate path along with zero and negative times.
  if (!(seconds > 0)) {
    SetBoxSpeed(target);
    return;
  }
  // The callbacks hold a handle instead of `this`, so once the controller is gone the getter gives
  // 0 and the setter does nothing.
  engine::Handle<GameController> self = this;
  scrollSpeedTween = engine::tween::To(
                         [self] { const GameController* c = self.get(); return c ? c->GetBoxSpeed() : 0.f; },
                         [self](float speed) { if (GameController* c = self.get()) c->SetBoxSpeed(speed); }, target,
                         seconds)
                         .SetEase(engine::Ease::Linear)
                         .SetTarget(*this);
}

// Changes the shared event list in place, and nothing here restores the old types. Events of other
// types stay as they are.
void GameController::IgnoreEventTouchNote() {
  Zorb::EventHandler* events = Zorb::EventHandler::ins.get();
  if (!events) return;
  for (auto& item : events->noteEvents)
    if (item.eventType == NoteEventType::TOUCHED_NOTE || item.eventType == NoteEventType::MISS_NOTE) {
      item.eventType = NoteEventType::NONE;
      item.ignoreGenerateNote = true;
    }
}

}  // namespace game
