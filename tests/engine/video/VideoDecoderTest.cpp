/*
 * Writes a small clip to a temporary folder and reads it back through the container opener, the
 * picture decoder and the audio track reader. A source names either a path or a block of bytes,
 * with the other half left empty or null. MediaFile opens it first and is then moved into
 * VideoDecoder, which hands out pictures by time or one after another. Each quarter of the clip
 * has its own colour, so one pixel tells which part a picture came from.
 */
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include "TestClip.h"
#include "engine/video/AudioTrack.h"
#include "engine/video/MediaFile.h"

namespace {

using namespace videotest;

// Either step can fail, with its reason in the shared error string. The failure is recorded
// without ending the test and null comes back, so callers need their own ASSERT_TRUE before using
// the decoder.
std::unique_ptr<engine::VideoDecoder> OpenDecoder(const engine::MediaSource& source) {
  std::string error;
  auto file = engine::MediaFile::Open(source, error);
  EXPECT_TRUE(file) << error;
  if (!file) return nullptr;
  auto decoder = engine::VideoDecoder::Open(std::move(file), error);
  EXPECT_TRUE(decoder) << error;
  return decoder;
}

struct FrameCase {
  double at;
  int quarter;
};
// A quarter lasts half a second: 1.2 / 0.5 = 2.4, so quarter 2. The times 0.45 and 0.55 lie on
// either side of a colour change, and 5.0 is past the end, where quarter 3 must stay.
constexpr FrameCase kFrames[] = {{0.0, 0}, {0.45, 0}, {0.55, 1}, {1.05, 2}, {1.2, 2}, {1.6, 3}, {1.95, 3}, {5.0, 3}};

class ClipFormats : public ::testing::TestWithParam<const char*> {};

// Both containers the writer makes: length, size, and the picture shown at each time
// (including after seeking backwards, and past the end: the last frame).
TEST_P(ClipFormats, FrameAtTimeShowsThatTimesPicture) {
  TempFolder tmp;
  const auto path = tmp.path() / (std::string("clip") + GetParam());
  WriteClip(path);
  auto decoder = OpenDecoder({path, nullptr});
  ASSERT_TRUE(decoder);
  EXPECT_EQ(decoder->width(), kWidth);
  EXPECT_EQ(decoder->height(), kHeight);
  EXPECT_NEAR(decoder->length(), kSeconds, 0.1);
  EXPECT_NEAR(decoder->frameDuration(), 1.0 / kFps, 1e-6);
  for (int pass = 0; pass < 2; ++pass) {  // the second pass seeks back from the end each time
    for (const auto& c : kFrames) {
      auto f = decoder->FrameAt(c.at);
      ASSERT_TRUE(f) << "t=" << c.at;
      EXPECT_LE(f->time, c.at + 0.01) << "t=" << c.at;  // webm starts its pictures a few ms in
      const auto px = f->image.at(kWidth / 2, kHeight / 2);
      EXPECT_TRUE(Near(px, kQuarterColors[c.quarter]))
          << "t=" << c.at << " got " << int(px.r) << "," << int(px.g) << "," << int(px.b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Containers, ClipFormats, ::testing::Values(".mp4", ".webm"));

TEST(VideoDecoder, FramesComeInOrderAndAllOfThem) {
  TempFolder tmp;
  WriteClip(tmp.path() / "clip.mp4", false);
  auto decoder = OpenDecoder({tmp.path() / "clip.mp4", nullptr});
  ASSERT_TRUE(decoder);
  int count = 0;
  // Starts below zero so that a first frame at time 0 passes the strict comparison.
  double last = -1;
  while (auto f = decoder->Next()) {
    EXPECT_GT(f->time, last);
    last = f->time;
    ++count;
  }
  EXPECT_EQ(count, static_cast<int>(kSeconds * kFps));
  EXPECT_FALSE(decoder->Next());  // stays at the end
}

TEST(VideoDecoder, OpensFromMemoryLikeFromFile) {
  TempFolder tmp;
  WriteClip(tmp.path() / "clip.mp4");
  auto bytes = std::make_shared<const std::vector<uint8_t>>(ReadBytes(tmp.path() / "clip.mp4"));
  auto decoder = OpenDecoder({{}, bytes});
  ASSERT_TRUE(decoder);
  auto f = decoder->FrameAt(1.3);
  ASSERT_TRUE(f);
  EXPECT_TRUE(Near(f->image.at(3, 3), kQuarterColors[2]));
}

TEST(AudioTrack, DecodesTheWholeTrackAtTheAskedRate) {
  TempFolder tmp;
  WriteClip(tmp.path() / "clip.mp4");
  const auto track = engine::DecodeAudioTrack({tmp.path() / "clip.mp4", nullptr}, 44100);
  ASSERT_TRUE(track.clip) << track.error;
  EXPECT_EQ(track.clip->frequency(), 44100);
  EXPECT_EQ(track.clip->channels(), 2);
  EXPECT_NEAR(track.clip->length(), kSeconds, 0.05);
  float peak = 0;
  for (float v : track.clip->pcm()) peak = std::max(peak, std::abs(v));
  EXPECT_NEAR(peak, 0.3f, 0.05f);  // the tone came through at its level
}

TEST(AudioTrack, SilentClipGivesNoClipAndNoError) {
  TempFolder tmp;
  WriteClip(tmp.path() / "clip.mp4", false);
  const auto track = engine::DecodeAudioTrack({tmp.path() / "clip.mp4", nullptr}, 48000);
  // A null clip alone would not tell silence from failure; the empty error does.
  EXPECT_FALSE(track.clip);
  EXPECT_TRUE(track.error.empty());
}

TEST(MediaFile, BadInputsFailWithAReason) {
  TempFolder tmp;
  WriteClip(tmp.path() / "clip.mp4");
  auto clip = ReadBytes(tmp.path() / "clip.mp4");
  std::vector<uint8_t> noise(4096);
  // A fixed pattern instead of random bytes, so each run tries the same input: 0, 138, 25 and so
  // on.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 7919 % 251);
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', '\n'};
  const std::vector<uint8_t> head(clip.begin(), clip.begin() + 64);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"empty", {}}, {"noise", noise}, {"text", text}, {"first 64 bytes", head}};
  for (const auto& c : cases) {
    // Declared anew for each case, so that a reason left by an earlier one cannot satisfy the
    // check below.
    std::string error;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(c.bytes);
    auto file = engine::MediaFile::Open({{}, bytes}, error);
    if (file) {  // a container may open; then no picture may come out of it
      auto decoder = engine::VideoDecoder::Open(std::move(file), error);
      EXPECT_TRUE(!decoder || !decoder->Next()) << c.name;
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
  std::string error;
  EXPECT_FALSE(engine::MediaFile::Open({tmp.path() / "missing.mp4", nullptr}, error));
  EXPECT_EQ(error, "no such file");
}

}  // namespace
