// How callers reach the delivery service: the game installs it over the frame's stand-in; a
// service placed in a scene is found and kept.
#include <gtest/gtest.h>

#include "PackFixture.h"

namespace packtest {
namespace {

class ServiceInstallTest : public PackDeliveryTest {};

TEST_F(ServiceInstallTest, CreateReplacesTheStandInAndStaysTheOne) {
  game::AssetDeliveryDownload* standIn = game::AssetDeliveryDownload::Instance();
  ASSERT_NE(dynamic_cast<game::InTreeAssetDelivery*>(standIn), nullptr);
  const engine::Handle<game::AssetDeliveryDownload> old(standIn);
  game::PackAssetDelivery& service = game::PackAssetDelivery::Create();
  EXPECT_EQ(game::AssetDeliveryDownload::Instance(), &service);
  EXPECT_EQ(&game::PackAssetDelivery::Create(), &service);
  // Destroyed objects go at the end of the frame, so the handle reads empty only after a step.
  Step();
  EXPECT_FALSE(old.get()) << "the stand-in is gone";
  eng().scenes().Register("Other", [](engine::Scene&) {});
  eng().scenes().LoadScene("Other");
  // The stepped frames let the requested scene replace the old one before the service is looked up
  // again.
  Step(2);
  EXPECT_EQ(game::AssetDeliveryDownload::Instance(), &service) << "kept across scene loads";
  EXPECT_FALSE(service.useLocalTestBundles) << "a service the game makes uses the pack store";
}

TEST_F(ServiceInstallTest, ServicePlacedInTheSceneIsFoundAndKept) {
  game::PackAssetDelivery& placed = scene().Create("Delivery").AddComponent<game::PackAssetDelivery>();
  // Set as a marker: finding it still true after the scene change shows the same object was kept,
  // settings included.
  placed.useLocalTestBundles = true;
  EXPECT_EQ(game::AssetDeliveryDownload::Instance(), &placed);
  eng().scenes().Register("Other", [](engine::Scene&) {});
  eng().scenes().LoadScene("Other");
  Step(2);
  ASSERT_EQ(game::AssetDeliveryDownload::Instance(), &placed);
  EXPECT_TRUE(placed.useLocalTestBundles);
}

}  // namespace
}  // namespace packtest
