// Ogg Vorbis headers read without a decoder: the same length, rate and channels as libsndfile
// finds on every sound of the game, and nothing for streams it cannot be sure of.
#include "engine/audio/ogg_vorbis_header.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <string>

#include "tests/support/files.h"

namespace engine {
namespace {

TEST(OggVorbisHeaderTest, AgreesWithLibsndfileOnEverySoundOfTheGame) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KG_RESOURCE_DIR)) {
    if (entry.path().extension() != ".ogg") continue;
    const std::string bytes = kg_test::ReadFile(entry.path().string());
    const auto peeked = OggVorbisHeader::Peek(bytes);
    ASSERT_TRUE(peeked) << entry.path();
    SF_INFO info{};
    SNDFILE* sf = sf_open(entry.path().c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr) << entry.path();
    sf_close(sf);
    EXPECT_EQ(peeked->frames, info.frames) << entry.path();
    EXPECT_EQ(peeked->sampleRate, info.samplerate) << entry.path();
    EXPECT_EQ(peeked->channels, info.channels) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(OggVorbisHeaderTest, NothingForWhatItCannotBeSureOf) {
  const std::string tone = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg");
  ASSERT_TRUE(OggVorbisHeader::Peek(tone));
  std::string opus = tone;
  opus.replace(28, 7, "OpusHea");
  const std::string cases[] = {
      "",
      "OggS",
      tone.substr(0, 40),  // the first page cut short
      tone.substr(0, 58),  // headers only: no page gives a length
      opus,                // another codec
      kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav"),
  };
  for (const std::string& bytes : cases) {
    EXPECT_FALSE(OggVorbisHeader::Peek(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace engine
