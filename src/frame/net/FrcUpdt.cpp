#include "frame/net/FrcUpdt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/device/DeviceAccess.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"

namespace game {

void FrcUpdt::Awake() {
  const platform::BuildSettings& settings = platform::InstalledBuildSettings();
  endpoint_ = settings.Get("backend.endpoint");
  apiKey_ = settings.Get("backend.apiKey");
  credential_ = settings.Get("backend.credential");
  secret_ = settings.Get("backend.credentialSecret");
}

bool FrcUpdt::configured() const {
  return !endpoint_.empty() && !apiKey_.empty() && !credential_.empty() && !secret_.empty();
}

void FrcUpdt::GetRequest(const std::string& json, std::function<void(const std::string&)> onSuccess,
                         std::function<void()> onFail, const std::string& /*backupObject*/) {
  if (!configured() || !platform::HttpClient::Exists()) {
    engine::Log().warn("Error While Sending: backend not configured");
    if (onFail) onFail();
    return;
  }
  StartRoutine(Send(json, std::move(onSuccess), std::move(onFail)));
}

engine::Routine FrcUpdt::Send(std::string json, std::function<void(const std::string&)> onSuccess,
                              std::function<void()> onFail) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = endpoint_ + "/callback";
  request.body = std::move(json);
  request.contentType = "application/json;charset=utf-8";
  request.reply = platform::ReplyKind::Text;
  request.headers = {{"X-Api-Key", apiKey_},
                     {"X-Credential", credential_},
                     {"X-Credential-Secret", secret_},
                     {"X-Backend-Stage", stage == BackendStage::LIVE ? "LIVE" : "PREVIEW"}};
  platform::HttpCall call = platform::HttpClient::Get().Start(std::move(request));
  co_await call;
  const platform::HttpResult& result = call->result();
  if (!result.ok()) {
    engine::Log().warn("Error While Sending: {} (status {})", result.reason, result.status);
    if (onFail) onFail();
    co_return;
  }
  if (onSuccess) onSuccess(result.body);
}

void FrcUpdt::SetData(const BannerData& banner) {
  engine::Log().info("Force update {}", nlohmann::json{{"url", banner.url}, {"adsId", banner.adsId}}.dump());
  engine::GameObject& root = gameObject();
  auto* canvas = root.GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = &engine::ui::MakeCanvas(root, 100, 0.5f);
  canvas->sortingOrder = 100;

  engine::ui::Image& cover = engine::ui::CreatePanel(root, "Cover", engine::Color::black(), 0);
  cover.rectTransform().Place({0.5f, 0.5f}, {2000, 2000});
  auto& button = cover.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &cover;
  const BannerData target = banner;
  button.onClick.AddListener([target] {
    if (platform::IDevice* device = platform::Device()) device->OpenUrl(target.url);
    SendDesignEvent("BannerAds:Click-" + target.adsId);
  });

  engine::ui::Text& text =
      engine::ui::CreateText(cover.gameObject(), "Notice", kNotice, 40, engine::ui::TextAnchor::MiddleCenter);
  text.rectTransform().Place({0.5f, 0.5f}, {500, 100});
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 60;
  text.raycastTarget = false;
  isOverlayShown = true;
}

}  // namespace game
