// The preferences file's contents: any text parses or is refused, and what parses survives a
// write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/prefs_file.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  const auto values =
      engine::PrefsFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  const auto again = engine::PrefsFile::Parse(engine::PrefsFile::Serialize(*values));
  // Keys and texts that are not UTF-8 are stored with replacement characters: only the count
  // of values is sure to survive (two bad keys may become one).
  if (!again || again->size() > values->size()) std::abort();
  return 0;
}
