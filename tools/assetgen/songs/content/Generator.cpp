/*
 * Turns a folder of scores into the finished asset tree. GenerateAll reads the cast and the scores
 * and prepares each song on the calling thread, then builds a list of independent tasks that
 * RunParallel shares out among worker threads. Tasks write their files through Writer objects and
 * report failures to one locked Errors list, so a failed file does not stop the rest. Songs land
 * in slots fixed beforehand. The catalogue, configuration and packs are built from those
 * summaries, so they come after the workers have been joined.
 */
#include "content/Generator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "content/CharacterConfig.h"
#include "content/CharacterVoices.h"
#include "content/Charts.h"
#include "content/Effects.h"
#include "content/Events.h"
#include "content/Layout.h"
#include "io/AudioFile.h"
#include "io/TextFile.h"
#include "render/SongRenderer.h"
#include "score/Composer.h"

namespace songs {

namespace fs = std::filesystem;

namespace {

// Collects messages from tasks that run at the same time; Add holds the lock while the list grows.
class Errors {
 public:
  void Add(const std::string& e) {
    std::lock_guard<std::mutex> lock(m_);
    list_.push_back(e);
  }
  // Empties the list without taking the lock, so call it only once the threads that may Add have
  // been joined.
  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::mutex m_;
  std::vector<std::string> list_;
};

// Writes files below outDir, recording the relative path on success and the message on failure. It
// holds references, so the folder string and both lists must outlive it. The file list has no
// lock: give each thread a Writer with its own list.
struct Writer {
  const std::string& outDir;
  std::vector<std::string>& files;
  Errors& errors;
  void Text(const std::string& rel, const std::string& text) {
    std::string e;
    if (WriteText(outDir + "/" + rel, text, e)) files.push_back(rel);
    else errors.Add(e);
  }
  void Audio(const std::string& rel, const Stereo& s, AudioFormat f, bool mono) {
    std::string e;
    // Opening a sound file for writing does not create its folder, so the parents are made first;
    // folders that already exist are left as they are.
    fs::create_directories(fs::path(outDir + "/" + rel).parent_path());
    if (WriteAudio(outDir + "/" + rel, s, f, mono, e)) files.push_back(rel);
    else errors.Add(e);
  }
};

// The song files are MP3; where libsndfile cannot encode MP3 they are Ogg Vorbis instead.
std::string Encoded(const std::string& mp3Path, AudioFormat f) {
  // Swaps the last four characters, so the path must end in ".mp3": "MusicData/x_Inst.mp3" becomes
  // "MusicData/x_Inst.ogg".
  return f == AudioFormat::Mp3 ? mp3Path : mp3Path.substr(0, mp3Path.size() - 4) + ".ogg";
}

// Renders one prepared song, writes its tracks, charts and events, and returns the summary the
// catalogue is built from. It runs on a worker thread and shares only the error list with other
// songs.
SongSummary GenerateSong(const PreparedSong& p, const std::string& outDir, AudioFormat songFormat, Errors& errors) {
  SongSummary sum;
  sum.score = p.score;
  sum.singerName = p.opponent.name;
  sum.heroName = p.hero.name;
  Writer w{outDir, sum.files, errors};
  const std::string& base = p.score.id;
  RenderedSong r = RenderSong(p.score, p.style, {p.hero, p.opponent}, p.arrangement, p.tempo);
  // The two tracks are encoded side by side: encoding is the larger part of a song's time.
  std::vector<std::string> voiceFiles;
  // Stays without a thread for a song that has no vocal, which is why the join below asks joinable
  // first.
  std::thread voices;
  if (p.score.hasVocal) {
    voices = std::thread([&] {
      // A separate Writer and list, because the instrumental is being recorded in sum.files at the
      // same moment.
      Writer vw{outDir, voiceFiles, errors};
      vw.Audio(Encoded(layout::VoicesFile(base), songFormat), r.voices, songFormat, false);
    });
  }
  w.Audio(Encoded(layout::InstFile(base, p.score.hasVocal), songFormat), r.inst, songFormat, false);
  if (voices.joinable()) voices.join();
  // Safe to read only after the join; the voices path always follows the instrumental's, whichever
  // finished first.
  sum.files.insert(sum.files.end(), voiceFiles.begin(), voiceFiles.end());
  int k = 0;
  for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
    Chart c = MakeChart(p.score, p.arrangement, p.tempo, d);
    // The counts are stored in loop order: index 0 is Easy, 1 Normal, 2 Hard.
    sum.notes[k++] = c.NoteCount();
    w.Text(layout::ChartFile(base, DifficultySuffix(d)), SectionFormatJson(c, p.score));
    if (p.score.trackFormat) w.Text(layout::TrackChartFile(base, DifficultySuffix(d)), TrackFormatJson(c, p.score));
    // The character test reads its own folder, in the track format (every note with its pitch).
    if (InCharacterTestCatalogue(p.score))
      w.Text(layout::CharacterTestChartFile(base, DifficultySuffix(d)), TrackFormatJson(c, p.score));
  }
  w.Text(layout::EventsFile(base), EventsJson(MakeEvents(p.score, p.arrangement, p.tempo)));
  sum.seconds = static_cast<double>(r.inst.Frames()) / kSampleRate;
  // Starts from the first tempo entry, so the score must have at least one.
  sum.bpmMin = sum.bpmMax = p.score.tempo.front().bpm;
  for (const auto& t : p.score.tempo) {
    sum.bpmMin = std::min(sum.bpmMin, t.bpm);
    sum.bpmMax = std::max(sum.bpmMax, t.bpm);
  }
  sum.loudness = r.loudness;
  sum.instLoudness = r.instLoudness;
  sum.voicesLoudness = r.voicesLoudness;
  sum.instPeak = r.instPeak;
  sum.voicesPeak = r.voicesPeak;
  return sum;
}

// Runs the tasks on `jobs` threads and returns when all are done. The atomic counter hands out
// each index once, so a worker that finishes a short task simply takes the next. With jobs at 0 no
// thread starts and nothing runs.
void RunParallel(std::vector<std::function<void()>>& tasks, int jobs) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < tasks.size();) tasks[i]();
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
}

