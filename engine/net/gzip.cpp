/*
 * Packs and unpacks gzip data through zlib, up to 16384 bytes of output at a time. Inflate and
 * Compress share one pattern: hand zlib the next input slice once the last is used up, give it an
 * empty chunk, run it, append what it produced. Inflate carries on across members until the input
 * is spent exactly, and gives up on an error or when the cap is passed. InflateText and the text
 * form of Compress only convert types around them.
 */
#include "engine/net/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// zlib counts in uInt; larger buffers are fed in slices of this size.
constexpr std::size_t kSlice = std::numeric_limits<uInt>::max() / 2;
// 16 + MAX_WBITS: a gzip wrapper only (a bare zlib or deflate stream is not accepted).
constexpr int kGzipWindowBits = 16 + MAX_WBITS;

// Ends the zlib state on each way out of Inflate, early returns included. It cannot be copied
// because zlib's state points back to its own z_stream.
class InflateStream {
 public:
  InflateStream() { m_ok = inflateInit2(&m_z, kGzipWindowBits) == Z_OK; }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
  ~InflateStream() {
    if (m_ok) inflateEnd(&m_z);
  }
  [[nodiscard]] bool IsValid() const { return m_ok; }
  z_stream& Z() { return m_z; }

 private:
  // Zeroed so that zlib picks its default allocators and starts with no input.
  z_stream m_z{};
  bool m_ok = false;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> Gzip::Inflate(std::span<const std::uint8_t> compressed,
                                                       std::size_t maxOutput) {
  if (compressed.empty()) return std::nullopt;
  InflateStream stream;
  if (!stream.IsValid()) {
    Log::Error("net", "gzip: cannot start zlib");
    return std::nullopt;
  }
  z_stream& z = stream.Z();
  std::vector<std::uint8_t> out;
  std::array<std::uint8_t, 16384> chunk{};
  std::size_t consumed = 0;  // input bytes handed to zlib so far

  while (true) {
    if (z.avail_in == 0 && consumed < compressed.size()) {
      const std::size_t n = std::min(kSlice, compressed.size() - consumed);
      // zlib's API takes a non-const pointer but does not write through next_in.
      z.next_in = const_cast<Bytef*>(compressed.data() + consumed);
      z.avail_in = static_cast<uInt>(n);
      consumed += n;
    }
    const bool inputLeft = z.avail_in > 0 || consumed < compressed.size();
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    const int rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - z.avail_out;
    // `out` never outgrows maxOutput, so the subtraction cannot wrap. With a cap of 20000 and
    // 16384 bytes kept, a chunk of 3616 still fits and one of 3617 fails.
    if (produced > maxOutput - out.size()) return std::nullopt;  // over the cap
    out.insert(out.end(), chunk.data(), chunk.data() + produced);

    if (rc == Z_STREAM_END) {
      if (z.avail_in == 0 && consumed == compressed.size()) return out;
      // More bytes after a complete member: another member must follow.
      if (inflateReset(&z) != Z_OK) return std::nullopt;
      // inflateReset leaves next_in and avail_in alone, so the next member is read from where this
      // one ended; stray bytes then fail its header check.
      continue;
    }
    if (rc == Z_BUF_ERROR && !inputLeft) return std::nullopt;  // cut short
    if (rc != Z_OK && rc != Z_BUF_ERROR) return std::nullopt;  // corrupt, or a dictionary
  }
}

std::optional<std::string> Gzip::InflateText(std::span<const std::uint8_t> compressed,
                                             std::size_t maxOutput) {
  auto bytes = Inflate(compressed, maxOutput);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::uint8_t>> Gzip::Compress(std::span<const std::uint8_t> data) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    Log::Error("net", "gzip: cannot start zlib");
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  std::array<std::uint8_t, 16384> chunk{};
  std::size_t consumed = 0;
  int rc = Z_OK;
  do {
    if (z.avail_in == 0 && consumed < data.size()) {
      const std::size_t n = std::min(kSlice, data.size() - consumed);
      z.next_in = const_cast<Bytef*>(data.data() + consumed);
      z.avail_in = static_cast<uInt>(n);
      consumed += n;
    }
    // Z_FINISH goes with the last slice and is repeated until Z_STREAM_END, however many chunks
    // that takes. Empty data gets it on the first pass and still yields a valid member.
    const int flush = (consumed == data.size()) ? Z_FINISH : Z_NO_FLUSH;
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = deflate(&z, flush);
    if (rc == Z_STREAM_ERROR) break;
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
  } while (rc != Z_STREAM_END);
  // Reached after a failed deflate too, so the state is freed before rc is judged.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) {
    Log::Error("net", "gzip: compression failed");
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Gzip::Compress(std::string_view text) {
  return Compress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
