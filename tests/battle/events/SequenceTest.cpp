// The map's sequences: one object at a time, the skip button's walk, videos that play or fail,
// dialogues that hold the intro, and the end steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/video/TestClip.h"
#include "EventsFixture.h"
#include "engine/video/VideoPlayerComponent.h"
#include "battle/music/video/VideoTemplates.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "frame/views/DialoguePictures.h"
#include "frame/views/Story.h"
#include "frame/views/characters/StageTools.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace {

using eventstest::EventsTest;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

/// Writes the name of its object into `shown` each time the object is shown.
class ShowRecorder : public engine::Component {
 public:
  // Null until Object() sets it. An OnEnable that comes before that writes nothing, so building an
  // object leaves no entry in the list.
  Names* shown = nullptr;
  void OnEnable() override {
    if (shown) shown->push_back(gameObject().name());
  }
};

/// A dialogue that shows its box and keeps it until the test closes it.
class HeldDialog : public game::DialogView {
 public:
  // The path of the last Load, kept so that a test can see which script the controller chose.
  std::string loaded;
  // The callback is dropped, so the sequence cannot learn of an end that way: the box stays until
  // a test turns the object off or a skip hides it.
  void Load(std::string_view resourcePath, std::function<void()>) override {
    loaded = std::string(resourcePath);
    gameObject().SetActive(true);
  }
};

/// Counts its ending's last step instead of going on to the result.
class EndingController : public eventstest::QuietController {
 public:
  int ends = 0;
  // The base version is not called, so the flag that marks the ending as done is set here.
  void EndAnimationEnd() override {
    ++ends;
    isAnimationDone = true;
  }
};

class SequenceTest : public EventsTest {
 protected:
  // Builds a hidden part of a sequence under the map. With its control and recorder alone it is of
  // no kind the sequence can play; callers add an animator, a dialogue or a video. It is turned
  // off last, so that the next OnEnable is the controller showing it.
  engine::GameObject& Object(const std::string& name, bool canIgnore = true, bool played = false) {
    auto& o = scene().Create(name);
    o.SetParent(&map->gameObject(), false);
    o.AddComponent<ShowRecorder>().shown = &shown;
    auto& control = o.AddComponent<game::InGameAnimationControl>();
    control.canIgnore = canIgnore;
    control.isPlayed = played;
    o.SetActive(false);
    return o;
  }
  /// An animator object whose first clip lasts `frames` / 12 seconds.
  /// Its frames cut from `picture` when one is given.
  engine::GameObject& Animation(const std::string& name, bool canIgnore = true, bool played = false, int frames = 12,
                                engine::TexturePtr picture = nullptr) {
    auto& o = Object(name, canIgnore, played);
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip clip;
    clip.name = name;
    // At 12 frames a second the default 12 frames last 1 s, which is 60 test steps, and 6 frames
    // last 0.5 s, or 30 steps. The step counts in the tests below rest on this.
    for (int i = 0; i < frames; ++i) clip.frames.push_back(engine::Sprite::Create(picture, {0, 0, 4, 4}, {0.5f, 0}, 100));
    clip.frameRate = 12;
    c->AddState("show", c->AddClip(clip));
    o.AddComponent<engine::Animator>(c);
    return o;
  }
  engine::GameObject& Dialogue(const std::string& name, bool canIgnore) {
    auto& o = Object(name, canIgnore);
    o.AddComponent<HeldDialog>();
    return o;
  }

  // Fills the map's start list and hands it to the controller together with the routine that plays
  // it. The list is cleared first, since the skip test calls this once for each of its cases on
  // the same map.
  void PlayIntro(const std::vector<engine::GameObject*>& objects) {
    map->listStartAnimation.clear();
    for (auto* o : objects) map->listStartAnimation.emplace_back(o);
    gc->StartAnimationSequence(map->listStartAnimation, gc->PlayStartAnimationRoutine());
  }
  // Both halves are needed: the flag tells that the end was reached, and the routine's state tells
  // that nothing is left waiting behind it.
  bool Ended() const { return gc->isAnimationDone && !gc->animationRoutine.running(); }

  // One list for all objects made through Object(), so it gives the order across them and shows an
  // object played twice as two entries.
  Names shown;
};