/// The machine's available memory in bytes (0 when unknown).
uint64_t AvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t kib = 0;
  std::string unit;
  // Reads lines of the form name, number, unit. A system without this file fails the first read
  // and falls through to 0.
  while (meminfo >> key >> kib >> unit)
    if (key == "MemAvailable:") return kib * 1024;
  return 0;
}

/// One worker per core, but no more than the available memory holds: a song being rendered
/// takes up to about 250 MB, and a busy build machine with many cores can have little left.
int DefaultJobs() {
  constexpr uint64_t kPerSong = 250ull << 20;
  // hardware_concurrency may return 0 when the count is not known; that becomes one core.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const uint64_t available = AvailableMemory();
  if (available == 0) return cores;
  // With 2 GiB available, 2048 / 250 gives 8 workers, even on 16 cores. Below 250 MiB the quotient
  // is 0 and is raised to 1, so work still goes on.
  const int fit = static_cast<int>(std::max<uint64_t>(1, available / kPerSong));
  if (fit < cores) std::fprintf(stderr, "songgen: %d workers (memory for %d of %d cores)\n", fit, fit, cores);
  return std::min(cores, fit);
}

}  // namespace

// Looks up the style and both singers before composing, and names the hero in the message when
// both singers are unknown. The result holds its own copies, so it does not depend on the cast
// afterwards.
std::optional<PreparedSong> Prepare(const Score& score, const Cast& cast, std::string& error) {
  auto style = FindStyle(score.style);
  if (!style) {
    error = score.id + ": unknown style \"" + score.style + "\"";
    return std::nullopt;
  }
  auto hero = cast.find(score.heroId), opponent = cast.find(score.opponentId);
  if (hero == cast.end() || opponent == cast.end()) {
    error = score.id + ": unknown singer \"" + (hero == cast.end() ? score.heroId : score.opponentId) + "\"";
    return std::nullopt;
  }
  Arrangement arr = Compose(score, *style, hero->second, opponent->second);
  TempoMap tempo(score.tempo, score.TotalBars(), score.swing);
  return PreparedSong{score, *style, hero->second, opponent->second, std::move(arr), tempo};
}

std::vector<Score> LoadScores(const std::string& dir, std::vector<std::string>& errors) {
  std::vector<std::string> paths;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened yields no entries instead of
  // throwing, and is reported after the loop.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json" && e.path().filename() != "singers.json") paths.push_back(e.path().string());
  if (ec) errors.push_back(dir + ": " + ec.message());
  // Directory order is unspecified; sorting makes the result the same from run to run.
  std::sort(paths.begin(), paths.end());
  std::vector<Score> out;
  for (const auto& p : paths) {
    std::string err;
    if (auto s = LoadScore(p, err)) out.push_back(std::move(*s));
    else errors.push_back(err);
  }
  return out;
}

