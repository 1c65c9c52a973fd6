/*
 * Plays a pack store from a local folder: requests advance by simulated bytes at each Tick, and
 * scripts in the settings can make a pack unavailable, ask for Wi-Fi or fail part way. Request
 * only queues; the next Tick checks the pack through Start and moves it on through Advance. A
 * request waiting for Wi-Fi stands still until AnswerConfirmation releases or fails it. Completed
 * packs enter the delivered list, which is written to the state file and read back by the
 * constructor.
 */
#include "platform/packs/LocalPackStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"
#include "platform/json/JsonParse.h"

namespace platform {

LocalPackStore::LocalPackStore(std::filesystem::path storeFolder, std::filesystem::path stateFile,
                               PackStoreSettings settings)
    : store_(std::move(storeFolder)), stateFile_(std::move(stateFile)), settings_(std::move(settings)) {
  constexpr std::string_view kFallback = "every pack counts as not delivered";
  JsonFileRead read = ReadJsonObjectFile(stateFile_);
  const auto list = read.ok() ? read.json.find("delivered") : read.json.end();
  // Recorded in read.file so that the report below covers a file without a usable list as well as
  // one that could not be read.
  if (read.ok() && (list == read.json.end() || !list->is_array()))
    read.file = Malformed(stateFile_, "no \"delivered\" list");
  if (!read.ok()) {
    ReportDataFile("pack state", stateFile_, read.file, kFallback, FileOwner::Game);
    return;
  }
  for (const auto& n : *list)
    if (n.is_string()) delivered_.push_back(n.get<std::string>());
}

PackRequestPtr LocalPackStore::Request(const std::string& name) {
  // Callers asking for the same pack share one running request. A finished one is passed over even
  // before Tick removes it, so asking again starts afresh.
  for (const auto& r : active_)
    if (r->name() == name && !r->isDone()) return r;
  auto r = std::make_shared<PackRequest>(name);
  active_.push_back(r);
  return r;
}

// Being listed is not enough: the manifest in the store folder must still load, so a pack whose
// folder has gone no longer counts.
bool LocalPackStore::IsOnDevice(const std::string& name) const {
  if (std::find(delivered_.begin(), delivered_.end(), name) == delivered_.end()) return false;
  auto folder = SafeJoin(store_, name);
  return folder && LoadPackManifest(folder.value()).ok();
}

std::optional<uint64_t> LocalPackStore::PackSize(const std::string& name) const {
  auto folder = SafeJoin(store_, name);
  if (!folder || settings_.ScriptFor(name).unavailable) return std::nullopt;
  auto m = LoadPackManifest(folder.value());
  if (!m) return std::nullopt;
  return m.value().totalSize;
}

void LocalPackStore::ShowConfirmationDialog(std::function<void(bool)> onAnswer) {
  if (dialog_) {
    engine::Log().warn("pack store: a confirmation dialog is already showing");
    if (onAnswer) {
      // Chain it: the one answer serves both callers.
      dialog_ = [first = std::move(dialog_), second = std::move(onAnswer)](bool a) { first(a); second(a); };
    }
    return;
  }
  engine::Log().info("pack store: asking to download over mobile data");
  // dialog_ being set is also what marks the dialog as showing, so a caller without a callback
  // gets one that does nothing.
  dialog_ = onAnswer ? std::move(onAnswer) : [](bool) {};
  dialogShownFor_ = 0;
}

void LocalPackStore::AnswerConfirmation(bool accept) {
  if (!dialog_) return;
  engine::Log().info("pack store: mobile data download {}", accept ? "accepted" : "refused");
  // Taken out and cleared before it is called, so a callback that opens a new dialog isn't chained
  // to the one just answered. The call comes last, when the waiting requests have already changed
  // state.
  auto answer = std::move(dialog_);
  dialog_ = nullptr;
  for (auto& r : active_) {
    if (r->status_ != PackStatus::WaitingForWifi) continue;
    if (accept) {
      r->wifiConfirmed_ = true;
      r->status_ = PackStatus::Downloading;
    } else {
      r->Finish(PackStatus::Failed, PackError::UserDeclinedCellular, "the player refused the download over mobile data");
    }
  }
  answer(accept);
}

void LocalPackStore::Remove(const std::string& name) { MarkDelivered(name, false); }

void LocalPackStore::AttachTo(engine::Engine& engine) {
  // The hook keeps this store and the engine by reference, so both must outlive its last call.
  hook_ = engine.AddHook(engine::Phase::Input, [this, &engine] { Tick(engine.time().unscaledDeltaTime); });
}

void LocalPackStore::Tick(double seconds) {
  if (dialog_ && !settings_.autoAnswer.empty()) {
    dialogShownFor_ += seconds;
    // An automatic answer other than "accept" refuses.
    if (dialogShownFor_ >= settings_.autoAnswerSeconds) AnswerConfirmation(settings_.autoAnswer == "accept");
  }
  // Copy: finishing a request may not change the list, but keep the loop obviously safe.
  const auto requests = active_;
  for (const auto& r : requests)
    if (!r->isDone()) Advance(*r, seconds);
  std::erase_if(active_, [](const PackRequestPtr& r) { return r->isDone(); });
}

// Leaves the request either finished with an error, waiting for Wi-Fi or downloading; in the last
// two cases manifest_ is set, which Advance relies on.
void LocalPackStore::Start(PackRequest& r) {
  const PackScript& script = settings_.ScriptFor(r.name());
  auto folder = SafeJoin(store_, r.name());
  if (script.unavailable || !folder || !std::filesystem::is_directory(folder.value())) {
    engine::Debug().debug("pack store: no pack '{}'", r.name());
    r.Finish(PackStatus::Failed, PackError::PackUnavailable, "the store has no pack '" + r.name() + "'");
    return;
  }
  auto manifest = LoadPackManifest(folder.value());
  if (!manifest) {
    engine::Debug().debug("pack store: {}", manifest.error());
    r.Finish(PackStatus::Failed, PackError::InvalidManifest, manifest.error());
    return;
  }
  r.manifest_ = std::move(manifest).value();
  r.folder_ = folder.value();
  const bool onDevice = IsOnDevice(r.name());
  if (onDevice) {
    // Starting with the full byte count lets Advance complete the request within the same tick. A
    // pack on the device also skips the Wi-Fi question and the scripted failure.
    r.bytesExact_ = static_cast<double>(r.manifest_->totalSize);
  }
  r.status_ = !onDevice && script.askForWifi && !r.wifiConfirmed_ ? PackStatus::WaitingForWifi : PackStatus::Downloading;
}

void LocalPackStore::Advance(PackRequest& r, double seconds) {
  if (r.status_ == PackStatus::Pending) {
    Start(r);
    if (r.isDone() || r.status_ == PackStatus::WaitingForWifi) return;
  }
  if (r.status_ != PackStatus::Downloading) return;
  const double total = static_cast<double>(r.manifest_->totalSize);
  // Capped at the total: 1000 bytes at 400 a second and one-second ticks go 400, 800, 1000.
  r.bytesExact_ = std::min(total, r.bytesExact_ + settings_.bytesPerSecond * seconds);
  // An empty pack is complete at once; dividing would give 0/0.
  double progress = total > 0 ? r.bytesExact_ / total : 1.0;
  const PackScript& script = settings_.ScriptFor(r.name());
  // A negative failAt means no scripted failure, and 0 fails on the first tick.
  if (script.failAt >= 0 && progress >= script.failAt && !IsOnDevice(r.name())) {
    // Brings an overshoot back to the scripted point: with failAt 0.5, a long tick that reaches
    // 0.8 still reports 50%.
    progress = std::min(progress, script.failAt);
    r.progress_ = static_cast<float>(progress);
    r.bytes_ = static_cast<uint64_t>(progress * total);
    engine::Debug().debug("pack store: '{}' failed at {:.0f}%: {}", r.name(), progress * 100, ToString(script.failWith));
    r.Finish(PackStatus::Failed, script.failWith, fmt::format("failed at {:.0f}%", progress * 100));
    return;
  }
  r.progress_ = static_cast<float>(progress);
  r.bytes_ = static_cast<uint64_t>(r.bytesExact_);
  if (progress >= 1.0) {
    r.progress_ = 1.0f;
    r.Finish(PackStatus::Completed, PackError::NoError);
    MarkDelivered(r.name(), true);
  }
}

void LocalPackStore::MarkDelivered(const std::string& name, bool delivered) {
  const auto it = std::find(delivered_.begin(), delivered_.end(), name);
  // Nothing to change means no write, and it keeps a name from being listed twice or erased when
  // absent.
  if (delivered == (it != delivered_.end())) return;
  if (delivered) delivered_.push_back(name);
  else delivered_.erase(it);
  SaveState();
}

void LocalPackStore::SaveState() const {
  // Without a state file the list lives in memory only.
  if (stateFile_.empty()) return;
  Files files;
  const auto status = files.WriteText(stateFile_, DumpJson(nlohmann::json{{"delivered", delivered_}}, 2) + "\n");
  if (!status) engine::Log().warn("pack store: cannot save {}: {}", stateFile_.string(), status.error());
}

}  // namespace platform
