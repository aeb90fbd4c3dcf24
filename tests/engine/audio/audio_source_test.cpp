// Audio sources under the silent output: the playhead follows frame time exactly, so playing,
// looping, pausing and stopping are checked frame by frame, together with what reaches the device.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "tests/support/files.h"

namespace engine {
namespace {

// tone.wav: 4000 frames at 8 kHz, exactly 0.5 s.
struct AudioSourceTest : ::testing::Test {
  // Not owned: Audio holds the device once SetUp has handed it over. A test that installs another
  // output has to point this at the new one before using it or OnlyVoice again.
  NullAudioDevice* device = nullptr;
  // Read when the fixture is constructed, before SetUp installs a device. It is declared ahead of
  // the world so that it outlives the sources that point to it.
  std::unique_ptr<AudioClip> clip =
      AudioClip::FromBytes("tone", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav"));
  // Held by pointer so that TearDown can end the world before the fixture itself is destroyed.
  std::unique_ptr<World> world = std::make_unique<World>();
  AudioSource* source = nullptr;

  void SetUp() override {
    auto null = std::make_unique<NullAudioDevice>();
    device = null.get();
    Audio::SetDevice(std::move(null));
    ASSERT_NE(clip, nullptr);
    source = &world->CreateObject("speaker").AddComponent<AudioSource>();
    source->SetClip(clip.get());
  }
  void TearDown() override {
    // The world goes first, while the device its sources play on is still installed. The listener
    // volume and the mute are shared by the whole program and are put back for the next test.
    world.reset();
    Audio::SetListenerVolume(1.0f);
    Audio::SetMuted(false);
    Audio::SetDevice(nullptr);
  }
  // Gives null unless exactly one voice exists, so a null check also catches a voice left over
  // from an earlier Play. The pointer leads into the device's own table, so the tests fetch it
  // anew instead of keeping it.
  [[nodiscard]] const NullAudioDevice::Voice* OnlyVoice() const {
    return device->Voices().size() == 1 ? &device->Voices().begin()->second : nullptr;
  }
};

TEST_F(AudioSourceTest, PlaysUntilTheFirstFrameWhoseSummedTimeReachesTheClipLength) {
  // The frame times cover exact divisors of 0.5 s, values that binary cannot hold exactly, a frame
  // as long as the clip and one far longer. At 0.2 the sums are 0.2, 0.4 and 0.6, so the third
  // frame ends the sound.
  for (const float dt : {0.125f, 0.1f, 0.2f, 1.0f / 60.0f, 0.5f, 3.5f}) {
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0.0f);
    ASSERT_NE(OnlyVoice(), nullptr);
    double summed = 0.0;
    int frames = 0;
    // The limit on frames keeps a source that never ends from hanging the test.
    while (source->IsPlaying() && frames < 1000) {
      world->Step(dt);
      summed += dt;
      ++frames;
      const bool shouldPlay = summed < 0.5;
      ASSERT_EQ(source->IsPlaying(), shouldPlay) << "dt " << dt << " frame " << frames;
      if (shouldPlay) {
        EXPECT_FLOAT_EQ(source->PlaybackTime(), static_cast<float>(summed));
      }
    }
    // The small subtraction keeps a quotient that rounding has pushed just above a whole number
    // from being raised to the next one.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(0.5 / static_cast<double>(dt) - 1e-6)))
        << "dt " << dt;
    EXPECT_EQ(source->PlaybackTime(), 0.0f);
    EXPECT_TRUE(device->Voices().empty()) << "the finished voice is stopped on the device";
  }
}

TEST_F(AudioSourceTest, PlayStartedEarlyInAFrameStillCountsFromTheNextFrame) {
  // A hook that runs before the sources' own step in the same frame.
  World w;
  bool started = false;
  AudioSource* late = nullptr;
  w.AddFrameHook(FramePhase::Early, [&] {
    if (!started && late != nullptr) late->Play();
    // Becomes true in the first frame that finds the source, so Play is called once.
    started = late != nullptr;
  });
  late = &w.CreateObject("late").AddComponent<AudioSource>();
  late->SetClip(clip.get());
  // The hook starts the source and the source is stepped in this same frame, yet the playhead
  // stays at 0. The next frame is the first to count in full.
  w.Step(0.125f);
  EXPECT_TRUE(late->IsPlaying());
  EXPECT_EQ(late->PlaybackTime(), 0.0f);
  w.Step(0.125f);
  EXPECT_FLOAT_EQ(late->PlaybackTime(), 0.125f);
}

TEST_F(AudioSourceTest, LoopingWrapsOnOneVoiceAndTurningLoopOnMidwayStartsANewRound) {
  source->SetLoop(true);
  source->Play();
  // Five steps are 0.625 s, one round of 0.5 s and 0.125 s of the next. The play count of 1 below
  // shows that the wrap did not start another voice.
  for (int i = 0; i < 5; ++i) world->Step(0.125f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.125f);
  ASSERT_NE(OnlyVoice(), nullptr);
  EXPECT_TRUE(OnlyVoice()->loop);
  EXPECT_EQ(device->PlayCount(), 1u);

  // One long frame wraps several times over.
  world->Step(1.3f);
  EXPECT_NEAR(source->PlaybackTime(), 0.425f, 1e-6);

  // Started once, looping switched on later: the device voice had ended, so a new one starts.
  source->Stop();
  source->SetLoop(false);
  source->Play();
  source->SetLoop(true);
  // Four steps reach the end of the clip exactly, so the playhead wraps to 0. The third play
  // counted below is the voice started for the new round, after the two from the calls to Play.
  for (int i = 0; i < 4; ++i) world->Step(0.125f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->PlaybackTime(), 0.0f);
  ASSERT_NE(OnlyVoice(), nullptr);
  EXPECT_TRUE(OnlyVoice()->loop);
  EXPECT_EQ(device->PlayCount(), 3u);

  // And switched off again: the source ends at the end of the round it is in.
  source->SetLoop(false);
  for (int i = 0; i < 4; ++i) world->Step(0.125f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndResumeOrPlayContinuesFromIt) {
  source->Play();
  world->Step(0.125f);
  world->Step(0.125f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  ASSERT_NE(OnlyVoice(), nullptr);
  EXPECT_TRUE(OnlyVoice()->paused);
  // 1.25 s go by, more than the whole clip, without moving the playhead from 0.25.
  for (int i = 0; i < 10; ++i) world->Step(0.125f);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.25f);

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(OnlyVoice()->paused);
  world->Step(0.125f);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.375f);

  // Play on a paused source resumes it rather than starting over.
  source->Pause();
  source->Play();
  EXPECT_EQ(device->PlayCount(), 1u);
  world->Step(0.125f);
  EXPECT_FALSE(source->IsPlaying()) << "0.5 s played in all";

  source->Resume();  // not paused: nothing to resume
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopAndReplayStartOverAndEveryWayOfClearingTheClipStopsIt) {
  source->Play();
  world->Step(0.125f);
  source->Play();  // restart: the old voice is cut off
  EXPECT_EQ(source->PlaybackTime(), 0.0f);
  // Replaying counts as a second play on the device, and OnlyVoice confirms that the first voice
  // is gone.
  EXPECT_EQ(device->PlayCount(), 2u);
  ASSERT_NE(OnlyVoice(), nullptr);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
  EXPECT_TRUE(device->Voices().empty());

  source->Play();
  source->SetClip(clip.get());  // the same clip: keeps playing
  EXPECT_TRUE(source->IsPlaying());
  source->SetClip(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->Voices().empty());
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->IsPlaying());
  // Still the three plays from above: a call without a clip never reaches the device.
  EXPECT_EQ(device->PlayCount(), 3u);

