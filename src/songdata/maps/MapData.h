// MapData: the root component of a song's map object: its stage characters, note and effect
// templates, audio clips, chart texts per difficulty, note mapping and tuning. The song
// loading routine instantiates the map ("maps/<id>", see MapTemplates.h) and the game reads
// everything from here. Unset fields are none (empty handles, empty names): callers cope.
//
// Character lookups by tag, the character swap, the place exchange of two characters, and the
// replacement of a character during play live here. Replacements reach the battle through the
// global state's game controller when it implements MapBattleHooks (beat list, health bar);
// with no game controller they do nothing. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapBattleHooks.h"
#include "songdata/maps/MapDataConfig.h"
#include "songdata/maps/NoteMapping.h"

namespace game {

class MapData : public engine::Component {
 public:
  using CharacterHandle = engine::Handle<Character>;
  using ObjectHandle = engine::Handle<engine::GameObject>;

  CharacterHandle myPlayer, opPlayer, partnerPlayer;
  std::vector<CharacterHandle> myPlayers, opPlayers, partnerPlayers;
  ObjectHandle textScoreBonusEffect;
  std::vector<ObjectHandle> listStartAnimation, listEndAnimation, listLoseAnimation, listTick;
  ObjectHandle tapArea, perfectArea;
  // Templates the battle instantiates; empty for none.
  std::string shortNote, longNote, tapEffect;
  // Audio clip resource names; empty for none.
  std::string backgroundMusicStart, backgroundMusicEnd, musicInst, musicVoice;
  /// Chart texts in the order easy, normal, hard; empty for most maps (the song's own charts
  /// are used then).
  std::vector<std::string> noteDatas;
  std::shared_ptr<NoteMappingData> noteMappingData;  // null for none
  ObjectHandle videoPlayer;
  bool isYoutubeVideoOnly = false;
  float enemyDamage = 0;
  int hpReduceWhenPressWrong = 1;  // -1: the remote default
  int maxHealth = 0;
  int minHPRemainWhenEnemyDamage = 0;
  bool isAllowChangeCharacter = true;
  bool isAllowSwapPosition = false;
  ObjectHandle animCustomGameOver;
  std::optional<AllModLoader> allModLoader;
  ObjectHandle healthBarCustom, timeBarCustom;
  MapDataConfig mapDataConfig;
  ObjectHandle food;
  bool isShowOpNote = true;

  // ---- Lookups by tag --------------------------------------------------------------------
  // With a tag: the side's listed characters that exist, are active and carry the tag (in
  // their tag list or as their single tag), in list order. With an empty tag or no such
  // character: the side's main character alone (an empty list when it is none).
  std::vector<Character*> GetMyPlayer(std::string_view tag) const;
  std::vector<Character*> GetOpPlayer(std::string_view tag) const;
  std::vector<Character*> GetPartnerPlayer(std::string_view tag) const;
  /// The three joined: player's, opponent's, partner's.
  std::vector<Character*> GetPlayer(std::string_view tag) const;

  // ---- Swaps -----------------------------------------------------------------------------
  /// The character swap at a song start: with isAllowSwapPosition the main characters change
  /// places first; then the roles are exchanged (main characters and side lists); both main
  /// characters' swap flag becomes `levelSwapCharacter` (the level state's isSwapCharacter)
  /// and isAllowSwapPosition. Missing main characters are skipped.
  void SwapCharacter(bool levelSwapCharacter);
  /// The same with the level state's isSwapCharacter (false without a level state).
  void SwapCharacter();
  /// The place exchange: feet, parents, sorting orders and mirrored scales. With `withScale`
  /// the scales follow the other's scale times the ratio of selection scales, mirrored when
  /// exactly one of the two is a hero template (b with the opposite rule). Our transforms are
  /// 2D: z scale stays 1.
  static void SwapCharacter(Character& a, Character& b, bool withScale);

  // ---- Replacement during play -----------------------------------------------------------
  // Each takes the new character's object: nothing when it is null or there is no game
  // controller; a warning and nothing else when it has no Character. `levelSwapCharacter`
  // is the level state's isSwapCharacter.
  void ChangeMyPlayerInMap(engine::GameObject* object, bool levelSwapCharacter);
  void ChangeOpPlayerInMap(engine::GameObject* object, bool levelSwapCharacter);
  /// The same two with the level state's isSwapCharacter.
  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void ChangePartnerInMap(engine::GameObject* object);

  /// The global state's game controller as hooks; null when there is none or it does not
  /// implement them.
  static MapBattleHooks* BattleHooks();
};

}  // namespace game
