// The art generator: runs every picture job (characters, note skins, stages, interface, mode
// art) on a few threads, writes the sheets under the output folder, then the contact sheet and
// the manifest art/manifest.json that lists every sheet written.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Character.h"
#include "Palette.h"

namespace art {

struct SheetRecord {
  std::string kind;    // "character", "portrait", "noteskin", "stage", "ui", "mode", "banner", "progression"
  std::string id;      // e.g. "rico"
  std::string png;     // path relative to the output folder
  std::string xml;     // atlas path (empty for single pictures)
  std::string data;    // JSON beside it: animator (characters), layers (stages), skin info
};

struct Preview {
  std::string title;
  Surface image;
  int order = 0;  // sections of the contact sheet are sorted by order, then title
  std::string row;  // previews with the same row name sit side by side under the row's name
};

// What every job may read, and where it reports. Thread-safe through `mutex`.
struct JobContext {
  std::string outDir;      // generated assets root
  std::string sourceDir;   // assets/art
  std::string fontPath;    // DejaVu Sans Bold
  Palette palette;
  std::vector<CharacterDesign> characters;

  void Record(SheetRecord r);
  void AddPreview(Preview p);
  void Fail(const std::string& error);

  std::mutex mutex;
  std::vector<SheetRecord> records;
  std::vector<Preview> previews;
  std::vector<std::string> errors;
};

// One unit of work, named "<kind>:<id>" (e.g. "character:rico", "noteskin:gem-note").
struct Job {
  std::string name;
  std::function<void(JobContext&)> run;
};

struct GenerateOptions {
  std::string outDir, sourceDir, fontPath;
  int threads = 0;            // 0 = hardware concurrency (at most 8)
  std::vector<std::string> only;  // when not empty: run just the jobs with these names
  bool contactSheet = true;
};

// Names of every job, in run order (reads the designs from sourceDir; empty when unreadable).
std::vector<std::string> JobNames(const std::string& sourceDir);

// Generates everything. Returns false and the errors when anything failed; the outputs of the
// jobs that succeeded stay on disk.
bool GenerateAll(const GenerateOptions& options, std::vector<std::string>* errors);

// Creates a folder and its parents; false when it cannot.
bool MakeDirs(const std::string& path);
// Writes text to a file; false when it cannot.
bool WriteText(const std::string& path, const std::string& text);

}  // namespace art
