// Which addresses of the player's audio are fetched, read from disk or refused.
#include <gtest/gtest.h>

#include "songdata/ownaudio/OwnAudioLoad.h"

namespace {

TEST(OwnAudioAddressTest, WebLocalOrRefused) {
  using game::AudioAddressKind;
  struct Case {
    const char* address;
    AudioAddressKind kind;
  };
  for (const Case& c : {Case{"https://example.org/a.ogg", AudioAddressKind::Web},
                        Case{"HTTP://127.0.0.1:8080/a.mp3", AudioAddressKind::Web},
                        Case{"/home/me/music/song.flac", AudioAddressKind::LocalFile},
                        Case{"relative/song.wav", AudioAddressKind::LocalFile},
                        Case{"file:///home/me/song.ogg", AudioAddressKind::Refused},
                        Case{"ftp://example.org/a.ogg", AudioAddressKind::Refused},
                        Case{"", AudioAddressKind::Refused}}) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(game::ClassifyAudioAddress(c.address), c.kind);
  }
}

}  // namespace
