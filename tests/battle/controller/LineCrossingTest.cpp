// Every note meets the perfect line when the music time equals its chart time plus
// L = "DTPMUSIC" + "DTCDEF" + note delay / 1000: through the lead-in, after an instant speed
// change and during a scroll-speed tween, also for a long note held across the tween; and
// rising notes (head on top, body below) meet a line above their anchors the same way,
// whatever their length.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "FeedFixture.h"
#include "songdata/chart/ChartParse.h"

namespace {

using feedtest::Note;
using game::BoxBase;

class LineCrossingTest : public feedtest::FeedTest {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  // One battle frame the way the loop runs it: clocks, lead-in, feed, container.
  void Frame() {
    gc->timeBoxMoving += kDt;
    if (!gc->musicStarted && gc->timeBoxMoving >= gc->timeMoving) {
      gc->musicStarted = true;
      musicStartedAt_ = gc->timeMoving;
    }
    if (gc->musicStarted) {
      player->time = gc->timeBoxMoving - musicStartedAt_;
      gc->timeGenerateNote = player->time + gc->timeMoving;
    } else {
      gc->timeGenerateNote = gc->timeBoxMoving;
    }
    gc->GenerateNote();
    gc->MoveBoxes();
  }
  /// Music time of this frame; before the music starts it runs on below 0.
  double MusicTime() const {
    return gc->musicStarted ? player->time : gc->timeBoxMoving - gc->timeMoving;
  }

  double musicStartedAt_ = 0;
};

TEST_F(LineCrossingTest, NotesMeetTheLineAtTheirTimePlusTheOutputTerms) {
  game::GameConfig::musicDelay = 0.05f;
  game::GameConfig::touchTimingOffset = 0.175f;
  game::SettingOptions::setTimeNoteDelay(30);
  const double L = 0.05 + 0.175 + 0.030;
  std::vector<game::BoxBaseData> notes;
  for (int i = 0; i < 48; ++i) notes.push_back(Note(0.3f + 0.25f * i, i % 3));
  notes.push_back(Note(5.0f, 3, false, 4.0f));  // an opponent long note, held across the tween
  game::SortNotes(notes);                      // charts come sorted by start
  SetChart(notes);
  game::SettingOptions::setIsDisplayOpNote(true);

  const double line = gc->tTapArea->transform().position().y;
  struct Track {
    double lastY = 0;
    double lastM = 0;
    bool seen = false;
    bool crossed = false;
  };
  std::map<const BoxBase*, Track> tracks;
  std::vector<double> errors;
  BoxBase* held = nullptr;
  double lastHold = -1;
  int holdFrames = 0;

  const double base = gc->boxSpeed;
  for (int frame = 0; frame < 60 * 17; ++frame) {
    Frame();
    const double T = gc->timeBoxMoving;
    if (std::abs(T - 5.0) < kDt / 2) gc->ChangeSpeed(static_cast<float>(base * 1.5));  // instant
    if (T > 8.0 && T < 10.0) {  // a scroll-speed tween back to 0.8 × base
      const double k = (T - 8.0) / 2.0;
      gc->SetBoxSpeed(static_cast<float>(base * (1.5 + (0.8 - 1.5) * k)));
    }
    const double m = MusicTime();
    for (game::ObjectPool* pool : gc->NotePools()) {
      pool->ForEachInUse([&](engine::GameObject& o) {
        BoxBase* note = o.GetComponent<BoxBase>();
        if (!note || note == held) return;
        const double y = o.transform().position().y;
        Track& t = tracks[note];
        if (t.seen && !t.crossed && t.lastY > line && y <= line) {
          t.crossed = true;
          const double mCross = t.lastM + (m - t.lastM) * (t.lastY - line) / (t.lastY - y);
          errors.push_back(mCross - (note->noteStartTime + L));
          if (note->IsLongNote()) {
            held = note;
            note->touchedBox(static_cast<float>(line - y), gc->boxsContainer->transform().localPosition().y);
          }
        }
        t.seen = true;
        t.lastY = y;
        t.lastM = m;
      });
    }
    if (held && held->isTouched) {
      const double hold = line - held->transform().position().y;
      if (lastHold >= 0) {
        // The hold grows by the distance the field moved this frame, never jumps.
        EXPECT_NEAR(hold - lastHold, gc->boxSpeed * kDt, 0.05) << "at " << T;
        ++holdFrames;
      }
      held->longTouchedBox(static_cast<float>(hold));
      lastHold = hold;
      if (T > 10.5) held = nullptr, lastHold = -1;
    }
  }
  ASSERT_EQ(errors.size(), notes.size()) << "every note crossed once";
  for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_LT(std::abs(errors[i]), 0.001) << "crossing " << i;
  EXPECT_GT(holdFrames, 60) << "held through the tween";
}

TEST_F(LineCrossingTest, RisingNotesOfEveryLengthMeetTheirLineOnTime) {
  // The mirror image of the field: anchors as far below the line as they were above it.
  gc->isNoteDownToUp = true;
  const float line = static_cast<float>(gc->tTapArea->transform().position().y);
  for (auto& anchor : gc->defaulBoxPos) {
    engine::Vec3 p = anchor->transform().localPosition();
    p.y = 2 * line - p.y;
    anchor->transform().SetLocalPosition(p);
  }
  gc->CalculateDistanceMoving();
  gc->resetSpeed();
  // Short notes and holds from just long to well past the screen.
  const std::vector<float> lengths = {0, 0, 0.5f, 1.0f, 2.0f, 4.0f};
  std::vector<game::BoxBaseData> notes;
  for (std::size_t i = 0; i < lengths.size(); ++i) notes.push_back(Note(0.5f + 1.5f * i, int(i % 4), true, lengths[i]));
  SetChart(notes);

  std::map<const BoxBase*, std::pair<double, double>> last;  // note -> (head height, music time)
  std::map<double, double> errorByStart;  // chart time -> crossing minus chart time
  for (int frame = 0; frame < 60 * 14; ++frame) {
    Frame();
    const double m = MusicTime();
    for (game::ObjectPool* pool : gc->NotePools()) {
      pool->ForEachInUse([&](engine::GameObject& o) {
        BoxBase* note = o.GetComponent<BoxBase>();
        if (!note || note->isTouched) return;
        ASSERT_TRUE(note->isNoteDownToUp);
        const double y = o.transform().position().y;
        if (auto it = last.find(note); it != last.end() && it->second.first < line && y >= line) {
          const auto [y0, m0] = it->second;
          errorByStart[note->noteStartTime] = m0 + (m - m0) * (line - y0) / (y - y0) - note->noteStartTime;
          note->touchedBox(0, gc->boxsContainer->transform().localPosition().y);  // taken at the line
        }
        last[note] = {y, m};
      });
    }
  }
  ASSERT_EQ(errorByStart.size(), notes.size()) << "every note crossed once";
  for (std::size_t i = 0; i < notes.size(); ++i)
    EXPECT_LT(std::abs(errorByStart[notes[i].start_time]), 0.001) << "hold of " << lengths[i] << " s";
}

}  // namespace
