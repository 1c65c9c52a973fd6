#include "songdata/chart/ChartAbbreviations.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Rank of each letter 'a'..'q' as the first character of a key, or kNone.
constexpr std::array<int, 17> kRankOfLetter = [] {
  std::array<int, 17> ranks{};
  ranks.fill(kNone);
  for (int rank = 0; rank < static_cast<int>(kKeys.size()); ++rank) ranks[kKeys[rank].letter - 'a'] = rank;
  return ranks;
}();

// Rank of the key "<c>1", or kNone.
int RankOf(char c, AbbreviationTable table) {
  if (c < 'a' || c > 'q') return kNone;
  if (table == AbbreviationTable::WithoutQ1 && c == 'q') return kNone;
  return kRankOfLetter[static_cast<std::size_t>(c - 'a')];
}

// Walks the text once and hands each piece of output to `emit` (a view of input or of an
// expansion). A key's expansion that ends in a letter followed by '1' continues into a later
// key: the sequential replacements would meet that pair after this one. Every key ends in
// '1', so the walk jumps from one '1' to the next and looks at the letter before it.
template <typename Emit>
void Expand(std::string_view text, AbbreviationTable table, Emit&& emit) {
  std::size_t plainStart = 0;
  std::size_t i = 0;  // the first place a key may start
  while (i + 1 < text.size()) {
    const void* found = std::memchr(text.data() + i + 1, '1', text.size() - i - 1);
    if (!found) break;
    const std::size_t one = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    i = one - 1;
    int rank = RankOf(text[i], table);
    if (rank == kNone) {
      i = one;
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
  // One pass, writing into the room `out` already has; it grows (keeping what is written)
  // when the expansion outgrows it. A track chart's text grows by about half.
  const std::size_t guess = text.size() + text.size() / 2 + padding;
  if (out.size() < guess) out.resize(guess);
  std::size_t length = 0;
  Expand(text, table, [&](std::string_view piece) {
    if (length + piece.size() + padding > out.size()) out.resize(2 * (length + piece.size() + padding));
    std::copy(piece.begin(), piece.end(), out.data() + length);
    length += piece.size();
  });
  out.resize(length + padding);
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