// The clip of a takes 60 steps, so it still shows after 56 and is gone after 66, when b has taken
// its place. b needs 30 more, so by step 106 the routine is over.
TEST_F(SequenceTest, AnIntroPlaysEachObjectInTurnForItsLengthThenEnds) {
  auto& a = Animation("a", true, false, 12);  // 1 s
  auto& b = Animation("b", true, false, 6);   // 0.5 s
  PlayIntro({&a, &b});
  EXPECT_FALSE(gc->isAnimationDone);
  Step(1);
  EXPECT_EQ(shown, Names{"a"});
  Step(55);
  EXPECT_TRUE(a.activeSelf());
  Step(10);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(shown, (Names{"a", "b"}));
  Step(40);
  EXPECT_TRUE(Ended());
  EXPECT_FALSE(b.activeSelf());
}

// A skip ends the running object and walks on from there: objects that may be ignored or have
// played are passed, and play resumes at the first one left. From that object on the sequence runs
// as usual, so an ignorable object behind it is shown again, like I2 in INI.
TEST_F(SequenceTest, SkipJumpsToTheFirstObjectThatMayNotBeSkipped) {
  struct Case {
    const char* layout;  // per object: I ignorable, N not ignorable, P played before
    Names after;         // objects shown after the skip, in order
    bool endsAtOnce;
  };
  // Take IPNI: I0 is showing at the skip, P1 is passed as played before, N2 stops the walk and
  // plays, and I3 follows it.
  const Case cases[] = {
      {"INI", {"N1", "I2"}, false},
      {"III", {}, true},
      {"NI", {}, true},  // the running object counts as played: the walk passes it
      {"PIN", {"N2"}, false},
      {"IPNI", {"N2", "I3"}, false},
      {"INN", {"N1", "N2"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    std::vector<engine::GameObject*> objects;
    const std::string layout = c.layout;
    // The name is the letter and the index, so the second object of INI is N1, as the table lists
    // it.
    for (std::size_t i = 0; i < layout.size(); ++i)
      objects.push_back(&Animation(std::string(1, layout[i]) + std::to_string(i), layout[i] != 'N', layout[i] == 'P'));
    PlayIntro(objects);
    Step(2);  // the first object not played before is showing
    // Drops the entry of the object that was showing before the skip, leaving just what the skip
    // leads to.
    shown.clear();
    gc->SkipAnimation();
    Step(1);
    if (c.endsAtOnce) {
      EXPECT_TRUE(Ended());
    } else {
      // At most two clips of 1 s are left to play, 120 steps, so 400 leave ample room.
      Step(400);
      EXPECT_TRUE(Ended());
    }
    EXPECT_EQ(shown, c.after);
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf()) << o->name();
    // Each case builds its own objects, some under names used before. The old ones go first, and
    // the step gives the scene a frame without them.
    for (auto* o : objects) engine::Destroy(o);
    Step();
  }
}

TEST_F(SequenceTest, SkipWithoutARunningSequenceDoesNothing) {
  auto& a = Animation("a");
  map->listStartAnimation = {&a};
  // The list is filled by hand and no routine is started, so a skip that looked at the list alone
  // would mark a as played.
  gc->currentAnimations = map->listStartAnimation;
  gc->SkipAnimation();
  Step();
  EXPECT_FALSE(a.GetComponent<game::InGameAnimationControl>()->isPlayed);
  EXPECT_FALSE(gc->animationRoutine.running());
}

TEST_F(SequenceTest, AnObjectPlayedBeforeIsNotPlayedAgain) {
  auto& a = Animation("a");
  // RunAnimation is started directly, outside a sequence: the mark that stops the second run
  // belongs to the object, not to the list it was played from.
  gc->StartRoutine(gc->RunAnimation(&a));
  Step(80);
  EXPECT_EQ(shown, Names{"a"});
  gc->StartRoutine(gc->RunAnimation(&a));
  Step(5);
  EXPECT_EQ(shown, Names{"a"});
  EXPECT_FALSE(a.activeSelf());
}

TEST_F(SequenceTest, ADialogueHoldsTheIntroUntilItHidesAndSkipStillEndsIt) {
  auto& a = Animation("a", true, false, 6);
  auto& d = Dialogue("talk", false);
  auto& b = Animation("b", false, false, 6);  // not skippable: it still plays after the skip
  auto& c = Animation("c", true, false, 6);   // skippable, but the walk stops at b: it plays too
  gc->songID = "song-x";
  PlayIntro({&a, &d, &b, &c});
  // The clip of a is over after 30 steps; the other 270 show that no time limit closes the
  // dialogue.
  Step(300);
  EXPECT_TRUE(d.activeSelf()) << "the box stays: the intro waits";
  EXPECT_EQ(d.GetComponent<HeldDialog>()->loaded, "maps/song-xDialogue");
  EXPECT_FALSE(gc->isAnimationDone);
  // The dialogue was made with canIgnore false, yet the skip ends it, because the running object
  // counts as played. b and c then take 30 steps each, which the 2 and 60 steps below cover.
  gc->SkipAnimation();
  Step(2);
  EXPECT_FALSE(d.activeSelf());
  Step(60);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(shown, (Names{"a", "talk", "b", "c"}));
}

// Once a sequence's object has played (it never plays again), the pictures it showed let their
// pixels go: a portrait, a dialogue box's speaker; a picture the stage still shows keeps them.
TEST_F(SequenceTest, APlayedObjectsPicturesLetTheirPixelsGo) {
  // The process id in the name keeps test runs that go on side by side out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("sequence-pictures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The shade steps through 100, 160 and 220, which all fit in 8 bits; a fourth picture would wrap
  // round to 24.
  uint8_t shade = 40;  // three pictures, not one shared by content
  for (const char* name : {"portrait.png", "speaker.png", "stage.png"})
    ASSERT_TRUE(engine::Image(8, 8, {90, shade += 60, 200, 255}).SavePng(dir / name));
  engine::SurfaceCanvas canvas(64, 64);
  engine::RenderSystem rs(canvas.device(), {dir});
  engine::TextureCache& cache = rs.textures();
  // The test holds these handles to its end, so it can ask evicted() and shows that the pixels can
  // go while a handle still lives.
  const engine::TexturePtr portrait = cache.Get("portrait.png"), speaker = cache.Get("speaker.png"),
                           stage = cache.Get("stage.png");
  auto& a = Animation("a", true, false, 6, portrait);
  auto& d = Dialogue("talk", false);
  // The speaker hangs on a child of the dialogue, so it is let go only if the objects below the
  // played one are looked at too.
  auto& face = scene().Create("face");
  face.SetParent(&d, false);
  face.AddComponent<engine::SpriteRenderer>(engine::Sprite::WholeTexture(speaker));
  auto& b = Animation("b", true, false, 6, stage);
  // A second user of the stage picture, outside the sequence: it is the reason the pixels stay
  // once b has played.
  scene().Create("backdrop").AddComponent<engine::SpriteRenderer>(engine::Sprite::WholeTexture(stage));
  PlayIntro({&a, &d, &b});
  Step(2);
  EXPECT_EQ(cache.liveTextures(), 3u);
  // That makes 42 steps in all, past the 30 that a takes, so the dialogue is now the running
  // object.
  Step(40);
  EXPECT_TRUE(portrait->evicted()) << "the portrait has played";
  EXPECT_TRUE(d.activeSelf());
  EXPECT_FALSE(speaker->evicted()) << "the dialogue still shows";
  d.SetActive(false);  // its last line read
  Step(60);
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(speaker->evicted());
  EXPECT_FALSE(stage->evicted()) << "the stage still shows it";
  EXPECT_EQ(cache.liveTextures(), 1u);
  fs::remove_all(dir);
}

// A cut-in's portrait that the dialogue after it shows again (asked for by name as its rows
// show) keeps its pixels through the parts between, while what only the cut-in showed lets
// them go: the dialogue's first row decodes nothing.
TEST_F(SequenceTest, APlayedObjectKeepsThePicturesTheRestOfTheSequenceShows) {
  const fs::path dir = fs::temp_directory_path() / ("sequence-keep-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  uint8_t shade = 40;
  for (const char* name : {"portrait.png", "flash.png"})
    ASSERT_TRUE(engine::Image(8, 8, {90, shade += 60, 200, 255}).SavePng(dir / name));
  engine::SurfaceCanvas canvas(64, 64);
  engine::RenderSystem rs(canvas.device(), {dir});
  engine::TextureCache& cache = rs.textures();
  Names asked;  // the scripts whose pictures were read
  // The stub names the portrait for whatever script it is asked about, so the dialogue's need for
  // it is known before the dialogue has any sprite showing it.
  game::SetDialoguePictures([&asked](const std::string& resource) {
    asked.push_back(resource);
    return std::vector<std::string>{"portrait.png"};
  });
  const engine::TexturePtr portrait = cache.Get("portrait.png"), flash = cache.Get("flash.png");
  auto& cutIn = Animation("cut-in", true, false, 6, portrait);
  auto& sparks = Animation("sparks", true, false, 6, flash);
  auto& d = Dialogue("talk", false);
  PlayIntro({&cutIn, &sparks, &d});
  Step(40);  // the cut-in has played
  EXPECT_FALSE(cutIn.activeSelf());
  EXPECT_FALSE(portrait->evicted()) << "the dialogue two parts on shows it";
  Step(40);  // the sparks have played
  EXPECT_TRUE(flash->evicted()) << "nothing after the sparks shows it";
  EXPECT_FALSE(portrait->evicted());
  ASSERT_TRUE(d.activeSelf());
  // This has to be the very texture loaded at the start, not a second one read again from disk.
  EXPECT_EQ(cache.Held("portrait.png"), portrait);
  EXPECT_FALSE(asked.empty());
  for (const std::string& resource : asked) EXPECT_EQ(resource, "maps/" + gc->songID + "Dialogue");
  d.SetActive(false);
  Step(60);
  EXPECT_TRUE(Ended());
  // The hook outlives the test and its lambda refers to the local list of scripts, so it is
  // cleared before that list goes.
  game::SetDialoguePictures(nullptr);
  fs::remove_all(dir);
}

TEST_F(SequenceTest, TheDialogueIdIsTheChosenStageWhenTheMapAllowsIt) {
  struct Case {
    const char* inUse;
    bool allow;
    const char* loaded;
  };
  // An empty choice and default-map both fall back to the song's own id. Another choice names the
  // script only if the map allows a change of character.
  const Case cases[] = {{"", true, "maps/songDialogue"},
                        {"default-map", true, "maps/songDialogue"},
                        {"pine-camp", true, "maps/pine-campDialogue"},
                        {"pine-camp", false, "maps/songDialogue"}};
  gc->songID = "song";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inUse);
    gc->inUseMapCharacter = c.inUse;
    map->isAllowChangeCharacter = c.allow;
    auto& d = Dialogue("talk", true);
    gc->StartRoutine(gc->RunAnimation(&d));
    Step();
    EXPECT_EQ(d.GetComponent<HeldDialog>()->loaded, c.loaded);
    engine::Destroy(&d);
    Step();
  }
}

