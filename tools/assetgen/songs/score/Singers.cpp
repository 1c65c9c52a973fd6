/*
 * Turns the cast's JSON text into a map from singer id to voice settings, all or nothing: the
 * first bad entry drops the singers read before it. LoadCast adds the file read and hands its path
 * to ParseCast as the prefix for error messages.
 */
#include "score/Singers.h"

#include <nlohmann/json.hpp>

#include "io/TextFile.h"

namespace songs {

std::optional<Cast> ParseCast(const std::string& text, const std::string& where, std::string& error) {
  using nlohmann::json;
  try {
    json root = json::parse(text);
    Cast cast;
    for (const auto& j : root.at("singers")) {
      SingerVoice v;
      // at() throws when a key is absent, so id and name are required; the value() calls below
      // fall back to the defaults already held in v.
      v.id = j.at("id").get<std::string>();
      v.name = j.at("name").get<std::string>();
      v.low = j.value("low", v.low);
      v.high = j.value("high", v.high);
      v.formant = j.value("formant", v.formant);
      v.breath = j.value("breath", v.breath);
      v.vibrato = j.value("vibrato", v.vibrato);
      v.vibratoRate = j.value("vibratoRate", v.vibratoRate);
      v.rasp = j.value("rasp", v.rasp);
      v.brightness = j.value("brightness", v.brightness);
      v.pan = j.value("pan", v.pan);
      std::string lead = j.value("lead", std::string("pluck"));
      if (lead == "pluck") v.lead = LeadSynth::Pluck;
      else if (lead == "fm") v.lead = LeadSynth::Fm;
      else if (lead == "square") v.lead = LeadSynth::Square;
      else if (lead == "saw") v.lead = LeadSynth::Saw;
      else {
        error = where + ": singer \"" + v.id + "\": unknown lead \"" + lead + "\"";
        return std::nullopt;
      }
      // The default 55..72 passes, while 60..71 spans 11 semitones and is refused.
      if (v.low < 24 || v.high > 96 || v.high - v.low < 12) {
        error = where + ": singer \"" + v.id + "\": range must span an octave within 24..96";
        return std::nullopt;
      }
      // A repeated id replaces the earlier singer.
      cast[v.id] = v;
    }
    return cast;
  } catch (const json::exception& e) {
    error = where + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<Cast> LoadCast(const std::string& path, std::string& error) {
  std::string text;
  if (!ReadText(path, text)) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  return ParseCast(text, path, error);
}

}  // namespace songs
