/*
 * Collects the jobs of all the art modules, runs them on a pool of threads and writes the JSON
 * files that describe the result. The jobs share one JobContext: they read its paths, palette and
 * designs, and report through Record, AddPreview and Fail, which lock its mutex. Once the threads
 * are joined, a single thread reads those lists without the lock to build the mock, contact sheet,
 * collections and manifest. The lists fill in the order in which jobs finish, so they are sorted
 * where the order shows in the output. The manifest also steers the next full run, which deletes
 * the files it lists before drawing.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "CharacterBlurbs.h"
#include "CharacterScreenArt.h"
#include "CharacterSheet.h"
#include "ContactSheet.h"
#include "FreePlayArt.h"
#include "Interface.h"
#include "ModeArt.h"
#include "NoteSkins.h"
#include "ProgressionArt.h"
#include "PromoArt.h"
#include "ScreenMock.h"
#include "StageDressing.h"
#include "Stages.h"
#include "Text.h"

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

// Success is judged by the folder being there afterwards, not by create_directories, which returns
// false for a folder that already exists.
bool MakeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path);
}

bool WriteText(const std::string& path, const std::string& text) {
  // Binary mode keeps "\n" as one byte on Windows too, so the output is the same on every
  // platform.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

namespace {

std::vector<Job> Jobs(const std::vector<CharacterDesign>& characters) {
  std::vector<Job> jobs;
  for (const auto& d : characters) {
    // Captures the design by value: the job may outlive the vector it was built from, as the
    // designs in JobNames are local.
    jobs.push_back({"character:" + d.id, [d](JobContext& c) { BuildCharacter(c, d); }});
    if (!d.rig.empty()) jobs.push_back({"rig:" + d.rig, [d](JobContext& c) { BuildRig(c, d); }});
  }
  for (auto* group : {NoteSkinJobs, StageJobs, StageDressingJobs, InterfaceJobs, ModeArtJobs, ProgressionArtJobs,
                      CharacterScreenJobs, PromoArtJobs, FreePlayArtJobs}) {
    for (auto& job : group()) jobs.push_back(std::move(job));
  }
  return jobs;
}

// Lists for the pickers: characters by role, note skins and stages, with their picker icons.
bool WriteCollections(const JobContext& ctx) {
  // Keys are "kind:id", so a character whose job failed or was not selected is left out of the
  // lists below.
  std::map<std::string, bool> written;
  for (const auto& r : ctx.records) written[r.kind + ":" + r.id] = true;
  nlohmann::json chars = {{"heroes", nlohmann::json::array()}, {"partners", nlohmann::json::array()},
                          {"opponents", nlohmann::json::array()}};
  std::string blurbError;
  const auto blurbs = LoadCharacterBlurbs(ctx.sourceDir + "/character_blurbs.json", &blurbError);
  if (!blurbError.empty()) std::fprintf(stderr, "artgen: %s; the characters go without descriptions\n", blurbError.c_str());
  for (const auto& d : ctx.characters) {
    if (!written.count("character:" + d.id) || d.role == "outfit") continue;  // outfits: scripts only
    // Any role other than "hero" and "partner" lands in the opponents, including an empty or
    // misspelt one.
    const std::string list = d.role == "hero" ? "heroes" : d.role == "partner" ? "partners" : "opponents";
    chars[list].push_back({{"id", d.id}, {"name", d.name}, {"atlas", d.id + ".xml"}, {"icon", "icon"},
                           {"iconDie", "iconDie"}, {"healthBarColor", d.healthColor},
                           {"portraits", "../portraits/" + d.id + ".xml"}});
    if (!d.assetBundleFilePath.empty()) chars[list].back()["assetBundleFilePath"] = d.assetBundleFilePath;
    // Written only when false; a character without the key can be unlocked by ads.
    if (!d.canUnlockByAds) chars[list].back()["canUnlockByAds"] = false;
    if (auto blurb = blurbs.find(d.id); blurb != blurbs.end()) chars[list].back()["description"] = blurb->second;
  }
  nlohmann::json notes = nlohmann::json::array(), stages = nlohmann::json::array();
  for (const auto& r : ctx.records) {
    if (r.kind == "noteskin") notes.push_back({{"id", r.id}, {"atlas", r.id + ".xml"}, {"icon", "icon"},
                                               {"canUnlockByAds", true}});
    if (r.kind == "stage") stages.push_back({{"id", r.id}, {"stage", r.id + "/stage.json"}, {"icon", r.id + "/thumb.png"}});
  }
  // Records come in thread order, so these lists are sorted by id. The characters need no sort, as
  // they follow the order of the designs.
  auto byId = [](nlohmann::json& list) {
    std::sort(list.begin(), list.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
      return a["id"].get<std::string>() < b["id"].get<std::string>();
    });
  };
  byId(notes);
  byId(stages);
  bool ok = true;
  if (!chars["heroes"].empty() || !chars["opponents"].empty()) {
    ok &= WriteText(ctx.outDir + "/chars/collection.json", chars.dump(2) + "\n");
  }
  // An empty list writes nothing, so a partial run without note skins leaves the collection
  // already on disk as it was. The same holds for the stages below.
  if (!notes.empty()) ok &= WriteText(ctx.outDir + "/notes/collection.json", nlohmann::json({{"skins", notes}}).dump(2) + "\n");
  if (!stages.empty()) ok &= WriteText(ctx.outDir + "/stages/collection.json", nlohmann::json({{"stages", stages}}).dump(2) + "\n");
  return ok;
}

bool WriteManifest(const JobContext& ctx) {
  // Sorts a copy, since the context is const here. Kind, id and png together make the manifest
  // independent of thread timing.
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

// Removes the files the last full run listed, so that renamed or dropped pictures do not
// linger in the output folder.
void RemoveLastRun(const std::string& outDir) {
  std::ifstream in(outDir + "/art/manifest.json");
  if (!in) return;
  // With exceptions off, a broken manifest parses to a discarded value, which is not an object,
  // and nothing is removed.
  const nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
  if (!old.is_object() || !old["sheets"].is_array()) return;
  std::error_code ec;
  for (const auto& s : old["sheets"]) {
    for (const char* key : {"png", "xml", "data"}) {
      const std::string rel = s.value(key, "");
      // Paths with ".." are passed over because they could lead out of the output folder. The
      // error code keeps a failed removal from throwing, so the loop goes on.
      if (!rel.empty() && rel.find("..") == std::string::npos) std::filesystem::remove(outDir + "/" + rel, ec);
    }
  }
}

}  // namespace

std::vector<std::string> JobNames(const std::string& sourceDir) {
  std::vector<CharacterDesign> characters;
  std::string error;
  if (!LoadCharacterDesigns(sourceDir + "/characters.json", &characters, &error)) return {};
  std::vector<std::string> names;
  // Uses the same list as GenerateAll, so these are the names that options.only is matched
  // against. No job is run.
  for (const auto& job : Jobs(characters)) names.push_back(job.name);
  return names;
}

bool GenerateAll(const GenerateOptions& options, std::vector<std::string>* errors) {
  JobContext ctx;
  ctx.outDir = options.outDir;
  ctx.sourceDir = options.sourceDir;
  ctx.fontPath = options.fontPath;
  std::string error;
  // The || stops at the first failure, so error holds the message of the file that could not be
  // loaded.
  if (!ctx.palette.Load(options.sourceDir + "/palette.json", &error) ||
      !LoadCharacterDesigns(options.sourceDir + "/characters.json", &ctx.characters, &error)) {
    errors->push_back(error);
    return false;
  }
  // Tried once up front, so a bad font path gives one error before anything is deleted or drawn.
  if (!Font(ctx.fontPath).ok()) {
    errors->push_back("cannot open the font " + ctx.fontPath);
    return false;
  }
  if (!MakeDirs(ctx.outDir + "/art")) {
    errors->push_back("cannot create " + ctx.outDir + "/art");
    return false;
  }
  // Has to come before the jobs start, or it would delete fresh files, and before WriteManifest
  // replaces the list it reads. A partial run keeps the other files.
  if (options.only.empty()) RemoveLastRun(ctx.outDir);
  std::vector<Job> jobs;
  for (auto& job : Jobs(ctx.characters)) {
    if (options.only.empty() ||
        std::find(options.only.begin(), options.only.end(), job.name) != options.only.end()) {
      jobs.push_back(std::move(job));
    }
  }
  // hardware_concurrency may return 0, which becomes 1 thread; 16 cores give 8. A count set in the
  // options is not capped.
  int threads = options.threads > 0 ? options.threads
                                    : int(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  const bool timing = std::getenv("ART_TIMING") != nullptr;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      // The atomic increment hands each index to one worker. A worker ends when it draws an index
      // past the last job, so long jobs do not hold up the others.
      for (size_t i = next++; i < jobs.size(); i = next++) {
        const auto t0 = std::chrono::steady_clock::now();
        // Jobs must report errors through the context: an exception that leaves a thread function
        // ends the program.
        jobs[i].run(ctx);
        if (timing) {
          std::fprintf(stderr, "artgen: %s took %.2f s\n", jobs[i].name.c_str(),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
      }
    });
  }
  // From here on the context has one user, which is why the code below touches its lists without
  // the mutex.
  for (auto& t : pool) t.join();
  // the mock reads the files of a full run; a partial run (options.only) has no such files
  if (options.only.empty()) BuildScreenMock(ctx);
  const auto sheetStart = std::chrono::steady_clock::now();
  if (options.contactSheet && !WriteContactSheet(ctx, ctx.outDir + "/art/contact_sheet.png")) {
    ctx.errors.push_back("cannot write the contact sheet");
  }
  if (timing) {
    std::fprintf(stderr, "artgen: contact sheet took %.2f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - sheetStart).count());
  }
  if (!WriteCollections(ctx)) ctx.errors.push_back("cannot write the collections");
  if (!WriteManifest(ctx)) ctx.errors.push_back("cannot write the manifest");
  // Sorted so that the same failures are listed in the same order whichever thread met them first.
  std::sort(ctx.errors.begin(), ctx.errors.end());
  *errors = ctx.errors;
  return ctx.errors.empty();
}

}  // namespace art
