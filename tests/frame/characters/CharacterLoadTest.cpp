/*
 * Covers loading a character from its resource and choosing which resource fills the hero, partner
 * and opponent slots. Loading comes in two forms, a routine that yields an outcome value and a
 * call with success and failure callbacks, and a binder wraps the routine so that failures pass in
 * silence. The slots are static and are filled from collections by ids stored in the preferences,
 * so those tests clear them before and after each run.
 */
#include <gtest/gtest.h>

#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterResource.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

std::shared_ptr<game::CharacterResource> Resource(const std::string& id) {
  auto r = std::make_shared<game::CharacterResource>();
  r->id = id;
  return r;
}

class CharacterLoadTest : public testsupport::EngineTest {
 protected:
  CharacterLoadTest() {
    // One template is registered, for the id "known". Loading looks for "Characters/" plus the id,
    // so a resource with another id, such as "unknown", takes the failure path.
    eng().templates().Register("Characters/known", [](engine::GameObject& o) { o.AddComponent<game::Character>(); });
  }
  engine::Component& Host() { return scene().Create("host").AddComponent<engine::Component>(); }

  // Every step value a routine yields, by kind ("ok", "failed", "other"), then "ended".
  std::vector<std::string> Steps(engine::Component& host, engine::Routine routine) {
    // StartRoutine runs the routine up to its first yield, so a value can be there before any
    // Step. That is why the loop reads first and steps afterwards.
    auto h = host.StartRoutine(std::move(routine));
    std::vector<std::string> seen;
    // The limit of 10 keeps a routine that never finishes from hanging the test; it is then
    // reported as "running".
    for (int i = 0; i < 10 && h.running(); ++i) {
      // Yields that carry no value are plain waits and are not recorded.
      if (const std::any* v = h.value(); v && v->has_value()) {
        // The pointer form of any_cast returns null on a type mismatch instead of throwing, so it
        // serves here as a type test.
        seen.push_back(std::any_cast<game::LoadSucceeded>(v) ? "ok" : std::any_cast<game::LoadFailed>(v) ? "failed" : "other");
      }
      Step();
    }
    seen.push_back(h.running() ? "running" : "ended");
    return seen;
  }
};

TEST_F(CharacterLoadTest, RoutineFormYieldsOneOutcomeUnderTheHost) {
  auto& host = Host();
  auto ok = host.StartRoutine(Resource("known")->LoadFor(host));
  // The pointer refers to the value held by the routine, so it is used right away, before another
  // frame can move the routine on.
  const auto* success = ok.value() ? std::any_cast<game::LoadSucceeded>(ok.value()) : nullptr;
  ASSERT_NE(success, nullptr);
  ASSERT_TRUE(success->character);
  // The loaded character becomes a child of the object that hosts the load.
  EXPECT_EQ(success->character->parent(), &host.gameObject());

  EXPECT_EQ(Steps(host, Resource("unknown")->LoadFor(host)), (std::vector<std::string>{"failed", "ended"}));
}

