// The SDL_mixer output on SDL's dummy audio driver: decoding OGG and WAV (on the device's own
// thread when first played, or at load for files it cannot vet), voices on channels that wait
// for their sound's decoding, stale voice ids, paused voices keeping their channel, and sounds
// dropped when idle and decoded again.
#include "engine/platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/encoded_sound.h"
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

// Commits, as frames do, until `done` holds or two seconds have gone by.
template <typename Done>
bool CommitUntil(SdlAudioDevice& device, Done done) {
  for (int i = 0; i < 400 && !done(); ++i) {
    device.Commit();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

TEST_F(SdlAudioDeviceTest, IdleSoundsAreDroppedAndDecodedAgainWhenPlayed) {
  constexpr double kIdle = 0.05;
  auto device = SdlAudioDevice::Open(2, kIdle);
  ASSERT_NE(device, nullptr);
  for (const char* file : {"tone.ogg", "tone.wav"}) {
    SCOPED_TRACE(file);
    const SoundId sound =
        device->LoadSound(file, kg_test::ReadFile(std::string(KG_TEST_DATA_DIR "/audio/") + file));
    ASSERT_NE(sound, kNoSound);
    // Loading decodes nothing; the first play does, and sounds once it has.
    EXPECT_FALSE(device->IsDecoded(sound));
    const VoiceId first = device->Play(sound, 1.0f, true);
    ASSERT_NE(first, kNoVoice);
    EXPECT_NE(device->ChannelOf(first), -1);
    EXPECT_TRUE(CommitUntil(*device, [&] { return device->Sounding(first); }));
    // Held while a voice plays it, paused included, well past the idle time.
    device->Pause(first);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    device->Commit();
    EXPECT_TRUE(device->IsDecoded(sound));
    device->Stop(first);
    EXPECT_TRUE(CommitUntil(*device, [&] { return !device->IsDecoded(sound); }));
    // Played again: decoded again, and it sounds.
    const VoiceId again = device->Play(sound, 1.0f, true);
    ASSERT_NE(again, kNoVoice);
    EXPECT_TRUE(CommitUntil(*device, [&] { return device->Sounding(again); }));
    device->Stop(again);
  }
}

TEST_F(SdlAudioDeviceTest, FilesLetGoAreReadAgainOnTheDecoderThreadWhenPlayed) {
  constexpr double kIdle = 0.05;
  auto device = SdlAudioDevice::Open(2, kIdle);
  ASSERT_NE(device, nullptr);
  const auto caller = std::this_thread::get_id();
  for (const char* file : {"tone.ogg", "tone.wav"}) {
    SCOPED_TRACE(file);
    const std::string bytes = kg_test::ReadFile(std::string(KG_TEST_DATA_DIR "/audio/") + file);
    std::atomic<int> reads{0};
    std::atomic<bool> readByCaller{false};
    const auto sound =
        std::make_shared<const EncodedSound>(file, std::make_shared<const std::string>(bytes), [&] {
          ++reads;
          if (std::this_thread::get_id() == caller) readByCaller = true;
          return std::optional<std::string>(bytes);
        });
    ASSERT_EQ(sound->InMemory(), nullptr);
    const SoundId id = device->LoadEncodedSound(sound);
    ASSERT_NE(id, kNoSound);
    EXPECT_EQ(reads, 0);
    // The first play reads it; decoded, the bytes go again.
    const VoiceId first = device->Play(id, 1.0f, true);
    ASSERT_NE(first, kNoVoice);
    EXPECT_TRUE(CommitUntil(*device, [&] { return device->Sounding(first); }));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(sound->InMemory(), nullptr);
    // Dropped once idle, then played again: read again.
    device->Stop(first);
    EXPECT_TRUE(CommitUntil(*device, [&] { return !device->IsDecoded(id); }));
    const VoiceId again = device->Play(id, 1.0f, false);
    EXPECT_TRUE(CommitUntil(*device, [&] { return device->Sounding(again); }));
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(readByCaller);
    device->UnloadSound(id);
  }
}

TEST_F(SdlAudioDeviceTest, VoicesWaitingForTheirSoundKeepTheirChannelAndState) {
  auto device = SdlAudioDevice::Open(2);
  ASSERT_NE(device, nullptr);
  const std::string wav = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav");
  const SoundId sound = device->LoadSound("tone", wav);
  // Paused before its sound is decoded: it starts only when resumed.
  const VoiceId paused = device->Play(sound, 1.0f, true);
  device->Pause(paused);
  const VoiceId stopped = device->Play(sound, 1.0f, true);
  ASSERT_NE(paused, kNoVoice);
  ASSERT_NE(stopped, kNoVoice);
  // Both channels are held by voices still waiting.
  EXPECT_EQ(device->Play(sound, 1.0f, false), kNoVoice);
  device->Stop(stopped);
  EXPECT_EQ(device->ChannelOf(stopped), -1);
  EXPECT_TRUE(CommitUntil(*device, [&] { return device->IsDecoded(sound); }));
  device->Commit();
  EXPECT_FALSE(device->Sounding(paused));
  EXPECT_FALSE(device->Sounding(stopped));
  device->Resume(paused);
  EXPECT_TRUE(device->Sounding(paused));
  // Unloaded with a voice waiting for it: the voice goes with it.
  const SoundId other = device->LoadSound("other", wav);
  const VoiceId waiting = device->Play(other, 1.0f, false);
  ASSERT_NE(waiting, kNoVoice);
  device->UnloadSound(other);
  EXPECT_EQ(device->ChannelOf(waiting), -1);
  // Its channel is free again; the sound decoded, a voice sounds at once.
  EXPECT_TRUE(device->Sounding(device->Play(sound, 1.0f, false)));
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
