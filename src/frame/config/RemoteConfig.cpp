/*
 * Loads the tuning table in two passes: Awake fills it from the cache, then Update polls the
 * source and repeats the load once it is ready. Each pass walks RemoteRows() and picks a getter by
 * the type of the field's pointer; the typed getters take their text from GetRemoteString, which
 * alone reads and writes the cache. A field's current value is its fallback, so the second pass
 * builds on the first. The handle `ins` marks the one component that does this.
 */
#include "frame/config/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/remoteconfig/RemoteConfigAccess.h"
#include "platform/text/Numbers.h"

namespace game {
namespace {

// The editor's override list: one entry, a wider touch window when playing with a mouse.
constexpr std::pair<std::string_view, std::string_view> kEditorOverrides[] = {{"OBOXT", "2.5"}};

bool IsEditor() { return engine::Engine::Exists() && engine::Engine::Get().platform().isEditor; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, and a plain char may be
           // signed, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  static constexpr std::pair<std::string_view, uint32_t> names[] = {
      {"red", 0xFF0000},  {"green", 0x00FF00}, {"blue", 0x0000FF}, {"white", 0xFFFFFF}, {"black", 0x000000},
      {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"gray", 0x808080}, {"grey", 0x808080}};
  for (auto [name, rgb] : names)
    if (SameIgnoringCase(text, name)) return engine::Color::fromHex(rgb);
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  const std::string_view hex = text.substr(1);
  std::vector<int> d;
  for (char c : hex) {
    auto v = HexDigit(c);
    if (!v) return std::nullopt;
    d.push_back(*v);
  }
  // A short digit stands for itself twice, as d * 17 equals d * 16 + d: the 8 in "#f80" gives 136,
  // the same as "88" in the long form.
  auto channel = [&](std::size_t i, bool shortForm) {
    return shortForm ? (d[i] * 17) / 255.f : (d[2 * i] * 16 + d[2 * i + 1]) / 255.f;
  };
  // The count leaves out the '#'. Three or six digits give alpha 1, four or eight carry their own,
  // and other lengths such as 5 are no colour.
  switch (d.size()) {
    case 3: return engine::Color{channel(0, true), channel(1, true), channel(2, true), 1};
    case 4: return engine::Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return engine::Color{channel(0, false), channel(1, false), channel(2, false), 1};
    case 8: return engine::Color{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
    default: return std::nullopt;
  }
}

platform::IRemoteConfig& RemoteConfig::source() { return source_ ? *source_ : platform::RemoteConfigSource(); }

std::string RemoteConfig::GetRemoteString(std::string_view key, std::string_view fallback) {
  if (key.size() > kMaxKeyLength) engine::Log().error("ERROR : KEY IS NOT ALLOW THAN 12");
  // Returning here, before the cache is touched, keeps the override out of the preferences and
  // lets it win over cached and remote values alike.
  if (IsEditor())
    for (auto [k, v] : kEditorOverrides)
      if (k == key) return std::string(v);
  auto& prefs = platform::Prefs();
  std::string cached = prefs.GetString(key, fallback);
  if (!source().ready()) return cached;
  std::string remote = source().Value(key, fallback).text;
  // Stored so that the next run starts from this value before its source is ready.
  prefs.SetString(key, remote);
  return remote;
}

// Asks with an empty default, which stands for no value, so the numeric fallback is not written to
// the cache as text.
int RemoteConfig::GetRemoteInt(std::string_view key, int fallback) {
  const std::string text = GetRemoteString(key);
  return text.empty() ? fallback : platform::ParseIntOr(text, fallback);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float fallback) {
  const std::string text = GetRemoteString(key);
  if (text.empty()) return fallback;
  if (auto v = platform::ParseFloat(text)) {
    engine::Debug().debug("{} = {}", key, *v);
    return *v;
  }
  return fallback;
}

engine::Color RemoteConfig::GetRemoteColor(std::string_view key, engine::Color fallback) {
  const std::string text = GetRemoteString(key);
  return ParseHtmlColor(text).value_or(fallback);
}

void RemoteConfig::LoadNewConfig() {
  for (const ConfigRow& row : RemoteRows()) {
    const auto key = row.key;
    // The field is both fallback and target. An int at 2 with "4" in the cache becomes 4 in the
    // first pass; a remote "x" then leaves it at 4.
    std::visit(
        [key](auto field) {
          using F = decltype(field);
          if constexpr (std::is_same_v<F, std::monostate>) GetRemoteString(key);  // cached, read by nobody
          else if constexpr (std::is_same_v<F, int*>) *field = GetRemoteInt(key, *field);
          else if constexpr (std::is_same_v<F, float*>) *field = GetRemoteFloat(key, *field);
          else if constexpr (std::is_same_v<F, std::string*>) *field = GetRemoteString(key, *field);
          else *field = GetRemoteColor(key, *field);
        },
        row.value);
  }
}

void RemoteConfig::Awake() {
  // A second component removes its own object and returns before loading, so the values are not
  // reloaded and listeners are not called again.
  if (ins && ins.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  ins = engine::Handle<RemoteConfig>(this);
  engine::Engine::Get().world().DontDestroyOnLoad(gameObject());
  // The build's own values first (links, default characters); cached and remote ones win.
  ApplyBuildSettings(platform::InstalledBuildSettings());
  LoadNewConfig();
  engine::Log().info("tuning values loaded from the cache (TPGSCSA={})", GameConfig::playsBeforeSceneInterstitial);
  onRemoteConfigLoad.Invoke();
}

void RemoteConfig::Update() {
  if (isLoad || !source().ready()) return;
  // Latches the remote pass: later frames return at the test above, so the event is not raised
  // every frame.
  isLoad = true;
  LoadNewConfig();
  engine::Log().info("tuning values loaded from the remote configuration (TPGSCSA={})",
                     GameConfig::playsBeforeSceneInterstitial);
  onRemoteConfigLoad.Invoke();
}

void RemoteConfig::OnDestroy() {
  // A duplicate being destroyed must not clear the handle of the live component.
  if (ins.get() == this) ins = nullptr;
}

}  // namespace game
