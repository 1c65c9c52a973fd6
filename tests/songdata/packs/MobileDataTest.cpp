// A pack request waiting for Wi-Fi: the store's mobile-data dialog is shown once; only an
// acceptance lets the download go on.
#include <gtest/gtest.h>

#include "PackFixture.h"
#include "support/LogCapture.h"

namespace packtest {
namespace {

class MobileDataTest : public PackDeliveryTest {};

TEST_F(MobileDataTest, OnlyAnAcceptanceGoesOnAndTheDialogShowsOnce) {
  enum class Answer { Accept, Refuse, Dropped, Never, AcceptedButStillWaiting };
  const struct {
    const char* what;
    Answer answer;
    bool loaded;           // the load finished with the pack open
    const char* failure;   // in the failure line; null: no failure
  } rows[] = {
      {"accepted", Answer::Accept, true, nullptr},
      {"refused", Answer::Refuse, false, "refused the download over mobile data"},
      {"dialog dropped unanswered", Answer::Dropped, false, "got no answer"},
      {"no answer in time", Answer::Never, false, "got no answer"},
      {"accepted, the store keeps waiting", Answer::AcceptedButStillWaiting, false, nullptr},
  };
  int row = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string pack = "wifi" + std::to_string(row++);
    WritePack(storeFolder(), pack, {"song"});
    store().settings().packs[pack] = {.askForWifi = true};
    store().settings().autoAnswer = r.answer == Answer::Accept ? "accept" : r.answer == Answer::Refuse ? "refuse" : "";
    store().settings().autoAnswerSeconds = 0.5;
    counting().dropDialogs = r.answer == Answer::Dropped;
    counting().acceptWithoutTheStore = r.answer == Answer::AcceptedButStillWaiting;
    counting().dialogs = 0;
    service().confirmationTimeout = 2;
    testsupport::LogCapture log;
    int succeeded = 0, failed = 0;
    service().LoadPack(*MakeSong("song", pack, false), [&] { ++succeeded; }, [&] { ++failed; });
    Step(600);  // ten seconds: far past the answer, the download and the time limit
    EXPECT_EQ(counting().dialogs, 1) << "never shown again";
    EXPECT_EQ(succeeded, r.loaded ? 1 : 0);
    EXPECT_EQ(failed, r.failure ? 1 : 0);
    EXPECT_EQ(service().loadedPackName, r.loaded ? pack : "");
    if (r.failure) {
      EXPECT_EQ(log.Count("Couldn't load pack " + pack + " : UserDeclinedCellular"), 1);
      EXPECT_TRUE(log.Contains(r.failure));
      EXPECT_TRUE(service().isDone);
      EXPECT_FALSE(store().IsOnDevice(pack));
    }
    if (r.answer == Answer::AcceptedButStillWaiting) {
      EXPECT_FALSE(service().isDone) << "the store still holds the request";
      EXPECT_EQ(service().loadingPackName(), pack);
    }
    counting().dropDialogs = counting().acceptWithoutTheStore = false;
    if (store().confirmationShowing()) store().AnswerConfirmation(false);
  }
}

}  // namespace
}  // namespace packtest
