// The data folder as the next start reads it: the stored preferences, the reminder record and the
// client id file, each any bytes (the input holds the three, split at lines of "----"). Reading
// never crashes or hangs, a damaged file is replaced or set aside, and the id that comes back is
// always a well-formed one.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/prefs/preferences.h"
#include "plugin/client_identity.h"
#include "sdk/core/notification.h"
#include "tests/fuzz/fuzz_quiet.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    char name[] = "/tmp/kg_fuzz_store_data_XXXXXX";
    return std::filesystem::path(::mkdtemp(name) != nullptr ? name : "/tmp/kg_fuzz_store_data");
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  const std::filesystem::path dir = Folder() / "data";
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir, ignored);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const char* names[] = {"prefs.json", Vemu::Notification::kRecordFile.data(),
                         plugin::ClientIdentity::kFileName.data()};
  for (const char* name : names) {
    const std::size_t cut = rest.find("\n----\n");
    const std::string_view part = rest.substr(0, cut);
    std::ofstream(dir / name, std::ios::binary)
        .write(part.data(), static_cast<std::streamsize>(part.size()));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 6);
  }
  engine::Preferences::SetDataDirectory(dir);
  (void)engine::Preferences::GetInt("Saund", 0);
  (void)engine::Preferences::GetString("vemuplugin_client_id");
  (void)Vemu::Notification::ReadRecord();
  const std::string id = plugin::ClientIdentity::LoadOrCreate(dir);
  if (!plugin::ClientIdentity::IsWellFormed(id)) std::abort();
  engine::Preferences::SetDataDirectory(Folder() / "none");
  return 0;
}
