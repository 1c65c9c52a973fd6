#include "songdata/chart/ChartAbbreviations.h"

#include <array>
#include <new>

namespace game {
namespace {

struct Abbreviation {
  char letter;
  std::string_view expansion;
};

// In replacement order; the rank of a key is its index here.
constexpr std::array<Abbreviation, 15> kKeys{{{'a', "singer"},
                                              {'b', "start_time"},
                                              {'c', "min_length"},
                                              {'d', "max_length"},
                                              {'e', "num_note"},
                                              {'f', "mustHitSection"},
                                              {'g', "track_1"},
                                              {'h', "note_id"},
                                              {'i', "sub_size_y"},
                                              {'k', "size_y"},
                                              {'l', "extra_notes"},
                                              {'n', "length"},
                                              {'o', "notes"},
                                              {'p', "num"},
                                              {'q', "note_tag"}}};

constexpr int kNone = -1;

// Rank of the key "<c>1", or kNone.
int RankOf(char c, AbbreviationTable table) {
  if (c < 'a' || c > 'q') return kNone;
  for (int rank = 0; rank < static_cast<int>(kKeys.size()); ++rank) {
    if (kKeys[rank].letter == c) {
      if (table == AbbreviationTable::WithoutQ1 && c == 'q') return kNone;
      return rank;
    }
  }
  return kNone;
}

// Walks the text once and hands each piece of output to `emit` (a view of input or of an
// expansion). A key's expansion that ends in a letter followed by '1' continues into a later
// key: the sequential replacements would meet that pair after this one.
template <typename Emit>
void Expand(std::string_view text, AbbreviationTable table, Emit&& emit) {
  std::size_t plainStart = 0;
  std::size_t i = 0;
  while (i + 1 < text.size()) {
    int rank = text[i + 1] == '1' ? RankOf(text[i], table) : kNone;
    if (rank == kNone) {
      ++i;
      continue;
    }
    emit(text.substr(plainStart, i - plainStart));
    i += 2;
    std::string_view out = kKeys[rank].expansion;
    while (i < text.size() && text[i] == '1') {
      int next = RankOf(out.back(), table);
      if (next == kNone || next <= rank) break;
      emit(out.substr(0, out.size() - 1));
      rank = next;
      out = kKeys[rank].expansion;
      ++i;
    }
    emit(out);
    plainStart = i;
  }
  emit(text.substr(plainStart));
}

}  // namespace

std::size_t ExpandedLength(std::string_view text, AbbreviationTable table) {
  std::size_t length = 0;
  Expand(text, table, [&](std::string_view piece) { length += piece.size(); });
  return length;
}

std::string ExpandAbbreviations(std::string_view text, AbbreviationTable table) {
  std::string out;
  out.reserve(ExpandedLength(text, table));
  Expand(text, table, [&](std::string_view piece) { out.append(piece); });
  return out;
}

std::size_t ExpandAbbreviationsInto(std::string_view text, AbbreviationTable table, std::string& out,
                                    std::size_t padding) {
  const std::size_t length = ExpandedLength(text, table);
  out.resize(length + padding);
  char* cursor = out.data();
  Expand(text, table, [&](std::string_view piece) {
    std::copy(piece.begin(), piece.end(), cursor);
    cursor += piece.size();
  });
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(length), out.end(), ' ');
  return length;
}

simdjson::padded_string ExpandAbbreviationsPadded(std::string_view text, AbbreviationTable table) {
  const std::size_t length = ExpandedLength(text, table);
  simdjson::padded_string out(length);
  if (out.data() == nullptr) throw std::bad_alloc();  // the buffer is allocated without throwing
  char* cursor = out.data();
  Expand(text, table, [&](std::string_view piece) {
    if (piece.empty()) return;
    std::copy(piece.begin(), piece.end(), cursor);
    cursor += piece.size();
  });
  return out;
}

std::string ExpandAbbreviationsByReplacing(std::string_view text, AbbreviationTable table) {
  std::string out(text);
  for (const Abbreviation& key : kKeys) {
    if (table == AbbreviationTable::WithoutQ1 && key.letter == 'q') continue;
    const std::string pattern{key.letter, '1'};
    std::string next;
    std::size_t from = 0;
    for (std::size_t at = out.find(pattern); at != std::string::npos; at = out.find(pattern, from)) {
      next.append(out, from, at - from);
      next.append(key.expansion);
      from = at + 2;
    }
    next.append(out, from);
    out = std::move(next);
  }
  return out;
}

}  // namespace game
