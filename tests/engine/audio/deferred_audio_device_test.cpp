#include "engine/audio/deferred_audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

// Counts what reaches it; opened on the opener's thread.
class CountingDevice final : public AudioDevice {
 public:
  explicit CountingDevice(std::atomic<int>& calls) : m_calls(calls) {}
  SoundId LoadSound(std::string_view, std::string_view) override { return ++m_calls, 7; }
  void UnloadSound(SoundId) override { ++m_calls; }
  VoiceId Play(SoundId sound, float, bool) override { return ++m_calls, sound * 10; }
  void Pause(VoiceId) override { ++m_calls; }
  void Resume(VoiceId) override { ++m_calls; }
  void Stop(VoiceId) override { ++m_calls; }
  void SetVolume(VoiceId, float) override { ++m_calls; }
  void SetMasterVolume(float volume) override {
    ++m_calls;
    masterVolume = volume;
  }
  float masterVolume = -1.0f;

 private:
  std::atomic<int>& m_calls;
};

// The first call waits for a slow opening and then reaches the device; an opening that finds no
// device makes every call a silent no-op.
TEST(DeferredAudioDevice, CallsWaitForTheOpeningOrPlaySilently) {
  std::atomic<int> calls = 0;
  std::atomic<bool> opened = false;
  DeferredAudioDevice slow([&]() -> std::unique_ptr<AudioDevice> {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    opened = true;
    return std::make_unique<CountingDevice>(calls);
  });
  const SoundId sound = slow.LoadSound("beep", "bytes");
  EXPECT_TRUE(opened);
  EXPECT_EQ(sound, 7u);
  EXPECT_EQ(slow.Play(sound, 1.0f, false), 70u);
  slow.SetMasterVolume(0.5f);
  EXPECT_EQ(calls, 3);

  DeferredAudioDevice none([]() -> std::unique_ptr<AudioDevice> { return nullptr; });
  EXPECT_EQ(none.LoadSound("beep", "bytes"), kNoSound);
  EXPECT_EQ(none.Play(1, 1.0f, true), kNoVoice);
  none.Stop(1);
  EXPECT_EQ(none.Device(), nullptr);
}

// The master volume (set as the device is installed, before the first frame) does not wait for
// the opening; the last one set reaches the device when it is first needed.
TEST(DeferredAudioDevice, AMasterVolumeSetWhileOpeningWaitsForNothing) {
  std::atomic<int> calls = 0;
  std::atomic<bool> release = false;
  CountingDevice* made = nullptr;
  DeferredAudioDevice device([&]() -> std::unique_ptr<AudioDevice> {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto counting = std::make_unique<CountingDevice>(calls);
    made = counting.get();
    return counting;
  });
  device.SetMasterVolume(0.25f);  // would hang here if it waited: the opener is held
  device.SetMasterVolume(0.5f);
  device.Commit();
  EXPECT_EQ(calls, 0);
  release = true;
  ASSERT_NE(device.Device(), nullptr);
  EXPECT_EQ(made->masterVolume, 0.5f);
  device.SetMasterVolume(0.75f);
  EXPECT_EQ(made->masterVolume, 0.75f);
  EXPECT_EQ(calls, 2);
}

// A device nobody used is still closed, after its opening has ended.
TEST(DeferredAudioDevice, DestructionWaitsForTheOpening) {
  std::atomic<bool> finished = false;
  {
    DeferredAudioDevice unused([&]() -> std::unique_ptr<AudioDevice> {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
      return nullptr;
    });
  }
  EXPECT_TRUE(finished);
}

// With a start signal the opening waits for its go: the go, or the first call that needs the
// device, starts it; a device dropped before either never opens anything.
TEST(DeferredAudioDevice, ASignalledOpeningBeginsOnItsGoOrOnNeed) {
  std::atomic<int> calls = 0;
  std::atomic<int> opened = 0;
  const auto opener = [&]() -> std::unique_ptr<AudioDevice> {
    ++opened;
    return std::make_unique<CountingDevice>(calls);
  };
  {
    DeferredAudioDevice dropped(opener, std::make_shared<StartSignal>());
    dropped.SetMasterVolume(0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(opened, 0);

  DeferredAudioDevice needed(opener, std::make_shared<StartSignal>());
  EXPECT_EQ(needed.LoadSound("beep", "bytes"), 7u);
  EXPECT_EQ(opened, 1);

  auto start = std::make_shared<StartSignal>();
  DeferredAudioDevice told(opener, start);
  start->Go();
  start->Cancel();  // too late: the first word holds
  while (opened < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_NE(told.Device(), nullptr);
}

}  // namespace
}  // namespace engine
