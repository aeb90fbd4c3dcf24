// Clips read their length from the file itself: a real OGG and WAV, the cache, and data that is
// not a sound file.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_device.h"
#include "engine/resources/resources.h"
#include "tests/support/files.h"

namespace engine {
namespace {

TEST(AudioClipTest, LengthOfOggAndWavComesFromTheFile) {
  const auto wav =
      AudioClip::FromBytes("tone.wav", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav"));
  ASSERT_NE(wav, nullptr);
  EXPECT_EQ(wav->Frames(), 4000);
  EXPECT_EQ(wav->SampleRate(), 8000);
  EXPECT_EQ(wav->Channels(), 1);
  EXPECT_FLOAT_EQ(wav->Length(), 0.5f);

  const auto ogg =
      AudioClip::FromBytes("tone.ogg", kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg"));
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->Frames(), 17640);
  EXPECT_EQ(ogg->SampleRate(), 22050);
  EXPECT_FLOAT_EQ(ogg->Length(), 0.8f);
}

TEST(AudioClipTest, ResourcePathsLoadOnceAndPreferOgg) {
  auto null = std::make_unique<NullAudioDevice>();
  NullAudioDevice* device = null.get();
  Audio::SetDevice(std::move(null));
  Resources::SetRoot(KG_TEST_DATA_DIR);
  const AudioClip* first = AudioClip::Load("audio/tone");
  const AudioClip* second = AudioClip::Load("audio/tone");
  Resources::SetRoot(KG_RESOURCE_DIR);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_FLOAT_EQ(first->Length(), 0.8f);
  // Decoded for the installed output when loaded, not at the first play.
  EXPECT_EQ(device->SoundCount(), 1u);
  EXPECT_NE(first->Sound(), kNoSound);
  EXPECT_EQ(device->SoundCount(), 1u);
  Audio::SetDevice(nullptr);
}

TEST(AudioClipTest, AClipReadAheadOnAThreadIsTheOneLoadDecodes) {
  auto null = std::make_unique<NullAudioDevice>();
  NullAudioDevice* device = null.get();
  Audio::SetDevice(std::move(null));
  const char* paths[] = {"Saund/demo/tap", "Saund/demo/music", "Saund/demo/none"};
  bool read[3] = {};
  std::thread ahead([&] {
    for (int i = 0; i < 3; ++i) read[i] = AudioClip::ReadAhead(paths[i]);
  });
  // The main thread may ask for one while the thread reads it: both find one clip.
  const AudioClip* early = AudioClip::Load(paths[0]);
  ahead.join();
  EXPECT_TRUE(read[0]);
  EXPECT_TRUE(read[1]);
  EXPECT_FALSE(read[2]);
  // Reading ahead leaves the output alone; the load decodes for it, once.
  EXPECT_EQ(device->SoundCount(), 1u);
  const AudioClip* music = AudioClip::Load(paths[1]);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(device->SoundCount(), 2u);
  EXPECT_EQ(AudioClip::Load(paths[1]), music);
  EXPECT_EQ(AudioClip::Load(paths[0]), early);
  EXPECT_EQ(device->SoundCount(), 2u);
  EXPECT_NE(music->Sound(), kNoSound);
  Audio::SetDevice(nullptr);
}

TEST(AudioClipTest, DemoSoundsShipWithTheirLengths) {
  const AudioClip* tap = AudioClip::Load("Saund/demo/tap");
  const AudioClip* music = AudioClip::Load("Saund/demo/music");
  ASSERT_NE(tap, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(tap->Length(), 0.18f);
  EXPECT_FLOAT_EQ(music->Length(), 4.0f);
}

TEST(AudioClipTest, DataThatIsNoSoundFileGivesNoClip) {
  const std::string wav = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav");
  for (const std::string& bytes : {std::string(), std::string("OggS not really"),
                                   std::string("{\"json\": true}"), wav.substr(0, 44)}) {
    EXPECT_EQ(AudioClip::FromBytes("bad", bytes), nullptr) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine
