// gzip inflation is all or nothing: good streams (also several members) come back whole; corrupt,
// cut, padded, oversize or non-gzip input gives no result rather than a part of one.
#include "engine/net/gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

std::vector<std::uint8_t> Packed(std::string_view text) {
  auto packed = Gzip::Compress(text);
  EXPECT_TRUE(packed.has_value());
  return packed.value_or(std::vector<std::uint8_t>{});
}

std::string Sample() {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "{\"U0\":\"level\",\"T\":" + std::to_string(i) + "},";
  return text;
}

TEST(Gzip, RoundTripsTextAndBinaryAndEmptyContent) {
  const std::string text = Sample();
  EXPECT_EQ(Gzip::InflateText(Packed(text), 1u << 20), text);
  std::string binary;
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>((i * 7919) & 0xFF));
  EXPECT_EQ(Gzip::InflateText(Packed(binary), 1u << 20), binary);
  // A gzip stream of nothing is valid and is not the same as no stream at all.
  const auto empty = Gzip::Inflate(Packed(""), 16);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST(Gzip, ConcatenatedMembersInflateAsOneContent) {
  auto first = Packed("hello, ");
  const auto second = Packed("world");
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(Gzip::InflateText(first, 64), "hello, world");
}

TEST(Gzip, OutputCapIsInclusive) {
  const std::string text = Sample();
  const auto packed = Packed(text);
  EXPECT_TRUE(Gzip::Inflate(packed, text.size()).has_value());
  EXPECT_FALSE(Gzip::Inflate(packed, text.size() - 1).has_value());
  EXPECT_FALSE(Gzip::Inflate(packed, 0).has_value());
}

TEST(Gzip, EveryTruncationFails) {
  const auto packed = Packed("The bus leaves at eight; the children wave.");
  for (std::size_t cut = 0; cut < packed.size(); ++cut) {
    const std::vector<std::uint8_t> part(packed.begin(), packed.begin() + static_cast<long>(cut));
    EXPECT_FALSE(Gzip::Inflate(part, 1024).has_value()) << "cut at " << cut;
  }
}

TEST(Gzip, CorruptPaddedAndForeignInputFails) {
  const auto packed = Packed(Sample());
  struct Case {
    const char* name;
    std::vector<std::uint8_t> input;
  };
  std::vector<Case> cases;
  auto flipped = packed;
  flipped[flipped.size() / 2] ^= 0x5A;  // inside the deflate data
  cases.push_back({"flipped data byte", flipped});
  auto badCrc = packed;
  badCrc[badCrc.size() - 6] ^= 0x01;  // the CRC32 of the trailer
  cases.push_back({"wrong checksum", badCrc});
  auto badLength = packed;
  badLength[badLength.size() - 1] ^= 0x01;  // ISIZE of the trailer
  cases.push_back({"wrong length", badLength});
  auto padded = packed;
  padded.insert(padded.end(), {0, 0, 0, 0});
  cases.push_back({"zero padding after the stream", padded});
  auto trailing = packed;
  trailing.push_back('x');
  cases.push_back({"stray byte after the stream", trailing});
  cases.push_back({"plain JSON", Bytes("{\"E\":\"\"}")});
  cases.push_back({"nothing", {}});
  // A zlib stream (not gzip) of the same content.
  std::vector<std::uint8_t> zlibStream(256);
  uLongf zlibSize = zlibStream.size();
  const std::string small = "{\"E\":\"\"}";
  ASSERT_EQ(compress(zlibStream.data(), &zlibSize, reinterpret_cast<const Bytef*>(small.data()),
                     small.size()),
            Z_OK);
  zlibStream.resize(zlibSize);
  cases.push_back({"zlib wrapper", zlibStream});

  for (const Case& c : cases) {
    EXPECT_FALSE(Gzip::Inflate(c.input, 1u << 20).has_value()) << c.name;
  }
}

}  // namespace
}  // namespace engine