TEST_F(SequenceTest, AnObjectOfNoKnownKindIsLoggedAndPassedOver) {
  // It has a control but no animator, dialogue or video. It is passed over without being turned
  // on, which is why its name is missing from the list at the end.
  auto& odd = Object("odd");
  auto& b = Animation("b", true, false, 6);
  testsupport::LogCapture log;
  PlayIntro({&odd, &b});
  Step(50);
  EXPECT_TRUE(log.Contains("Co animation null hoac khong hop le"));
  EXPECT_TRUE(Ended());
  EXPECT_EQ(shown, Names{"b"});
}

TEST_F(SequenceTest, AStreamVideoThatCannotOpenIsHiddenAndTheIntroGoesOn) {
  auto& v = Object("stream");
  game::BuildStreamVideo(v, "/nonexistent/intro-stream.mp4", engine::VideoRenderMode::CameraOverlay);
  // Opening on the test's own thread makes the failure arrive within the steps counted below, not
  // whenever a worker gets to it.
  v.GetComponent<engine::VideoPlayerComponent>()->player.prepareOnWorker = false;
  auto& b = Animation("b", true, false, 6);
  PlayIntro({&v, &b});
  Step(3);
  EXPECT_FALSE(v.activeSelf());
  EXPECT_EQ(gc->activeVideoPlayer.get(), nullptr);
  Step(40);
  EXPECT_TRUE(Ended());
  // The stream is in the list because its object is turned on first and hidden once the opening
  // has failed.
  EXPECT_EQ(shown, (Names{"stream", "b"}));
}

