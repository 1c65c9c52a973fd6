#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "CharacterSheet.h"
#include "ContactSheet.h"
#include "Interface.h"
#include "ModeArt.h"
#include "NoteSkins.h"
#include "Stages.h"

namespace art {

void JobContext::Record(SheetRecord r) {
  std::lock_guard<std::mutex> lock(mutex);
  records.push_back(std::move(r));
}

void JobContext::AddPreview(Preview p) {
  std::lock_guard<std::mutex> lock(mutex);
  previews.push_back(std::move(p));
}

void JobContext::Fail(const std::string& error) {
  std::lock_guard<std::mutex> lock(mutex);
  errors.push_back(error);
}

bool MakeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

namespace {

std::vector<std::function<void(JobContext&)>> Jobs(const JobContext& ctx) {
  std::vector<std::function<void(JobContext&)>> jobs;
  for (const auto& d : ctx.characters) {
    jobs.push_back([d](JobContext& c) { BuildCharacter(c, d); });
  }
  for (const auto& job : NoteSkinJobs()) jobs.push_back(job);
  for (const auto& job : StageJobs()) jobs.push_back(job);
  for (const auto& job : InterfaceJobs()) jobs.push_back(job);
  for (const auto& job : ModeArtJobs()) jobs.push_back(job);
  return jobs;
}

bool WriteManifest(const JobContext& ctx) {
  std::vector<SheetRecord> records = ctx.records;
  std::sort(records.begin(), records.end(), [](const SheetRecord& a, const SheetRecord& b) {
    return std::tie(a.kind, a.id, a.png) < std::tie(b.kind, b.id, b.png);
  });
  nlohmann::json sheets = nlohmann::json::array();
  for (const auto& r : records) {
    nlohmann::json j = {{"kind", r.kind}, {"id", r.id}, {"png", r.png}};
    if (!r.xml.empty()) j["xml"] = r.xml;
    if (!r.data.empty()) j["data"] = r.data;
    sheets.push_back(j);
  }
  nlohmann::json doc = {{"version", 1}, {"sheets", sheets},
                        {"contactSheet", "art/contact_sheet.png"}};
  return WriteText(ctx.outDir + "/art/manifest.json", doc.dump(2) + "\n");
}

}  // namespace

bool GenerateAll(const GenerateOptions& options, std::vector<std::string>* errors) {
  JobContext ctx;
  ctx.outDir = options.outDir;
  ctx.sourceDir = options.sourceDir;
  ctx.fontPath = options.fontPath;
  std::string error;
  if (!ctx.palette.Load(options.sourceDir + "/palette.json", &error) ||
      !LoadCharacterDesigns(options.sourceDir + "/characters.json", &ctx.characters, &error)) {
    errors->push_back(error);
    return false;
  }
  if (!MakeDirs(ctx.outDir + "/art")) {
    errors->push_back("cannot create " + ctx.outDir + "/art");
    return false;
  }
  const auto jobs = Jobs(ctx);
  int threads = options.threads > 0 ? options.threads
                                    : int(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) jobs[i](ctx);
    });
  }
  for (auto& t : pool) t.join();
  if (!WriteContactSheet(ctx, ctx.outDir + "/art/contact_sheet.png")) {
    ctx.errors.push_back("cannot write the contact sheet");
  }
  if (!WriteManifest(ctx)) ctx.errors.push_back("cannot write the manifest");
  std::sort(ctx.errors.begin(), ctx.errors.end());
  *errors = ctx.errors;
  return ctx.errors.empty();
}

}  // namespace art