// Makes the songs asked for and, when `only` is empty, everything shared between songs as well.
// Without a cast no song can be prepared, so that failure returns at once; later ones are gathered
// and the run continues.
GenerateResult GenerateAll(const GenerateOptions& options) {
  GenerateResult result;
  Errors errors;
  std::string err;
  auto cast = LoadCast(options.scoresDir + "/singers.json", err);
  if (!cast) {
    result.errors.push_back(err);
    return result;
  }
  std::vector<std::string> loadErrors;
  std::vector<PreparedSong> prepared;
  for (const Score& s : LoadScores(options.scoresDir, loadErrors)) {
    // The filter compares score ids, not file names, and comes after loading, so an unreadable
    // score is reported even when it was not asked for.
    if (!options.only.empty() && std::find(options.only.begin(), options.only.end(), s.id) == options.only.end()) continue;
    if (auto p = Prepare(s, *cast, err)) prepared.push_back(std::move(*p));
    else loadErrors.push_back(err);
  }
  for (const auto& e : loadErrors) errors.Add(e);

  const AudioFormat songFormat = CanWriteMp3() ? AudioFormat::Mp3 : AudioFormat::Ogg;
  // Sized before any task runs: each task assigns only its own element, which needs no lock as
  // long as the vector never reallocates.
  result.songs.resize(prepared.size());
  std::vector<std::function<void()>> tasks;
  // The index is captured by value because it changes with the loop; the rest is by reference and
  // outlives the tasks, which finish inside this function.
  for (size_t i = 0; i < prepared.size(); ++i)
    tasks.push_back([&, i] { result.songs[i] = GenerateSong(prepared[i], options.outDir, songFormat, errors); });
  const bool everything = options.only.empty();
  std::vector<std::string> effectFiles;
  std::mutex filesMutex;
  if (everything) {
    tasks.push_back([&] {
      std::vector<std::string> files;
      Writer w{options.outDir, files, errors};
      for (const auto& name : EffectNames()) w.Audio(layout::kEffectsDir + "/" + name + ".wav", RenderEffect(name), AudioFormat::Wav, true);
      std::lock_guard<std::mutex> lock(filesMutex);
      effectFiles.insert(effectFiles.end(), files.begin(), files.end());
    });
    tasks.push_back([&] {
      std::vector<std::string> files;
      Writer w{options.outDir, files, errors};
      for (const auto& [id, singer] : *cast)
        for (int lane = 0; lane < 4; ++lane) w.Audio(layout::LaneVoiceFile(id, lane), RenderLaneVoice(singer, lane), AudioFormat::Wav, true);
      w.Text(layout::kCharacterVoicesDir + "/voices.json", CharacterVoicesJson(*cast));
    });
    // Splits the 88 keys, 21 to 108, into eight tasks of eleven: 21 to 31, 32 to 42, up to 98 to
    // 108. The first task also writes the default instrument.
    const int chunk = 11;
    for (int first = kFirstPianoKey; first <= kLastPianoKey; first += chunk) {
      tasks.push_back([&, first] {
        std::vector<std::string> files;
        Writer w{options.outDir, files, errors};
        for (int key = first; key < first + chunk && key <= kLastPianoKey; ++key)
          w.Audio(layout::kPianoDir + "/Piano" + std::to_string(key) + ".ogg", RenderPianoKey(key), AudioFormat::Ogg, true);
        if (first == kFirstPianoKey)
          w.Audio(layout::kPianoDir + "/Instrument1.ogg", RenderPianoKey(kDefaultInstrumentKey), AudioFormat::Ogg, true);
      });
    }
  }
  const int jobs = options.jobs > 0 ? options.jobs : DefaultJobs();
  RunParallel(tasks, jobs);

  // Sorting must wait until the workers are done, since they address songs by their original
  // index.
  SortForCatalogue(result.songs);
  // Skipped for a partial run, whose summaries would give a catalogue of the chosen songs alone.
  if (everything) {
    Writer w{options.outDir, effectFiles, errors};
    w.Text(layout::kCatalogue, CatalogueJson(result.songs));
    w.Text(layout::kCharacterTestCatalogue, CharacterTestCatalogueJson(result.songs));
    std::string configError;
    w.Text(layout::kCharacterConfig, CharacterConfigJson(*cast, result.songs, configError));
    if (!configError.empty()) errors.Add(configError);
    for (const std::string& id : CharacterTestOrder(*cast, result.songs))
      w.Text(layout::CharacterTestSimFile(id), CharacterTestSimJson(id));
    w.Text(layout::kEventCatalogue, EventCatalogueJson(result.songs));
    if (!WritePacks(options.outDir, result.songs, err)) errors.Add(err);
  }
  result.errors = errors.Take();
  return result;
}

}  // namespace songs
