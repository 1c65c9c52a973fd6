/*
 * Carries backend requests from game code to the HTTP client and reports each outcome through one
 * of two callbacks. GetRequest adds the instance's stage and backup choice, while Send is static
 * and takes them from the caller. Send checks the preconditions and builds either the backup GET
 * or the backend POST, then starts Run on the host component. Run waits for the reply and picks
 * the callback.
 */
#include "frame/net/GSRestAPI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"

namespace game {

BackendSettings BackendSettings::Installed() {
  const platform::BuildSettings& settings = platform::InstalledBuildSettings();
  return {settings.Get("backend.endpoint"), settings.Get("backend.apiKey"), settings.Get("backend.credential"),
          settings.Get("backend.credentialSecret"), settings.Get("backend.backupUrl")};
}

bool BackendSettings::configured() const {
  // The backup address is left out because the POST does not need it; Send checks it separately on
  // the backup route.
  return !endpoint.empty() && !apiKey.empty() && !credential.empty() && !secret.empty();
}

GSRestAPI& GSRestAPI::Instance() {
  if (GSRestAPI* live = instance_.get()) return *live;
  engine::GameObject& object = engine::CreateObject("GSRestAPI");
  // Recording the new component as the instance is left to Awake.
  return object.AddComponent<GSRestAPI>();
}

void GSRestAPI::Awake() {
  if (instance_.get() && instance_.get() != this) {  // one only: a second copy removes itself
    engine::Engine::Get().world().Destroy(&gameObject());
    return;
  }
  instance_ = engine::Handle<GSRestAPI>(this);
  engine::Engine::Get().world().DontDestroyOnLoad(gameObject());
}

void GSRestAPI::OnDestroy() {
  // A duplicate that removed itself in Awake also ends up here, and must not clear the handle of
  // the live instance.
  if (instance_.get() == this) instance_ = {};
}

void GSRestAPI::GetRequest(const std::string& json, OnText onSuccess, OnFail onFail, const std::string& backupObject) {
  Send(*this, stage, isUseBackupServer, json, std::move(onSuccess), std::move(onFail), backupObject);
}

void GSRestAPI::Send(engine::Component& host, BackendStage stage, bool useBackup, const std::string& json,
                     OnText onSuccess, OnFail onFail, const std::string& backupObject) {
  // Runs onFail before Send returns, so callers must be ready for a callback inside their own
  // call. It captures by reference and must not be kept beyond Send.
  const auto refuse = [&](const char* why) {
    engine::Log().warn("Error While Sending: {}", why);
    if (onFail) onFail();
  };
  if (GameConfig::onlineServicesEnabled <= 0) return refuse("the online services are off");
  if (!platform::HttpClient::Exists()) return refuse("no HTTP client");
  const BackendSettings settings = BackendSettings::Installed();
  platform::HttpRequest request;
  request.reply = platform::ReplyKind::Text;
  // Both conditions are needed: with the backup switch on but no object name, the request still
  // goes to the backend as a POST.
  if (useBackup && !backupObject.empty()) {
    if (settings.backupUrl.empty()) return refuse("backup store not configured");
    // A plain GET of a public object: no body, no credentials.
    request.method = platform::HttpMethod::Get;
    request.url = settings.backupUrl + "/" + backupObject;
  } else {
    if (!settings.configured()) return refuse("backend not configured");
    request.method = platform::HttpMethod::Post;
    request.url = settings.endpoint + "/callback";
    request.body = json;
    request.contentType = "application/json;charset=utf-8";
    request.headers = {{"X-Api-Key", settings.apiKey},
                       {"X-Credential", settings.credential},
                       {"X-Credential-Secret", settings.secret},
                       {"X-Backend-Stage", stage == BackendStage::LIVE ? "LIVE" : "PREVIEW"}};
  }
  host.StartRoutine(Run(std::move(request), std::move(onSuccess), std::move(onFail)));
}

// The parameters are taken by value because the coroutine outlives Send, whose locals are gone by
// the time the reply arrives.
engine::Routine GSRestAPI::Run(platform::HttpRequest request, OnText onSuccess, OnFail onFail) {
  platform::HttpCall call = platform::HttpClient::Get().Start(std::move(request));
  co_await call;
  // The reference points into the call's result, so the call has to stay in scope until the
  // callback has returned.
  const platform::HttpResult& result = call->result();
  if (!result.ok()) {
    engine::Log().warn("Error While Sending: {} (status {})", result.reason, result.status);
    if (onFail) onFail();
    co_return;
  }
  if (onSuccess) onSuccess(result.body);
}

}  // namespace game