  // A paused source loses its clip too.
  source->SetClip(clip.get());
  source->Play();
  source->Pause();
  source->SetClip(nullptr);
  EXPECT_FALSE(source->IsPaused());
  EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioSourceTest, MissingClipIsLoggedAndPlaysNothing) {
  Resources::SetRoot(KG_TEST_DATA_DIR);
  int errors = 0;
  // The sink refers to the local counter, so it has to be removed before the test returns.
  Log::SetSink([&](LogLevel level, std::string_view, std::string_view) {
    errors += level == LogLevel::Error ? 1 : 0;
  });
  const AudioClip* missing = AudioClip::Load("Saund/NoSuchSound");
  EXPECT_EQ(errors, 1);
  // A path that climbs out of the root gives no clip either. The error count was checked before
  // this call, so what this one logs is not part of the test.
  const AudioClip* unsafe = AudioClip::Load("../audio/tone");
  Log::SetSink({});
  Resources::SetRoot(KG_RESOURCE_DIR);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(unsafe, nullptr);

  source->SetClip(missing);
  source->Play();
  world->Step(0.125f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(device->PlayCount(), 0u);
}

TEST_F(AudioSourceTest, VolumesAreClampedAndTheListenerScalesWithoutStoppingTime) {
  source->SetVolume(0.4f);
  source->Play();
  EXPECT_FLOAT_EQ(OnlyVoice()->volume, 0.4f);
  source->SetVolume(2.0f);
  EXPECT_EQ(OnlyVoice()->volume, 1.0f);
  // NaN compares false with everything, so it needs an answer of its own: it becomes 0, silence.
  source->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source->Volume(), 0.0f);
  EXPECT_EQ(OnlyVoice()->volume, 0.0f);

  Audio::SetListenerVolume(0.5f);
  EXPECT_FLOAT_EQ(device->MasterVolume(), 0.5f);
  // Muting sends 0 to the device but leaves the listener volume as it was, so the 0.5 returns when
  // the mute is lifted.
  Audio::SetMuted(true);
  EXPECT_EQ(device->MasterVolume(), 0.0f);
  world->Step(0.125f);
  EXPECT_FLOAT_EQ(source->PlaybackTime(), 0.125f) << "muted sources keep time";
  Audio::SetMuted(false);
  EXPECT_FLOAT_EQ(device->MasterVolume(), 0.5f);

  // A new output gets the listener's settings at once.
  auto next = std::make_unique<NullAudioDevice>();
  NullAudioDevice* nextDevice = next.get();
  // From here on device still points to the previous output, so the check uses nextDevice.
  Audio::SetDevice(std::move(next));
  EXPECT_FLOAT_EQ(nextDevice->MasterVolume(), 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakePlaysOnEveryEnable) {
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->Voices().empty());
  // A refused Play is not kept for later. The sound that follows the next enable comes from
  // playOnAwake, as the second half shows by turning it off.
  source->Play();  // disabled: refused
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);  // playOnAwake is on by default
  EXPECT_TRUE(source->IsPlaying());

