// Encoded sounds let go of their bytes when no one holds them and read them again when asked:
// which files may be let go, one read for holders at once, and a file changed since.
#include "engine/audio/encoded_sound.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/files.h"

namespace engine {
namespace {

struct EncodedSoundTest : ::testing::Test {
  void SetUp() override {
    Log::SetSink([](LogLevel, std::string_view, std::string_view) {});
  }
  void TearDown() override { Log::SetSink({}); }
};

TEST_F(EncodedSoundTest, OnlyFilesTheHeadersDescribeAreLetGo) {
  const std::string ogg = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg");
  const std::string wav = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.wav");
  const EncodedSound::Reader reader = [] { return std::optional<std::string>(); };
  const struct {
    const char* name;
    std::string bytes;
    bool reread;
    EncodedSound::Kind kind;
    bool droppable;
  } cases[] = {
      {"vorbis", ogg, true, EncodedSound::Kind::Ogg, true},
      {"wav", wav, true, EncodedSound::Kind::Wav, true},
      {"made in memory", ogg, false, EncodedSound::Kind::Ogg, false},
      // Ogg whose headers say nothing: the output must decode it to know it.
      {"other ogg", "OggS" + std::string(200, '\x01'), true, EncodedSound::Kind::Ogg, false},
      {"no sound", "not a sound file", true, EncodedSound::Kind::Other, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EncodedSound sound(c.name, std::make_shared<const std::string>(c.bytes),
                             c.reread ? reader : EncodedSound::Reader());
    EXPECT_EQ(sound.FileKind(), c.kind);
    EXPECT_EQ(sound.Size(), c.bytes.size());
    EXPECT_EQ(sound.IsDroppable(), c.droppable);
    // Nobody holds the bytes given: they are gone, or kept.
    EXPECT_EQ(sound.InMemory() == nullptr, c.droppable);
  }
}

TEST_F(EncodedSoundTest, BytesLetGoAreReadAgainOnceForEveryHolder) {
  const std::string ogg = kg_test::ReadFile(KG_TEST_DATA_DIR "/audio/tone.ogg");
  int reads = 0;
  std::string onDisk = ogg;
  const EncodedSound sound("tone", std::make_shared<const std::string>(ogg), [&] {
    ++reads;
    return std::optional<std::string>(onDisk);
  });
  ASSERT_TRUE(sound.Vorbis().has_value());
  EXPECT_EQ(sound.Vorbis()->sampleRate, 22050);
  EXPECT_EQ(sound.InMemory(), nullptr);
  EXPECT_EQ(reads, 0);
  {
    const auto first = sound.Bytes();
    const auto second = sound.Bytes();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, ogg);
    EXPECT_EQ(first, second);
    EXPECT_EQ(sound.InMemory(), first);
    EXPECT_EQ(reads, 1);
  }
  EXPECT_EQ(sound.InMemory(), nullptr);
  // A file that is no longer the one first read is refused; the one first read is taken again.
  onDisk = ogg.substr(0, ogg.size() / 2);
  EXPECT_EQ(sound.Bytes(), nullptr);
  EXPECT_EQ(reads, 2);
  onDisk = ogg;
  EXPECT_NE(sound.Bytes(), nullptr);
}

}  // namespace
}  // namespace engine
