// Streamed sounds on generated Ogg Vorbis clips: a loop's seam is sample-exact, streams started
// together stay sample-aligned (through a starved decoder and a pause), a playing holds a bounded
// amount of memory however long the sound, and the SDL output streams long sounds.
#include "engine/platform/sdl/sdl_stream_mixer.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sndfile.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/encoded_sound.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_sound_stream.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count (its allocator keeps malloc's figures at zero).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine::sdl {
namespace {

constexpr SdlOutputFormat kOutput{44100, AUDIO_S16SYS, 2};

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A mono Ogg Vorbis file of `frames` frames: two tones and some noise, so that no short stretch
// repeats; `sign` -1 gives the same sound upside down.
std::shared_ptr<const std::string> MakeOgg(int frames, int rate = 44100, float sign = 1.0f) {
  const kg_test::TempDir dir;
  const std::string path = (dir.Path() / "clip.ogg").string();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return nullptr;
  std::vector<float> samples(static_cast<std::size_t>(frames));
  std::uint32_t noise = 12345;
  for (int i = 0; i < frames; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double t = static_cast<double>(i) / rate;
    const double value = 0.3 * std::sin(2 * M_PI * 440 * t) + 0.2 * std::sin(2 * M_PI * 97 * t) +
                         0.1 * (static_cast<double>(noise >> 8) / (1 << 24) - 0.5);
    samples[static_cast<std::size_t>(i)] = sign * static_cast<float>(value);
  }
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
  return std::make_shared<const std::string>(kg_test::ReadFile(path));
}

// A sound of bytes in hand, kept for good.
std::shared_ptr<const EncodedSound> Sound(std::string name,
                                          std::shared_ptr<const std::string> bytes) {
  return std::make_shared<const EncodedSound>(std::move(name), std::move(bytes));
}

// The stream's output until `frames` frames came or it ended, filling as it goes.
std::vector<std::int16_t> Drain(SdlSoundStream& stream, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2);
  std::size_t got = 0;
  auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
  while (got < out.size() * 2 && !stream.HasEnded()) {
    stream.Fill();
    got += stream.Take(bytes + got, std::min<std::size_t>(out.size() * 2 - got, 4096));
  }
  out.resize(got / 2);
  return out;
}

struct StreamTest : ::testing::Test {
  void SetUp() override {
    Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
  }
  void TearDown() override { Log::SetSink({}); }
};

TEST_F(StreamTest, ALoopComesRoundSampleExactAndAOneShotEndsOnItsLastFrame) {
  constexpr int kFrames = 13001;  // not a multiple of any chunk
  const auto ogg = MakeOgg(kFrames);
  ASSERT_NE(ogg, nullptr);

  SdlSoundStream once(Sound("once", ogg), false, kOutput);
  EXPECT_EQ(Drain(once, 3 * kFrames).size(), std::size_t{2} * kFrames);
  EXPECT_TRUE(once.HasEnded());

  SdlSoundStream loop(Sound("loop", ogg), true, kOutput);
  const std::vector<std::int16_t> out = Drain(loop, 3 * kFrames);
  ASSERT_EQ(out.size(), std::size_t{6} * kFrames);
  EXPECT_FALSE(loop.HasEnded());
  // Every frame of the second and third rounds is the one a round before: no gap, no frame lost
  // or doubled at the seams.
  int loud = 0;
  for (std::size_t i = 0; i < std::size_t{4} * kFrames; ++i) {
    ASSERT_EQ(out[i], out[i + std::size_t{2} * kFrames]) << "sample " << i;
    loud += std::abs(out[i]) > 1000 ? 1 : 0;
  }
  EXPECT_GT(loud, kFrames / 2);
}

TEST_F(StreamTest, StreamsStartedTogetherStaySampleAligned) {
  // A sound and its inverse: mixed in step they cancel to silence, a frame apart they do not.
  constexpr int kFrames = 30000;
  const auto up = MakeOgg(kFrames, 22050, 1.0f);
  const auto down = MakeOgg(kFrames, 22050, -1.0f);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);

  SdlStreamMixer mixer(kOutput);
  ASSERT_TRUE(mixer.Start(1, Sound("up", up), 1.0f, true));
  // One of the batch decoded ahead of the other: it waits for it.
  mixer.Fill();
  ASSERT_TRUE(mixer.Start(2, Sound("down", down), 1.0f, true));
  mixer.Commit();

  std::vector<std::int16_t> period(1024 * 2);
  auto* bytes = reinterpret_cast<std::uint8_t*>(period.data());
  long long residue = 0;
  for (int round = 0; round < 200; ++round) {
    if (round == 60) mixer.Pause(1), mixer.Pause(2), mixer.Commit();
    if (round == 70) mixer.Resume(1), mixer.Resume(2), mixer.Commit();
    // The decoder falls behind now and then; both skip what they missed alike.
    if (round % 7 != 3) mixer.Fill();
    std::memset(bytes, 0, period.size() * 2);
    mixer.Mix(bytes, period.size() * 2);
    for (const std::int16_t s : period) residue += std::abs(s);
  }
  EXPECT_LE(residue, 200) << "the two streams drifted apart";

  // Neither was silent: the same mix with one of them muted is loud.
  mixer.SetVolume(2, 0.0f);
  mixer.Commit();
  mixer.Fill();
  std::memset(bytes, 0, period.size() * 2);
  mixer.Mix(bytes, period.size() * 2);
  long long loud = 0;
  for (const std::int16_t s : period) loud += std::abs(s);
  EXPECT_GT(loud, 1024 * 1000);

  mixer.Stop(1);
  mixer.Stop(2);
  mixer.Commit();
  mixer.Mix(bytes, period.size() * 2);
  mixer.Commit();
  EXPECT_EQ(mixer.Playing(), 0u);
}