TEST_F(CharacterLoadTest, CallbackFormReportsOnce) {
  auto& host = Host();
  int loaded = 0, failed = 0;
  Resource("known")->LoadFor(host, [&](game::Character&) { ++loaded; }, [&] { ++failed; });
  Resource("unknown")->LoadFor(host, [&](game::Character&) { ++loaded; }, [&] { ++failed; });
  // The extra frames give a late or repeated report time to arrive; the counts must still be 1 and
  // 1.
  Step(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(failed, 1);
}

TEST_F(CharacterLoadTest, EmptyResourceFailsAtOnce) {
  auto& host = Host();
  const auto empty = game::EmptyCharacterResource::Default();
  EXPECT_NE(empty, game::EmptyCharacterResource::Default()) << "a new one every call";
  EXPECT_EQ(Steps(host, empty->LoadFor(host)), (std::vector<std::string>{"failed", "ended"}));
  int failed = 0;
  empty->LoadFor(host, [](game::Character&) { FAIL() << "nothing loads"; }, [&] { ++failed; });
  EXPECT_EQ(failed, 1) << "the callback fails at once";
}

TEST_F(CharacterLoadTest, BinderPassesSuccessAndEndsQuietlyAtFailure) {
  auto& host = Host();
  const struct {
    game::CharacterResourcePtr resource;
    std::vector<std::string> steps;
  } cases[] = {
      {Resource("known"), {"ok", "ended"}},
      {Resource("unknown"), {"ended"}},
      {game::EmptyCharacterResource::Default(), {"ended"}},
      {nullptr, {"ended"}},
  };
  for (const auto& c : cases) {
    // A binder yields the same success value as its resource. An unknown id, an empty resource and
    // a null one all look alike to the caller: the routine ends without yielding an outcome.
    const auto binder = game::CharacterResourceBinder::ForHero(c.resource);
    EXPECT_EQ(Steps(host, binder.LoadFor(host)), c.steps) << (c.resource ? c.resource->id : "null");
  }
}

TEST(CharacterBinders, EachSlotKeepsItsDefaultId) {
  EXPECT_EQ(game::CharacterResourceBinder::ForHero(nullptr).defaultCharacterId, "default-hero");
  EXPECT_EQ(game::CharacterResourceBinder::ForPartner(nullptr).defaultCharacterId, "default-partner");
  EXPECT_EQ(game::CharacterResourceBinder::ForOpponent(nullptr).defaultCharacterId, "default-op");
}

// The slots are static and outlive each test, so they are cleared on the way in and on the way
// out. "hero-b" is listed twice on purpose, as two separate objects, to show which one a lookup
// picks.
class SelectedSlotsTest : public testsupport::EngineTest {
 protected:
  SelectedSlotsTest() {
    heroes_->characterResources = {Resource("default-hero"), Resource("hero-b"), Resource("hero-b")};
    opponents_->characterResources = {Resource("default-op"), Resource("kestrel")};
    Clear();
  }
  ~SelectedSlotsTest() override { Clear(); }
  static void Clear() {
    game::SelectedCharacterResource::Hero.reset();
    game::SelectedCharacterResource::Partner.reset();
    game::SelectedCharacterResource::Opponent.reset();
  }
  // Each call adds a new component, but the slots it fills keep what earlier calls left there.
  // Calling it again therefore tests whether a slot is kept or rebuilt. The partner collection is
  // empty, so the default partner id cannot be found.
  void Create() {
    auto& selected = scene().Create("selected").AddComponent<game::SelectedCharacterResource>();
    selected.heroes = heroes_;
    selected.partners = std::make_shared<game::CharacterResourceCollection>();
    selected.opponents = opponents_;
    selected.FillSlots();
  }
  // The store is declared before its installation, so the installation is undone first, while the
  // store still exists.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installed_{prefs_};
  std::shared_ptr<game::CharacterResourceCollection> heroes_ = std::make_shared<game::CharacterResourceCollection>();
  std::shared_ptr<game::CharacterResourceCollection> opponents_ = std::make_shared<game::CharacterResourceCollection>();
};

TEST_F(SelectedSlotsTest, SlotsFollowTheStoredInUseIds) {
  Create();
  EXPECT_EQ(game::SelectedCharacterResource::player().id, "default-hero") << "no preference: the default id";
  EXPECT_EQ(game::SelectedCharacterResource::Hero->defaultCharacterId, "default-hero");
  EXPECT_EQ(game::SelectedCharacterResource::opponent().id, "default-op");
  ASSERT_TRUE(game::SelectedCharacterResource::Partner);
  // The cast gives null for a resource of another type, so a non-null result proves the slot holds
  // the empty kind.
  EXPECT_NE(dynamic_cast<const game::EmptyCharacterResource*>(game::SelectedCharacterResource::Partner->resource.get()),
            nullptr) << "a collection without the id: an empty resource";

  prefs_.SetString("InUseCharacter", "hero-b");
  Create();
  EXPECT_EQ(game::SelectedCharacterResource::player().id, "hero-b");
  // Compares pointers, not ids, since both "hero-b" entries have the same id.
  EXPECT_EQ(game::SelectedCharacterResource::Hero->resource, heroes_->characterResources[1]) << "the first with the id";

  const auto kept = game::SelectedCharacterResource::Hero->resource;
  Create();
  EXPECT_EQ(game::SelectedCharacterResource::Hero->resource, kept) << "a slot that agrees stays as it is";

  testsupport::LogCapture log;
  prefs_.SetString("InUseCharacter", "nobody");
  Create();
  EXPECT_NE(dynamic_cast<const game::EmptyCharacterResource*>(game::SelectedCharacterResource::Hero->resource.get()),
            nullptr) << "an unknown stored id: an empty resource";
  EXPECT_TRUE(log.Contains("nobody"));
}

TEST_F(SelectedSlotsTest, ASlotThatDisagreesWithTheStoredIdIsRebuilt) {
  // A previewed character left in the slot while the in-use id says otherwise.
  game::SelectedCharacterResource::SetOpponent(Resource("kestrel"));
  // No opponent id is stored, so the default id applies. The slot holds "kestrel", which
  // disagrees, and is replaced although "kestrel" is in the collection.
  Create();
  EXPECT_EQ(game::SelectedCharacterResource::opponent().id, "default-op");
  // The opponent's key has the "OP-" prefix, while the hero's is plain "InUseCharacter", so the
  // two choices are stored apart.
  prefs_.SetString("OP-InUseCharacter", "kestrel");
  Create();
  EXPECT_EQ(game::SelectedCharacterResource::opponent().id, "kestrel");
}

TEST(CharacterCollections, SelectedCharactersListEachIdOnce) {
  game::ResourceManager m;
  m.Add(Resource("rico"), "hero");
  m.Add(Resource("pippa"), "partner");
  m.Add(Resource("rico"), "partner");
  m.Add(Resource("pim"), "opponent");
  m.Add(Resource("pippa"), "opponent");
  std::vector<std::string> ids;
  for (const auto& r : m.SelectedCharacters()) ids.push_back(r->id);
  // Five entries are added and three are listed, in the order they are first met. The second
  // "rico" and the second "pippa" are left out, although they were added under other roles.
  EXPECT_EQ(ids, (std::vector<std::string>{"rico", "pippa", "pim"}));
  EXPECT_TRUE(m.HasHeroes());
  EXPECT_TRUE(game::ResourceManager{}.Heroes().empty());
  EXPECT_FALSE(game::ResourceManager{}.HasPartners());
}

TEST(CharacterCollections, BadIdsAndDuplicatesAreRefused) {
  testsupport::LogCapture log;
  const auto m = game::ResourceManager::FromCollectionJson(
      R"({"heroes": [{"id": "rico", "name": "First"}, {"id": "rico", "name": "Second"}, {"id": "../up"},
                     {"id": "a/b"}, {"id": "zed", "canUnlockByAds": false}]})",
      "c.json");
  ASSERT_NE(m.Find("rico"), nullptr);
  EXPECT_EQ(m.Find("rico")->name, "First") << "the first of duplicate ids wins";
  // An id containing a path separator is refused when the list is read. Ids become part of art
  // paths such as "chars/nobody", so a separator would point to another folder.
  EXPECT_EQ(m.Find("../up"), nullptr);
  EXPECT_EQ(m.Find("a/b"), nullptr);
  EXPECT_FALSE(m.Find("zed")->CanUnlockByAds());
  EXPECT_TRUE(m.Find("rico")->CanUnlockByAds()) << "ads may unlock by default";
  // Five heroes are listed: the second "rico" and the two ids with separators fall away, which
  // leaves two, and the default slot added in front makes three.
  EXPECT_EQ(m.heroes.size(), 3u) << "default-hero, rico, zed";
}

}  // namespace