  source->SetPlayOnAwake(false);
  source->Object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Object().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());

  // A destroyed object's sound ends with it.
  source->Play();
  world->Destroy(source->Object());
  // The voices are looked at after a step has followed Destroy.
  world->Step(0.125f);
  EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioSourceTest, ANewOutputLeavesStateAndDecodesTheClipAgainOnNextPlay) {
  source->SetLoop(true);
  source->Play();
  auto next = std::make_unique<NullAudioDevice>();
  NullAudioDevice* nextDevice = next.get();
  // Swapped in the middle of a sound: the source goes on as playing, although its voice was
  // started on the old output.
  Audio::SetDevice(std::move(next));
  device = nextDevice;
  world->Step(0.125f);
  EXPECT_TRUE(source->IsPlaying());
  // Stopping first makes the next Play a fresh start, which decodes the clip for the new output
  // and gives it a voice.
  source->Stop();
  source->Play();
  EXPECT_EQ(nextDevice->SoundCount(), 1u);
  EXPECT_EQ(nextDevice->Voices().size(), 1u);
}

TEST_F(AudioSourceTest, SceneFieldsBuildASource) {
  RegisterAudioComponents();
  ASSERT_TRUE(ComponentRegistry::Instance().Has("AudioSource"));
  // The test data root is needed while Load resolves the clip path, and is replaced right after
  // it.
  Resources::SetRoot(KG_TEST_DATA_DIR);
  const auto fields = nlohmann::json::parse(
      R"({"clip": "audio/tone", "loop": true, "volume": 0.25, "playOnAwake": false})");
  auto component = ComponentRegistry::Instance().Create("AudioSource");
  component->Load(FieldReader(fields, nullptr, "test"));
  Resources::SetRoot(KG_RESOURCE_DIR);
  // Stays valid after the move below, which passes on the ownership and leaves the component where
  // it is.
  auto* loaded = dynamic_cast<AudioSource*>(component.get());
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->Clip(), nullptr);
  EXPECT_EQ(loaded->Clip()->Name(), "audio/tone");
  EXPECT_TRUE(loaded->IsLooping());
  EXPECT_FLOAT_EQ(loaded->Volume(), 0.25f);
  EXPECT_FALSE(loaded->PlaysOnAwake());

  world->CreateObject("loaded").AddComponent(std::move(component));
  EXPECT_FALSE(loaded->IsPlaying());
}

}  // namespace
}  // namespace engine
