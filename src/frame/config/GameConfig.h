// GameConfig: the game's one table of tuning values. Every value starts at its built-in
// default; the remote configuration overwrites the ones that have a remote key (RemoteRows(),
// in load order). Plain static values read directly by every subsystem; main thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace platform { class BuildSettings; }

namespace game {

struct GameConfig {
  // UI colours.
  static inline engine::Color mainColor{160 / 255.f, 221 / 255.f, 1.f, 1.f};
  static inline engine::Color disabledColor{107 / 255.f, 107 / 255.f, 107 / 255.f, 1.f};
  static inline engine::Vec3 colorShift{140 / 255.f, 70 / 255.f, 110 / 255.f};
  static inline engine::Color brightColor{mainColor.r + colorShift.x, mainColor.g + colorShift.y,
                                          mainColor.b + colorShift.z, 1.f};
  static inline engine::Color buttonColor{0, 0, 0, 1};
  static inline engine::Color darkColor{mainColor.r - colorShift.x, mainColor.g - colorShift.y,
                                        mainColor.b - colorShift.z, 1.f};
  // Unlocks and ad pacing.
  static inline int adsToUnlockSong = 0;                // NATUSONG
  static inline int starsToUnlockSong = 3;              // NSTUSONG
  static inline int playsBeforeInterstitial = 0;        // NTPGCSADS
  static inline int interstitialInterval = 5;           // TBTAVIDEO
  static inline int secondaryInterstitialInterval = 60;  // TBTAVIDEO2
  /// App launches (ProgressPrefs::GetGamePlayCount, one a run) before a scene change may
  /// show an interstitial; not songs played.
  static inline int playsBeforeSceneInterstitial = 2;   // TPGSCSA
  // Health and notes.
  static inline int maxHealth = 30;
  static inline int maxLongNoteParts = 3;
  static inline int healthIncreaseRatio = 1;
  static inline int missDamage = 2;
  static inline int showOpponentNotesInTutorial = 1;
  // Switches.
  static inline int showPromoBanners = 1;
  static inline int showCharacters = 1;
  static inline int bannerInGame = 0;
  static inline int useBackupServer = 0;
  static inline int countdownBeats = 4;
  static inline int maxWeekShown = 100000;
  static inline int showCharacterSelect = 1;
  static inline int onlineServicesEnabled = 0;
  static inline int weekOrder = 123456789;
  static inline int playsBeforeGameBanner = 20;
  static inline int maxRevivals = 2;
  static inline int replayDialogType = 1;
  static inline int houseBannersFromRemoteConfig = 0;
  static inline int defaultDifficulty = 1;
  static inline int foodMaxHealth = 100;
  static inline int foodLevelOffset = 3;
  // Note speed, timing and lines.
  static inline float defaultNoteSpeed = 6.25f;
  static inline float defaultNoteSize = 1.6f;
  /// Output-latency compensation. Our mixer reports the sample being heard, so no delay is
  /// added by default (a phone's values would make every note late); still a remote key.
  static inline float musicDelay = 0.f;          // DTPMUSIC
  static inline float touchTimingOffset = 0.f;   // DTCDEF
  static inline float minFocusChangeTime = 1.f;
  static inline float minFocusChangeGap = 1.f;
  static inline float touchRange = 1.5f;
  static inline float bottomLineY = -2.9f;
  static inline float perfectLineY = 3.8f;
  static inline float minOpponentNoteGap = 0.5f;
  static inline float maxTouchAreaScale = 2.f;
  static inline int freeReplayPlayCount = 3;
  static inline int freeRevivalTime = 5;
  static inline float reviveGraceTime = 3.f;
  static inline float reviveRewindTime = 2.f;
  static inline std::string noContactCountries = "CN";
  /// Seconds between app-open ads; read by the app-open ads once they are built.
  static inline int appOpenInterval = 10;  // TBNAAAOA
  static inline int appOpenWaitTime = 5;
  static inline float simultaneousNoteWindow = 0.01f;
  static inline int unlockSongByStars = 0;
  static inline int useHouseBanners = 0;
  static inline int cloudBannerCacheHours = 24;
  /// Minutes after which a loaded first-network ad counts as stale; read by the ad manager's
  /// gate once it is built.
  static inline int adExpiryMinutes = 60;  // ADMOBAEM
  static inline float foodSongWindow = 30.f;
  static inline int loginBonusEnabled = 1;
  /// App launches (ProgressPrefs::GetGamePlayCount) before app-open ads show; not songs played.
  static inline int playsBeforeAppOpenAd = 10;  // NTPGCSOADS
  static inline float characterTestSongWindow = 45.f;
  static inline std::string tutorialSongId;
  static inline int showSongAnimations = 1;
  static inline int achievementRewardsEnabled = 1;
  static inline float twoPlayerNoteSpeed = 5.f;
  static inline float twoPlayerLineY = 4.2f;
  static inline float twoPlayerMinFocusChangeTime = 0.5f;
  static inline float twoPlayerMinFocusChangeGap = 0.5f;
  static inline int twoPlayerUnlockWeek = 0;
  static inline int noteUpUnlockWeek = 0;
  static inline int challengeUnlockWeek = 0;
  static inline int tutorialOnFirstPlay = 1;
  static inline int appOpenPerSession = 1;
  static inline int glimberUnlockWeek = 0;
  static inline int shootingUnlockWeek = 0;
  static inline int laneMidiStep = 6;
  /// Build setting "characters.defaultUnlocked" when given, else these: the character-test
  /// menu's starter characters, the first three of the generated character list.
  static inline std::string defaultUnlockedCharacters = "rico,pim,vela";
  static inline int characterTestUnlockWeek = -1;
  static inline float characterTestPauseOffset = 0.1f;
  static inline float characterTestJumpLead = 0.4f;
  static inline float characterTestMuteGap = 0.f;
  // Links are build settings (ApplyBuildSettings); empty until a settings file or the
  // environment names them. A link that is not https stays here; opening it is refused.
  static inline std::string chatServerLink;
  static inline std::string socialPageLink;
  static inline std::string shortVideoPageLink;
  static inline std::string videoChannelLink;
  static inline std::string privacyPolicyLink;
  static inline int useAssetPackBundles = 0;
  static inline int awaitAssetPackRequest = 1;

