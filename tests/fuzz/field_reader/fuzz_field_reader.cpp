// The checked field reader over any JSON value: every getter, nested records, no throw.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/resources/field_reader.h"
#include "tests/fuzz/fuzz_quiet.h"

namespace {

void ReadAll(const engine::FieldReader& f, int depth) {
  for (const char* name : {"a", "b", "name", "x", ""}) {
    (void)f.Has(name);
    (void)f.Float(name, 1.0f);
    (void)f.Int(name, 2);
    (void)f.Bool(name, true);
    (void)f.String(name, "s");
    (void)f.Vector2(name);
    (void)f.Vector3(name);
    (void)f.Colour(name);
    (void)f.Floats(name);
    (void)f.Strings(name);
    (void)f.Raw(name);
    // Record is followed even for a name the document lacks, so this limit, not the input's
    // nesting, ends the recursion. Depths 0 to 4 with five names make at least 1 + 5 + 25 + 125 +
    // 625 = 781 calls; Records adds to that.
    if (depth < 4) {
      ReadAll(f.Record(name), depth + 1);
      for (const engine::FieldReader& r : f.Records(name)) ReadAll(r, depth + 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // With exceptions off, malformed text comes back as a discarded value instead of a throw.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return 0;
  ReadAll(engine::FieldReader(doc, nullptr, "fuzz"), 0);
  return 0;
}
