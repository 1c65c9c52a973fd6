// Checks of the generated song set as a player would meet it: the instrumental's onsets
// agree with the hard chart, every difficulty exists and follows its rules, the voice track
// is silent where nobody sings, and every song has the same loudness without clipping.
// These read what the build generated (the `assets` target) under engine::GeneratedAssetsDir().
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "check/Onsets.h"
#include "content/Charts.h"
#include "content/Generator.h"
#include "content/Layout.h"
#include "io/AudioFile.h"
#include "io/TextFile.h"
#include "render/Master.h"
#include "render/SongRenderer.h"
#include "engine/core/BuildPaths.h"

namespace songs {
namespace {

using nlohmann::json;

// Joined with "/" and a relative path from layout:: to reach a generated file, so it carries no
// trailing slash of its own.
const std::string kAssets = engine::GeneratedAssetsDir();

}  // namespace

// Sits in songs rather than the unnamed namespace because gtest finds PrintTo by
// argument-dependent lookup, which does not look inside an unnamed namespace. That is why the
// unnamed namespace closes above and reopens below.
void PrintTo(const Score& s, std::ostream* os) { *os << s.id; }

namespace {

std::vector<Score> AllScores() {
  std::vector<std::string> errors;
  // The parameter list is built from this result, so each score that loads gets its own run of
  // every GeneratedSong test. errors.front() is evaluated only when the expectation fails, so an
  // empty list is never read.
  auto scores = LoadScores(GAME_SONG_SCORES_DIR, errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  return scores;
}

// One chart note, with times in milliseconds from the song's start. section is the index of the
// chart section it came from, which the tests also use as a bar number.
struct LoadedNote {
  double timeMs, lengthMs;
  int lane;
  bool mustHit;
  size_t section;
};

// Flattens the chart's sections into one list in file order, without sorting. A missing file
// records a failure and yields an empty list, so callers assert that the result is not empty.
std::vector<LoadedNote> LoadChart(const std::string& id, Difficulty d, json* rootOut = nullptr) {
  std::string text;
  const std::string path = kAssets + "/" + layout::ChartFile(id, DifficultySuffix(d));
  if (!ReadText(path, text)) {
    ADD_FAILURE() << path << " is missing: build the `assets` target first";
    return {};
  }
  json root = json::parse(text);
  std::vector<LoadedNote> out;
  const json& sections = root["song"]["notes"];
  // A stored note is [time, lane, length], while LoadedNote wants time, length, lane, hence the
  // index order 0, 2, 1. mustHit is a property of the section and is copied to each of its notes.
  for (size_t s = 0; s < sections.size(); ++s)
    for (const auto& n : sections[s]["sectionNotes"])
      out.push_back({n[0].get<double>(), n[2].get<double>(), n[1].get<int>(), sections[s]["mustHitSection"].get<bool>(), s});
  if (rootOut) *rootOut = root;
  return out;
}

// Uses EXPECT because gtest's ASSERT macros need a void function. After a failed read the caller
// still gets a Stereo, possibly empty. The rate must match because the tests turn seconds into
// frames with kSampleRate.
Stereo LoadTrack(const std::string& rel) {
  Stereo s;
  int rate = 0;
  std::string err;
  EXPECT_TRUE(ReadAudio(kAssets + "/" + rel, s, rate, err)) << err;
  EXPECT_EQ(rate, kSampleRate) << rel;
  return s;
}

class GeneratedSong : public ::testing::TestWithParam<Score> {};

TEST_P(GeneratedSong, InstrumentalOnsetsAgreeWithTheHardChart) {
  const Score& score = GetParam();
  auto notes = LoadChart(score.id, Difficulty::Hard);
  ASSERT_FALSE(notes.empty());
  Stereo inst = LoadTrack(layout::InstFile(score.id, score.hasVocal));
  auto onsets = DetectOnsets(inst, kSampleRate);
  std::vector<double> times;
  // Onsets are in seconds, chart times in milliseconds.
  for (const auto& n : notes) times.push_back(n.timeMs / 1000.0);
  auto offsets = NearestOffsetsMs(times, onsets);
  // The per-bar grouping below indexes offsets by note number, so there must be exactly one offset
  // per note.
  ASSERT_EQ(offsets.size(), times.size());
  double median = MedianAbs(offsets);
  RecordProperty("median_offset_ms", std::to_string(median));
  std::printf("%-20s notes %4zu onsets %5zu median |offset| %.2f ms\n", score.id.c_str(), notes.size(), onsets.size(), median);
  EXPECT_LT(median, 10.0) << score.id;
  // The same comparison finds a chart that is 40 ms late: the check has teeth.
  std::vector<double> late;
  // A note at 1.000 s on an onset at 1.000 s moves to 1.040 s and reads 40 ms off, unless another
  // onset lies nearer.
  for (double t : times) late.push_back(t + 0.040);
  EXPECT_GT(MedianAbs(NearestOffsetsMs(late, onsets)), 10.0) << score.id;
  // No section (bar) may drift: its median offset stays well inside a beat.
  TempoMap tempo(score.tempo, score.TotalBars(), score.swing);
  std::map<size_t, std::vector<double>> bySection;
  for (size_t i = 0; i < notes.size(); ++i) bySection[notes[i].section].push_back(offsets[i]);
  for (const auto& [section, offs] : bySection) {
    // Length of a beat in this bar: 500 ms at 120 bpm. A bar without notes has no entry in the
    // map, so each median has at least one value.
    double beatMs = 60000.0 / tempo.BpmAtBar(static_cast<int>(section));
    EXPECT_LT(MedianAbs(offs), beatMs) << score.id << " bar " << section;
  }
}

TEST_P(GeneratedSong, DifficultiesThinTheSameNotesByTheirRules) {
  const Score& score = GetParam();
  TempoMap tempo(score.tempo, score.TotalBars(), score.swing);
  std::vector<std::vector<LoadedNote>> charts;
  // This order fixes the indices used below: 0 easy, 1 normal, 2 hard.
  for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) charts.push_back(LoadChart(score.id, d));
  ASSERT_FALSE(charts[0].empty());
  EXPECT_LE(charts[0].size(), charts[1].size()) << score.id;
  EXPECT_LE(charts[1].size(), charts[2].size()) << score.id;
  // Normal may equal one neighbour in size, but not both.
  EXPECT_LT(charts[0].size(), charts[2].size()) << score.id;
  auto timesOf = [](const std::vector<LoadedNote>& c) {
    std::vector<double> t;
    for (const auto& n : c) t.push_back(n.timeMs);
    return t;
  };
  for (int d = 0; d < 2; ++d) {  // easy within normal within hard, note for note
    // binary_search needs the chart in time order and compares doubles exactly, so a kept note
    // must have the identical time in both charts. Lanes are not compared.
    auto outer = timesOf(charts[d + 1]);
    for (double t : timesOf(charts[d]))
      EXPECT_TRUE(std::binary_search(outer.begin(), outer.end(), t)) << score.id << " difficulty " << d << " note at " << t;
  }
  std::vector<double> beats;
  // q counts quarter notes and a step is a sixteenth, so q * 4 is the step: at a steady 120 bpm q
  // = 3 gives step 12, or 1500 ms. The <= adds the beat that closes the last bar.
  for (int q = 0; q <= score.TotalBars() * 4; ++q) beats.push_back(tempo.Seconds(q * 4.0) * 1000.0);
  for (const auto& n : charts[0]) {
    // Searching from 1 ms early catches a beat just before the note. For a note at 1500.4 the
    // search starts at 1499.4 and finds 1500; from 1500.4 it would skip to the next beat.
    auto it = std::lower_bound(beats.begin(), beats.end(), n.timeMs - 1.0);
    EXPECT_TRUE(it != beats.end() && std::fabs(*it - n.timeMs) < 1.0) << score.id << " easy note off the beat at " << n.timeMs;
  }
  for (const auto& chart : charts) {
    // Far enough in the past that the first note in each lane passes the gap check.
    std::array<double, 4> laneEnd{-1e9, -1e9, -1e9, -1e9};
    for (const auto& n : chart) {
      // Fatal, because the lane indexes laneEnd next.
      ASSERT_GE(n.lane, 0);
      ASSERT_LE(n.lane, 3);
      EXPECT_GE(n.timeMs - laneEnd[n.lane], kMinLaneGapMs) << score.id << " lane " << n.lane << " at " << n.timeMs;
      // The gap runs from the end of the hold, not its start: a note at 1000 ms lasting 500 ms
      // blocks its lane from 1500 ms.
      laneEnd[n.lane] = n.timeMs + n.lengthMs;
      if (n.lengthMs > 0) {
        // A hold lasts about a beat or more, with 1 ms of slack: over 499 ms at 120 bpm.
        EXPECT_GT(n.lengthMs, 60000.0 / tempo.BpmAtBar(static_cast<int>(n.section)) - 1) << score.id;
      }
    }
  }
}

TEST_P(GeneratedSong, VoiceTrackIsSilentWhereNobodySingsAndAudibleWhereSomeoneDoes) {
  const Score& score = GetParam();
  if (!score.hasVocal) {
    EXPECT_FALSE(std::filesystem::exists(kAssets + "/" + layout::VoicesFile(score.id)));
    EXPECT_TRUE(std::filesystem::exists(kAssets + "/" + layout::InstFile(score.id, false)));
    return;
  }
  std::vector<std::string> errors;
  std::string err;
  auto cast = LoadCast(std::string(GAME_SONG_SCORES_DIR) + "/singers.json", err);
  ASSERT_TRUE(cast) << err;
  // Rebuilds the arrangement from the score and cast, so the expected singing times come from the
  // melody and not from the audio being checked.
  auto song = Prepare(score, *cast, err);
  ASSERT_TRUE(song) << err;
  Stereo voices = LoadTrack(layout::VoicesFile(score.id));
  // Largest absolute sample of either channel between two times in seconds. Frames past the end of
  // the track are ignored, so a range wholly beyond it gives 0.
  auto peakIn = [&](double a, double b) {
    double p = 0;
    for (size_t i = ToFrame(a); i < ToFrame(b) && i < voices.Frames(); ++i) p = std::max({p, std::fabs(double(voices.l[i])), std::fabs(double(voices.r[i]))});
    return p;
  };
  double prevEnd = 0;
  int rests = 0, sung = 0;
  for (const SungNote& s : song->arrangement.melody) {
    double start = song->tempo.Seconds(s.note.step), end = song->tempo.Seconds(s.note.step + s.note.len);
    // With prevEnd starting at 0, a long intro counts as a rest too. The window skips a second
    // after the last note and 60 ms before the next: a rest from 10 s to 12 s is checked from 11.0
    // to 11.94. A gap over 1.6 s leaves at least 0.54 s to measure.
    if (start - prevEnd > 1.6) {
      EXPECT_LT(peakIn(prevEnd + 1.0, start - 0.06), 0.001) << score.id << " rest before " << start;
      ++rests;
    }
    if (end - start > 0.2) {
      EXPECT_GT(peakIn(start + 0.05, end - 0.05), 0.02) << score.id << " note at " << start;
      ++sung;
    }
    // Keeps the latest end so far, so a short note inside a longer one cannot move it back.
    prevEnd = std::max(prevEnd, end);
  }
  // Without these counts the loop could pass having checked nothing.
  EXPECT_GT(rests, 0) << score.id;
  EXPECT_GT(sung, 5) << score.id;
}

TEST_P(GeneratedSong, HasTheCommonLoudnessAndNoClipping) {
  const Score& score = GetParam();
  Stereo inst = LoadTrack(layout::InstFile(score.id, score.hasVocal));
  double lufs;
  double peak = Peak(inst);
  if (score.hasVocal) {
    Stereo voices = LoadTrack(layout::VoicesFile(score.id));
    // The tracks are summed frame by frame for loudness, so their lengths must match.
    ASSERT_EQ(voices.Frames(), inst.Frames());
    lufs = IntegratedLoudnessOfSum(inst, voices);
    // Loudness is taken from the mix, but the peak is the larger of the two files measured
    // separately.
    peak = std::max(peak, Peak(voices));
  } else {
    lufs = IntegratedLoudness(inst);
  }
  std::printf("%-20s %.2f LUFS, peak %.2f dBFS\n", score.id.c_str(), lufs, 20 * std::log10(peak));
  EXPECT_NEAR(lufs, kTargetLoudness, 1.0) << score.id;
  EXPECT_LT(peak, 1.0) << score.id;
  double seconds = static_cast<double>(inst.Frames()) / kSampleRate;
  EXPECT_GE(seconds, 60.0) << score.id;
  EXPECT_LE(seconds, 150.0) << score.id;
}

// The battle plays what the song's map names: a song without vocals has one track, so its
// map must name that one and no voice track.
TEST_P(GeneratedSong, ItsMapNamesMusicThatExists) {
  const Score& score = GetParam();
  std::string text;
  if (!ReadText(kAssets + "/maps/" + score.id + ".json", text)) GTEST_SKIP() << "no map of its own (delivered in a pack)";
  const json map = json::parse(text);
  // Fatal, because operator[] on a const json must not be given a missing key.
  ASSERT_TRUE(map.contains("musicInst")) << score.id;
  // The map stores the path without its extension.
  EXPECT_TRUE(std::filesystem::is_regular_file(kAssets + "/" + map["musicInst"].get<std::string>() + ".mp3"))
      << score.id << ": " << map["musicInst"];
  EXPECT_EQ(map.contains("musicVoice"), score.hasVocal) << score.id;
  if (map.contains("musicVoice")) {
    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets + "/" + map["musicVoice"].get<std::string>() + ".mp3"))
        << score.id << ": " << map["musicVoice"];
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, GeneratedSong, ::testing::ValuesIn(AllScores()),
                         [](const auto& info) {
                           std::string n = info.param.id;
                           // gtest allows only letters, digits and underscores in parameter names,
                           // and they must be unique, so ids differing only in '-' and '_' would
                           // clash.
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace songs
