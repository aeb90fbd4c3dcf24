// The SDL_mixer output on SDL's dummy audio driver: decoding OGG and WAV (on the device's own
// thread, or at once when a sound is wanted first), voices on channels, stale voice ids, and
// paused voices keeping their channel.
#include "engine/platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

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

TEST_F(SdlAudioDeviceTest, SoundsWantedBeforeTheirTurnAreDecodedAtOnce) {
  auto device = SdlAudioDevice::Open(4);
  ASSERT_NE(device, nullptr);
  const std::string ogg = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg");
  // A queue long enough that the last ones are still waiting when they are first played.
  std::vector<SoundId> sounds;
  for (int i = 0; i < 40; ++i) sounds.push_back(device->LoadSound("tone", ogg));
  const SoundId last = sounds.back();
  const VoiceId voice = device->Play(last, 1.0f, false);
  EXPECT_NE(voice, kNoVoice);
  device->Stop(voice);
  // Unloading one still queued or being decoded frees it; it plays no more.
  device->UnloadSound(sounds[1]);
  EXPECT_EQ(device->Play(sounds[1], 1.0f, false), kNoVoice);
  for (const SoundId s : sounds) {
    if (s == sounds[1]) continue;
    const VoiceId v = device->Play(s, 1.0f, false);
    EXPECT_NE(v, kNoVoice) << s;
    device->Stop(v);
  }
  // An Ogg header over junk passes the first look and fails to decode: silent, not a crash.
  const SoundId broken = device->LoadSound("broken", std::string("OggS") + std::string(200, 'x'));
  EXPECT_NE(broken, kNoSound);
  EXPECT_EQ(device->Play(broken, 1.0f, false), kNoVoice);
  // Dropped with sounds still queued.
  for (int i = 0; i < 20; ++i) (void)device->LoadSound("tone", ogg);
  device.reset();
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
