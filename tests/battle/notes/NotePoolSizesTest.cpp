// How many note objects and rating texts a chart keeps in play at once.
#include <gtest/gtest.h>

#include <vector>

#include "battle/notes/NotePoolSizes.h"

namespace {

using game::BoxBaseData;

BoxBaseData At(float time, float length = 0, int id = 0) {
  BoxBaseData n;
  n.start_time = time;
  n.length = length;
  n.note_id = id;
  return n;
}

TEST(NotePoolSizes, PeaksOfNotesAndTextsInPlay) {
  const auto longOnes = [](const BoxBaseData& n) { return n.length > 0; };
  const game::NotePoolTimes times{1.0, 0.5, 1.0};  // fed 1 s early, back 0.5 s after the end
  struct Row {
    const char* name;
    std::vector<BoxBaseData> notes;
    game::NotePoolSizes sizes;
  } rows[] = {
      {"empty", {}, {0, 0, 0}},
      {"one tap", {At(5)}, {1, 0, 1}},
      // In play 4-5.5 and 6-7.5: apart; texts 5-6 and 7-8: apart.
      {"two taps 2 s apart", {At(5), At(7)}, {1, 0, 1}},
      // 5 in play until 6.5, the next fed at 5.5: together; texts 5-6 and 6.5: apart.
      {"two taps 1.5 s apart", {At(5), At(6.5f)}, {2, 0, 1}},
      {"a chord of four", {At(5, 0, 0), At(5, 0, 1), At(5, 0, 2), At(5, 0, 3)}, {4, 0, 4}},
      // The hold stays until 8.5 and meets the tap at 9 (fed at 8).
      {"a hold and a tap after it", {At(5, 3), At(9)}, {1, 1, 1}},
      {"event entries are never fed", {At(5, 0, -1), At(5, 0, -2), At(5)}, {1, 0, 1}},
      // In play for 1.5 s: seven of them at once (5 to 6.5 at 5.5); texts for 1 s: five.
      {"four a second for two seconds", [] {
         std::vector<BoxBaseData> v;
         for (int i = 0; i < 8; ++i) v.push_back(At(5 + 0.25f * static_cast<float>(i)));
         return v;
       }(), {7, 0, 5}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(game::PeakNotesInPlay(r.notes, times, longOnes), r.sizes);
  }
}

}  // namespace