TEST_F(SequenceTest, ALocalVideoShowsForItsLengthAndOneSecondMore) {
  videotest::TempFolder folder;
  const auto file = folder.path() / "intro.webm";
  videotest::WriteClip(file, false);
  auto& v = Object("video");
  auto& video = v.AddComponent<engine::VideoPlayerComponent>();
  video.player.playOnAwake = false;
  video.player.prepareOnWorker = false;
  video.player.SetSource(file.string());
  PlayIntro({&v});
  // The test looks 10 steps before the expected end and 10 steps after it, so the extra second is
  // checked to about a sixth of a second on either side.
  const double seconds = videotest::kSeconds + 1;
  Step(static_cast<int>(seconds * 60) - 10);
  EXPECT_TRUE(v.activeSelf());
  EXPECT_EQ(video.renderMode, engine::VideoRenderMode::CameraOverlay);
  Step(20);
  EXPECT_FALSE(v.activeSelf());
  EXPECT_TRUE(Ended());
}

TEST_F(SequenceTest, ALocalVideoThatCannotOpenNeverBlocksTheIntro) {
  auto& v = Object("video");
  auto& video = v.AddComponent<engine::VideoPlayerComponent>();
  video.player.playOnAwake = false;
  video.player.prepareOnWorker = false;
  video.player.SetSource("/nonexistent/intro.webm");
  PlayIntro({&v});
  // Three steps are far less than the extra second a playable video gets, so a failed one goes
  // without that wait.
  Step(3);
  EXPECT_FALSE(v.activeSelf());
  EXPECT_TRUE(Ended());
}