TEST_F(StreamTest, APlayingHoldsABoundedRingHoweverLongTheSound) {
  constexpr int kSeconds = 20;
  const auto ogg = MakeOgg(kSeconds * 22050, 22050);
  ASSERT_NE(ogg, nullptr);
  const std::size_t decodedWhole = std::size_t{kSeconds} * 44100 * 4;

  const std::size_t before = HeapInUse();
  std::size_t most = 0;
  {
    SdlSoundStream stream(Sound("long", ogg), false, kOutput);
    std::vector<std::uint8_t> period(4096);
    std::size_t frames = 0;
    while (!stream.HasEnded()) {
      stream.Fill();
      const std::size_t now = HeapInUse();
      most = std::max(most, now > before ? now - before : 0);
      frames += stream.Take(period.data(), period.size()) / 4;
    }
    EXPECT_NEAR(static_cast<double>(frames), kSeconds * 44100.0, 64.0);
  }
  EXPECT_LT(most, decodedWhole / 4) << "held " << most << " bytes";
}

TEST_F(StreamTest, TheSdlOutputStreamsLongSoundsAndDecodesShortOnesWhole) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto device = SdlAudioDevice::Open(4);
  ASSERT_NE(device, nullptr);
  const auto longSound =
      MakeOgg(static_cast<int>(SdlAudioDevice::kStreamSeconds * 22050) + 100, 22050);
  const auto shortSound = MakeOgg(4000, 22050);
  ASSERT_NE(longSound, nullptr);
  ASSERT_NE(shortSound, nullptr);
  const SoundId streamed = device->LoadSound("long", *longSound);
  const SoundId whole = device->LoadSound("short", *shortSound);

  const VoiceId a = device->Play(streamed, 1.0f, true);
  const VoiceId b = device->Play(streamed, 0.5f, false);
  const VoiceId c = device->Play(whole, 1.0f, false);
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, kNoVoice);
  EXPECT_EQ(device->ChannelOf(a), -1);
  EXPECT_NE(device->ChannelOf(c), -1);
  device->Commit();
  EXPECT_EQ(device->StreamsPlaying(), 2u);
  device->Pause(a);
  device->SetVolume(b, 0.2f);
  device->SetMasterVolume(0.5f);
  device->Stop(b);
  device->Commit();
  EXPECT_EQ(device->StreamsPlaying(), 1u);
  // Unloading the sound stops what still streams it.
  device->UnloadSound(streamed);
  device->Commit();
  EXPECT_EQ(device->StreamsPlaying(), 0u);
  EXPECT_EQ(device->Play(streamed, 1.0f, false), kNoVoice);
  // A clip's encoded file is held, not copied; dropped with a stream playing.
  const auto encoded = Sound("long", longSound);
  const long holders = encoded.use_count();
  const SoundId shared = device->LoadEncodedSound(encoded);
  EXPECT_GT(encoded.use_count(), holders);
  EXPECT_NE(device->Play(shared, 1.0f, true), kNoVoice);
  device->Commit();
  device.reset();
}

TEST_F(StreamTest, ALongSoundLetGoIsReadOnTheDecoderThreadAndHeldWhileItStreams) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto device = SdlAudioDevice::Open(4);
  ASSERT_NE(device, nullptr);
  const auto bytes = MakeOgg(static_cast<int>(SdlAudioDevice::kStreamSeconds * 22050) + 100, 22050);
  ASSERT_NE(bytes, nullptr);
  const auto caller = std::this_thread::get_id();
  std::atomic<int> reads{0};
  std::atomic<bool> readByCaller{false};
  // A copy, held by no one once the sound has looked at it.
  const auto sound = std::make_shared<const EncodedSound>(
      "long", std::make_shared<const std::string>(*bytes), [&] {
        ++reads;
        if (std::this_thread::get_id() == caller) readByCaller = true;
        return std::optional<std::string>(*bytes);
      });
  ASSERT_EQ(sound->InMemory(), nullptr);
  const SoundId id = device->LoadEncodedSound(sound);
  const VoiceId voice = device->Play(id, 1.0f, true);
  ASSERT_NE(voice, kNoVoice);
  const auto until = [&](auto done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      device->Commit();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  EXPECT_TRUE(until([&] { return reads == 1; }));
  EXPECT_NE(sound->InMemory(), nullptr);
  device->Stop(voice);
  EXPECT_TRUE(until([&] { return sound->InMemory() == nullptr; }));
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(readByCaller);
  device.reset();
}

}  // namespace
}  // namespace engine::sdl
