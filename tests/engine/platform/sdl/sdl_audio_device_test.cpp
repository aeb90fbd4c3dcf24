// The SDL_mixer output on SDL's dummy audio driver: decoding OGG and WAV, voices on channels,
// stale voice ids, and paused voices keeping their channel.
#include "engine/platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/files.h"

namespace engine::sdl {
namespace {

struct SdlAudioDeviceTest : ::testing::Test {
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
  }
  void TearDown() override { Log::SetSink({}); }
};

TEST_F(SdlAudioDeviceTest, DecodesOggAndWavAndPlaysThemOnChannels) {
  auto device = SdlAudioDevice::Open(2);
  ASSERT_NE(device, nullptr);
  const SoundId ogg =
      device->LoadSound("tone.ogg", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg"));
  const SoundId wav =
      device->LoadSound("tone.wav", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav"));
  EXPECT_NE(ogg, kNoSound);
  EXPECT_NE(wav, kNoSound);
  EXPECT_EQ(device->LoadSound("junk", "not a sound"), kNoSound);
  EXPECT_EQ(device->Play(kNoSound, 1.0f, false), kNoVoice);

  const VoiceId a = device->Play(ogg, 0.5f, true);
  const VoiceId b = device->Play(wav, 1.0f, true);
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, kNoVoice);
  EXPECT_NE(device->ChannelOf(a), device->ChannelOf(b));
  // Both channels busy, one of them only paused: neither is taken over.
  device->Pause(a);
  EXPECT_EQ(device->Play(wav, 1.0f, false), kNoVoice);

  device->Stop(a);
  EXPECT_EQ(device->ChannelOf(a), -1);
  const VoiceId c = device->Play(wav, 1.0f, true);
  ASSERT_NE(c, kNoVoice);
  // The stale id of the channel's previous voice no longer reaches it.
  device->Stop(a);
  EXPECT_NE(device->ChannelOf(c), -1);

  device->SetVolume(c, 0.25f);
  device->SetMasterVolume(0.5f);
  device->UnloadSound(wav);  // halts b and c with it
  EXPECT_EQ(device->Play(wav, 1.0f, false), kNoVoice);
}

TEST_F(SdlAudioDeviceTest, SourcesPlayThroughTheInstalledDevice) {
  auto device = SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  SdlAudioDevice* raw = device.get();
  Audio::SetDevice(std::move(device));
  {
    const auto clip =
        AudioClip::FromBytes("tone", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg"));
    ASSERT_NE(clip, nullptr);
    World world;
    auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(clip.get());
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    world.Step(0.5f);
    source.Pause();
    source.UnPause();
    source.SetVolume(0.3f);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-6);
    (void)raw;
  }
  // Closed before SDL goes away, as the runtime does at exit.
  Audio::SetDevice(nullptr);
}

}  // namespace
}  // namespace engine::sdl