TEST_F(SequenceTest, TheLoseListWaitsASecondAndEndsWithTheCallersStep) {
  auto& a = Animation("a", true, false, 6);
  map->listLoseAnimation = {&a};
  int ends = 0;
  gc->animationEndAction = [&] { ++ends; };
  gc->StartAnimationSequence(map->listLoseAnimation, gc->PlayLoseAnimationRoutine());
  // The wait takes 60 steps and the clip 30: nothing shows at 55, a shows at 65, and the end step
  // has run by 105, past the 90 that both need.
  Step(55);
  EXPECT_TRUE(shown.empty()) << "one second first";
  Step(10);
  EXPECT_EQ(shown, Names{"a"});
  Step(40);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(gc->animationRoutine.running());
}

TEST_F(SequenceTest, AWonSongPlaysItsEndListThenItsEndStep) {
  // A second controller beside gc that shares its map, so that the end step can be counted.
  auto& ending = scene().Create("Ending").AddComponent<EndingController>();
  ending.mapData = map;
  auto& a = Animation("a", true, false, 6);
  map->listEndAnimation = {&a};
  ending.EndSong();
  EXPECT_FALSE(ending.isAnimationDone);
  EXPECT_EQ(ending.currentAnimations.size(), 1u);
  Step(55);
  EXPECT_TRUE(shown.empty()) << "one second first";
  Step(10);
  EXPECT_EQ(shown, Names{"a"});
  EXPECT_EQ(ending.ends, 0);
  Step(40);
  EXPECT_EQ(ending.ends, 1);

  map->listEndAnimation.clear();
  // No step follows this call, so the count has to rise inside EndSong itself.
  ending.EndSong();
  EXPECT_EQ(ending.ends, 2) << "without an end list the ending's last step runs at once";
}

TEST_F(SequenceTest, SkipAnimationOldEndsTheSequenceAtOnceAndHidesEverything) {
  auto& a = Animation("a");
  auto& b = Animation("b");
  auto& lose = Animation("lose");
  // This object is not part of the running sequence. It is turned on by hand to show that the call
  // hides the map's lose list too.
  lose.SetActive(true);
  map->listLoseAnimation = {&lose};
  PlayIntro({&a, &b});
  Step(2);
  gc->SkipAnimationOld();
  Step();
  EXPECT_TRUE(gc->isAnimationDone);
  EXPECT_FALSE(gc->animationRoutine.running());
  for (auto* o : {&a, &b, &lose}) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(EventsTest, TheStageJoinsTheBeatListAndRemoveTickTakesOffTheSameObjects) {
  auto listen = [](game::Character& c) -> game::Character& {
    c.gameObject().AddComponent<eventstest::BeatListener>();
    return c;
  };
  for (game::Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()}) listen(*c);
  map->gameObject().AddComponent<eventstest::BeatListener>();
  map->myPlayers = {map->myPlayer, &listen(MakeCharacter("Nova", false))};
  map->opPlayers = {&listen(MakeCharacter("Volt", false))};
  map->partnerPlayers = {map->partnerPlayer, &listen(MakeCharacter("Fizz", false))};
  auto& pulse = scene().Create("Pulse");
  pulse.AddComponent<eventstest::BeatListener>();
  map->listTick = {&pulse};
  auto& other = scene().Create("Other");  // not the map's: stays on the list
  other.AddComponent<eventstest::BeatListener>();
  music->Add(&other);
  auto names = [&] {
    Names list;
    for (const auto& h : music->listTick)
      if (h) list.push_back(h->name());
    return list;
  };

  gc->AddTick(*map);
  EXPECT_EQ(names(), (Names{"Other", "Rico", "Vela", "Nova", "Volt", "Map", "Pulse", "Pippa", "Fizz"}));
  gc->RemoveTick(*map);
  EXPECT_EQ(names(), Names{"Other"}) << "the partner and the stand-in partners leave too";
}

}  // namespace