  // Fixed in the build (no remote key).
  static inline bool testMode = false;
  static inline std::string defaultLastSongId;
  /// Build setting "links.storePage"; empty until one is given.
  static inline std::string storePageUrl;
  static inline int defaultSongDataVersion = 5;
  static inline std::string gameVersion = "3.7.2";
  static inline int lastSongsUnlockCount = 2;
  static inline float minCameraAspect = 0.6f;
  static inline float healthBoostFactor = 2.f;
  static inline float speedDownBoostFactor = 0.8f;
  static inline float speedUpBoostFactor = 2.f;
  static inline int onlineCheckMode = 0;
  static inline int defaultNoteDirection = 0;
  static inline int playerScoreBase = 200;
  static inline float shootingBottomLineY = -2.2f;
  static inline std::string defaultGunId = "gun-1";
  static inline int perfectStreakBonusCap = 5;
  static inline float longNoteHealthBonusRatio = 1.f;
  /// Lowers the bottom line to -2.85 and ends notes there when set.
  static inline bool lowBottomLine = false;
};

/// One remote row: its key and the value it fills (none: loaded and cached, read by nobody).
struct ConfigRow {
  std::string_view key;
  std::variant<std::monostate, int*, float*, std::string*, engine::Color*> value;
};

/// Every remote row, in the order the remote configuration loads them.
std::span<const ConfigRow> RemoteRows();

/// One value that comes from the build settings: the settings key and the field it fills.
struct BuildSettingRow {
  std::string_view settingsKey;
  std::string* value;
};

/// The links and the default unlocked characters, filled from the build settings.
std::span<const BuildSettingRow> BuildSettingRows();
/// Copies every build-setting row that `settings` gives (a non-empty value) into GameConfig;
/// the others keep their values. Run before the cached and remote values are loaded, so
/// those still win.
void ApplyBuildSettings(const platform::BuildSettings& settings);

}  // namespace game
