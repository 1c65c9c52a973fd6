// GSRestAPI: the game backend's request path, kept for the run on a persistent object
// (Instance() makes it on first use). FrcUpdt and the house banners (GSHelper) both send
// through Request(), so the backend is reached one way only:
//  - POST backend.endpoint + "/callback", the JSON text as the body, credentials in the
//    headers X-Api-Key, X-Credential, X-Credential-Secret and X-Backend-Stage ("LIVE" or
//    "PREVIEW"). Credentials come from the build settings ("backend.apiKey",
//    "backend.credential", "backend.credentialSecret", or their TEMPO_CLASH_... variables) and
//    never appear in an address or a log line.
//  - With isUseBackupServer and a backup object name: GET backend.backupUrl + "/" + that name
//    instead, with no body and no credentials (the backup store is public).
// The online switch ("ISCLLAPI") gates the path: with it off nothing is sent and onFail runs
// at once, as it does when the settings are missing. Only a 2xx reply reaches onSuccess; an
// error status or a connection error logs "Error While Sending: ..." and calls onFail.
// Requests are routines of the component that starts them: when it goes, no callback runs.
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/net/HttpRequest.h"

namespace game {

enum class BackendStage { LIVE = 0, PREVIEW = 1 };

/// The backend's build settings, read when needed.
struct BackendSettings {
  std::string endpoint, apiKey, credential, secret, backupUrl;

  static BackendSettings Installed();
  /// The callback endpoint and its three credentials are all set.
  bool configured() const;
};

class GSRestAPI final : public engine::Component {
 public:
  using OnText = std::function<void(const std::string&)>;
  using OnFail = std::function<void()>;

  /// The live instance, made on a new persistent object "GSRestAPI" when there is none.
  static GSRestAPI& Instance();
  static bool Exists() { return instance_.get() != nullptr; }

  BackendStage stage = BackendStage::LIVE;
  bool isUseBackupServer = false;

  void Awake() override;
  void OnDestroy() override;

  /// Sends `json` (see the header comment); exactly one callback follows unless this
  /// component goes first.
  void GetRequest(const std::string& json, OnText onSuccess, OnFail onFail, const std::string& backupObject = {});

  /// Starts the request on `host` (the shared form FrcUpdt uses too).
  static void Send(engine::Component& host, BackendStage stage, bool useBackup, const std::string& json,
                   OnText onSuccess, OnFail onFail, const std::string& backupObject = {});

 private:
  static engine::Routine Run(platform::HttpRequest request, OnText onSuccess, OnFail onFail);
  static inline engine::Handle<GSRestAPI> instance_{};
};

}  // namespace game
